#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <jni.h>

#include "platform/java/JavaValue.h"

namespace platform {

class JavaClassEntry;

/// One Java method or constructor, resolved for one shape of call: the class it was looked up
/// on, static or not, and the kinds of the arguments it was chosen for (with the classes of
/// objects and the interfaces of proxies, which pick overloads too). Made once per shape and
/// kept for the life of the process.
struct JavaMethod {
    /// What one argument tells about the method it may go to.
    struct Argument {
        JavaValue::Kind kind;
        const JavaClassEntry* type;  // an object's class or a proxy's interface; null for other kinds

        static Argument Of(JNIEnv* env, const JavaValue& value);
        bool operator==(const Argument&) const = default;
    };

    const JavaClassEntry* owner;
    std::string name;  // "<init>" for a constructor
    bool isStatic;
    std::vector<Argument> arguments;
    jmethodID id;
    char result;  // 'V', 'Z', 'B', 'C', 'S', 'I', 'J', 'F', 'D' or 'L'
    // The argument kinds packed into one number (KindCode), and whether any argument's class
    // counts too: a call through a site compares kinds without reaching into `arguments`.
    std::uint64_t kindCode;
    bool typed;

    JavaMethod(const JavaClassEntry* ownerClass, std::string methodName, bool staticMethod,
               std::vector<Argument> shape, jmethodID methodId, char resultType);

    /// The kinds of up to kCodedArguments arguments as one number, four bits each.
    static constexpr std::size_t kCodedArguments = 16;
    static std::uint64_t KindCode(std::span<const JavaValue> args) {
        std::uint64_t code = 0;
        for (const JavaValue& arg : args) code = code << 4 | static_cast<std::uint64_t>(arg.GetKind());
        return code;
    }

    /// Whether a call on `callee` with `args` goes to this method. Inline: every call through a
    /// call site asks it.
    bool Fits(JNIEnv* env, const JavaClassEntry& callee, bool calledStatic,
              std::span<const JavaValue> args) const {
        if (owner != &callee || isStatic != calledStatic || arguments.size() != args.size()) return false;
        if (args.size() <= kCodedArguments && KindCode(args) != kindCode) return false;
        if (!typed && args.size() <= kCodedArguments) return true;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (!(arguments[i] == Argument::Of(env, args[i]))) return false;
        }
        return true;
    }
};

}  // namespace platform
