/*
 * Builds WAV files byte by byte and checks that WavReader turns valid ones into mono float clips
 * and rejects bad ones with an Error naming source, field and kind. Wav assembles a whole file
 * with Put16, Put32 and PutTag. Some results go straight to Parse from memory, while the stereo
 * click goes through a temporary file so that Read and its naming of the clip are covered too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/WavReader.h"

namespace platform {
namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the host: 0x1234 becomes 34
// 12.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}
// Writes exactly four characters without the terminating zero, so a shorter name needs padding, as
// in "fmt ".
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The chunks lie at fixed offsets: the header takes 12 bytes, LIST 10 and fmt 24, so the data
// chunk starts at byte 46 and its samples at byte 54.
std::vector<std::uint8_t> Wav(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits,
                              const std::vector<std::uint8_t>& data, std::uint32_t rate = 22050) {
    std::vector<std::uint8_t> b;
    b.reserve(64 + data.size());
    PutTag(b, "RIFF");
    Put32(b, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + 10 + 8 + data.size()));
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // a chunk the reader skips
    Put32(b, 2);
    Put16(b, 0);
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, encoding);
    Put16(b, channels);
    Put32(b, rate);
    // Bytes per second, then bytes per sample frame: 22050 Hz, 2 channels and 16 bits give 88200
    // and 4.
    Put32(b, rate * channels * bits / 8u);
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8u));
    Put16(b, bits);
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(WavReader, ReadsPcmAndFloatAndMixesStereoDown) {
    std::vector<std::uint8_t> stereo16;
    // Two stereo frames: 16384 and -16384 average to 0, while 32767 on both sides stays just below
    // full scale, hence the tolerance.
    for (std::int16_t v : {16384, -16384, 32767, 32767}) Put16(stereo16, static_cast<std::uint16_t>(v));
    const auto path = std::filesystem::temp_directory_path() / "wav_reader_click.wav";
    {
        const auto bytes = Wav(1, 2, 16, stereo16);
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before Read opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const Result<std::shared_ptr<AudioClip>> r = WavReader::Read(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(r) << r.error().message;
    const AudioClip& clip = **r;
    EXPECT_EQ(clip.name(), "wav_reader_click");
    EXPECT_EQ(clip.sampleRate(), 22050);
    ASSERT_EQ(clip.samples().size(), 2u);
    EXPECT_FLOAT_EQ(clip.samples()[0], 0.f);
    EXPECT_NEAR(clip.samples()[1], 1.f, 1e-4f);

    std::vector<std::uint8_t> floats(4);
    const float half = -0.5f;
    std::memcpy(floats.data(), &half, 4);
    const auto f = WavReader::Parse(Wav(3, 1, 32, floats), "f", "memory");
    ASSERT_TRUE(f) << f.error().message;
    EXPECT_FLOAT_EQ((*f)->samples()[0], -0.5f);

    // 8-bit samples are unsigned with silence at 128: (0 - 128) / 128 is -1 and (255 - 128) / 128
    // is 127/128.
    const auto u8 = WavReader::Parse(Wav(1, 1, 8, {0, 128, 255}), "u8", "memory");
    ASSERT_TRUE(u8);
    EXPECT_EQ((*u8)->samples(), (std::vector<float>{-1.f, 0.f, 127.f / 128.f}));
}

TEST(WavReader, BadFilesNameTheFileAndTheField) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* field;
        Error::Kind kind;
        const char* mentions;
    };
    std::vector<std::uint8_t> truncated = Wav(1, 1, 16, {1, 2, 3, 4});
    // Leaves one of the four data bytes, so the chunk at byte 46 announces more than the file
    // holds.
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> noData = Wav(1, 1, 16, {});
    // With no samples the last 8 bytes are the data chunk's tag and size; without them the file
    // ends after fmt.
    noData.resize(noData.size() - 8);
    using Kind = Error::Kind;
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "header", Kind::Malformed, "not a RIFF WAVE file"},
        {truncated, "chunk at byte 46", Kind::Malformed, "runs past the end"},
        {noData, "data", Kind::Malformed, "chunk missing"},
        {Wav(2, 1, 4, {0}), "fmt.encoding", Kind::WrongType, "not supported"},
        {Wav(1, 6, 16, {0, 0}), "fmt.channels", Kind::WrongType, "not 1 or 2"},
        {Wav(1, 1, 16, {0, 0}, 0), "fmt.sampleRate", Kind::OutOfRange, "out of range"},
    };
    for (const Case& c : cases) {
        const auto r = WavReader::Parse(c.bytes, "x", "assets/sounds/x.wav");
        ASSERT_FALSE(r) << c.field;
        const Error& error = r.error();
        EXPECT_EQ(error.kind, c.kind) << error.message;
        EXPECT_EQ(error.source, "assets/sounds/x.wav");
        EXPECT_EQ(error.field, c.field);
        EXPECT_NE(error.message.find("assets/sounds/x.wav: " + std::string(c.field) + ": "),
                  std::string::npos)
            << error.message;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
    }
    const auto missing = WavReader::Read("/nonexistent/sound.wav");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Kind::Missing);
    EXPECT_NE(missing.error().message.find("/nonexistent/sound.wav"), std::string::npos);
}

}  // namespace
}  // namespace platform
