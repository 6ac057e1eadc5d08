#pragma once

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

    /// Whether a call on `callee` with `args` goes to this method. Inline: every call through a
    /// call site asks it.
    bool Fits(JNIEnv* env, const JavaClassEntry& callee, bool calledStatic,
              std::span<const JavaValue> args) const {
        if (owner != &callee || isStatic != calledStatic || arguments.size() != args.size()) return false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const JavaValue::Kind kind = args[i].GetKind();
            if (arguments[i].kind != kind) return false;
            const bool typed = kind == JavaValue::Kind::Object || kind == JavaValue::Kind::Proxy;
            if (typed && arguments[i].type != Argument::Of(env, args[i]).type) return false;
        }
        return true;
    }
};

}  // namespace platform
