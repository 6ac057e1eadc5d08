#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace platform {

/// Converts between UTF-8 and Java strings through UTF-16, so that characters outside the basic
/// plane and zero characters survive (JNI's own "UTF" is modified UTF-8, which differs there).
class JavaText {
public:
    /// A new local Java string; invalid UTF-8 bytes become U+FFFD. Throws JavaError when Java
    /// cannot make the string.
    static jstring ToJava(JNIEnv* env, std::string_view utf8);
    /// The same; the text's own terminating zero spares plain ASCII a copy.
    static jstring ToJava(JNIEnv* env, const std::string& utf8);
    /// The UTF-8 of a Java string; unpaired surrogates become U+FFFD; null gives "".
    static std::string FromJava(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
};

}  // namespace platform
