/*
 * Moves text between UTF-8 and Java by way of UTF-16, decoding and encoding the code points by
 * hand. Towards Java, plain ASCII takes a shortcut through NewStringUTF and all other text is
 * converted and passed with its length; from Java, the UTF-16 units are copied out and encoded.
 * Malformed input on either side turns into U+FFFD instead of an error, so only a string that Java
 * could not make throws.
 */
#include "platform/java/JavaText.h"

#include <vector>

#include "platform/java/JavaError.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong two-byte forms, so they count as bytes that cannot lead.
    // That is why the overlong test in DecodeOne needs only lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one code point at `at`, advancing past it; malformed input yields U+FFFD and
// advances by one byte, so no byte is lost silently or read twice.
char32_t DecodeOne(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = SequenceLength(lead);
    // The caller guarantees `at` is inside the text. A sequence cut off by the end is replaced
    // byte by byte, like any other malformed one.
    if (length == 0 || at + length > utf8.size()) {
        ++at;
        return kReplacement;
    }
    if (length == 1) {
        ++at;
        return lead;
    }
    // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // starts as 2, becomes 0x82, then 0x20AC, the euro sign.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Stepping past the lead alone lets the byte that broke the sequence be decoded on its
            // own: E2 followed by "AB" gives U+FFFD, 'A', 'B'.
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    // An encoded surrogate such as ED A0 80 (0xD800) is refused too, and ends up as three U+FFFD,
    // as A0 and 80 cannot lead either.
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return point;
}

// Does no checking: the callers pass neither surrogates nor values above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::u16string JavaText::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit: four bytes make two units, a
    // malformed byte one.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = DecodeOne(utf8, at);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits (0x3D) give D83D and its lower
            // ten (0x200) give DE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string JavaText::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            // The low half was used up with the high one; read again, it would add a U+FFFD.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

namespace {

// Plain ASCII without zeros reads the same in modified UTF-8, so JNI takes it as it is.
bool IsPlainAscii(std::string_view utf8) {
    bool ascii = true;
    // One comparison rejects both ends: zero wraps round to the largest unsigned value, and 0x80
    // gives 0x7F, which is no longer below the limit. Empty text counts as ASCII.
    for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) - 1u < 0x7Fu;
    return ascii;
}

jstring FromUtf16(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = JavaText::Utf8ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

// Null exactly when Java could not make the string, with the reason pending: no further JNI call.
jstring Checked(JNIEnv* env, jstring text) {
    if (text == nullptr) JavaError::ThrowIfPending(env, "making a Java string");
    return text;
}

}  // namespace

jstring JavaText::ToJava(JNIEnv* env, std::string_view utf8) {
    constexpr std::size_t kBuffer = 256;
    // A view need not end in a zero, which NewStringUTF requires, so short ASCII is copied to the
    // stack. At most 255 bytes fit beside the terminator; longer text goes through UTF-16 even
    // when it is ASCII.
    if (utf8.size() >= kBuffer || !IsPlainAscii(utf8)) return Checked(env, FromUtf16(env, utf8));
    char terminated[kBuffer];
    utf8.copy(terminated, utf8.size());
    terminated[utf8.size()] = '\0';
    return Checked(env, env->NewStringUTF(terminated));
}

jstring JavaText::ToJava(JNIEnv* env, const std::string& utf8) {
    return Checked(env, IsPlainAscii(utf8) ? env->NewStringUTF(utf8.c_str()) : FromUtf16(env, utf8));
}

std::string JavaText::FromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    // Counts UTF-16 units, not characters. The region call copies them into our own buffer, so
    // there is nothing to release afterwards.
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16ToUtf8(utf16);
}

}  // namespace platform
