/*
 * Reads a WAV file into a mono clip of float samples. Read loads the whole file and names the clip
 * after the file without its extension; Parse does the rest on bytes in memory. Parse first walks
 * the chunks to find the format and the data, then checks that the format is one Decode can
 * handle, and only then converts. Bad input comes back as an Error naming the field, not as an
 * exception.
 */
#include "platform/audio/WavReader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

// Assembles a little-endian number whatever the host's byte order. Nothing here checks bounds, so
// the caller must know that four bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(&b[at], tag, 4) == 0;
}

struct Format {
    std::uint16_t encoding = 0;  // 1 = PCM, 3 = IEEE float
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

/// One sample, scaled to [-1, 1].
float Decode(const std::uint8_t* p, const Format& f) {
    if (f.encoding == 3) {
        float v;
        // The copy avoids reading a float through a pointer that may not be aligned for one.
        std::memcpy(&v, p, 4);
        return v;
    }
    switch (f.bits) {
        // 8-bit samples are unsigned with silence at 128, unlike the wider ones, which are signed.
        case 8: return (static_cast<float>(p[0]) - 128.f) / 128.f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.f;
        default: {  // 24
            // The three bytes go to the top of the word so that the shift back by 8 extends the
            // sign: 00 00 C0 becomes 0xC0000000, then -4194304, which is -0.5 after the division.
            const std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                             static_cast<std::uint32_t>(p[1]) << 16 |
                                                             static_cast<std::uint32_t>(p[2]) << 24) >>
                                   8;
            return static_cast<float>(v) / 8388608.f;
        }
    }
}

}  // namespace

Result<std::shared_ptr<AudioClip>> WavReader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Error(errno == ENOENT ? Error::Kind::Missing : Error::Kind::Unreadable,
                     path + ": cannot be opened", path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return Parse(bytes, std::filesystem::path(path).stem().string(), path);
}

Result<std::shared_ptr<AudioClip>> WavReader::Parse(std::span<const std::uint8_t> b, const std::string& name,
                                                    const std::string& source) {
    const auto fail = [&source](Error::Kind kind, const std::string& field, const std::string& what) {
        return Error(kind, source + ": " + field + ": " + what, source, field);
    };
    constexpr Error::Kind kMalformed = Error::Kind::Malformed;
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE"))
        return fail(kMalformed, "header", "not a RIFF WAVE file");

    Format f;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = U32(b, at + 4);
        // The loop condition guarantees at + 8 <= b.size(), so this subtraction cannot wrap below
        // zero.
        if (size > b.size() - at - 8)
            return fail(kMalformed, "chunk at byte " + std::to_string(at), "size runs past the end");
        const std::size_t body = at + 8;
        // Chunks may come in either order, others are skipped, and a repeated one replaces the
        // earlier.
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return fail(kMalformed, "fmt", "chunk too short");
            f = {U16(b, body), U16(b, body + 2), U32(b, body + 4), U16(b, body + 14)};
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            data = b.subspan(body, size);
            haveData = true;
        }
        // A 5-byte body at 20 puts the next header at 26. If the last pad byte is absent, `at`
        // lands just past the end and the loop stops.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    if (!haveFormat) return fail(kMalformed, "fmt", "chunk missing");
    if (!haveData) return fail(kMalformed, "data", "chunk missing");
    // Decode relies on this check, as it takes any PCM depth other than 8 or 16 for 24 bits.
    const bool pcm = f.encoding == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24);
    const bool floating = f.encoding == 3 && f.bits == 32;
    if (!pcm && !floating)
        return fail(
            Error::Kind::WrongType, "fmt.encoding",
            std::to_string(f.encoding) + " with " + std::to_string(f.bits) + " bits is not supported");
    if (f.channels != 1 && f.channels != 2)
        return fail(Error::Kind::WrongType, "fmt.channels", std::to_string(f.channels) + " is not 1 or 2");
    // A rate of 0 would fail the assertion in AudioClip; the upper bound also keeps the cast to
    // int below lossless.
    if (f.rate == 0 || f.rate > 384000)
        return fail(Error::Kind::OutOfRange, "fmt.sampleRate", std::to_string(f.rate) + " is out of range");

    const std::size_t bytesPerSample = f.bits / 8u;
    const std::size_t frameBytes = bytesPerSample * f.channels;
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
    // give 2 samples. Empty data gives a clip of length 0.
    std::vector<float> samples(data.size() / frameBytes);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float sum = 0.f;
        for (std::size_t c = 0; c < f.channels; ++c)
            sum += Decode(&data[i * frameBytes + c * bytesPerSample], f);
        // Averaging the channels, not summing them, keeps the result in their range: 0.5 and -0.25
        // give 0.125.
        samples[i] = sum / static_cast<float>(f.channels);
    }
    return std::make_shared<AudioClip>(name, std::move(samples), static_cast<int>(f.rate));
}

}  // namespace platform
