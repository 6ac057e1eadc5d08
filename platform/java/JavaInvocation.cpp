/*
 * Performs the JNI call for a method that has already been resolved and converts its result to the
 * C++ type asked for. Arguments turns the boxed values into a jvalue array, Invoke picks the JNI
 * function by the method's result code and raises Java exceptions as JavaError, and each Call
 * specialisation checks the code before it reads the value. The result type is checked only after
 * the call, so a mismatch error does not mean that the Java method did not run. Object results
 * arrive as local references, which each specialisation frees or passes on.
 */
#include "platform/java/JavaInvocation.h"

#include <optional>
#include <string>

#include "platform/java/InlineBuffer.h"
#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaText.h"
#include "platform/java/JavaValue.h"
#include "platform/java/JniCache.h"
#include "platform/java/LocalRef.h"

namespace platform {
namespace {

// The jvalue array of a call. Texts and proxies need local references, freed at scope end.
// Calls of up to eight arguments allocate nothing here.
class Arguments {
public:
    // Forced inline: made as a call of its own, the conversion costs a tenth of a JNI call more.
    [[gnu::always_inline]] Arguments(JNIEnv* env, std::span<const JavaValue> args)
        : env_(env), args_(args), values_(args.size()) {
        // The destructor does not run when a constructor throws, so the references made so far are
        // freed here before the exception goes on.
        try {
            for (std::size_t i = 0; i < args.size(); ++i) {
                if (NeedsLocal(args[i])) {
                    values_[i].l = args[i].ToJavaObject(env);
                    // Counted only after the conversion succeeds, so DeleteLocals never touches a
                    // slot that was not filled.
                    ++localCount_;
                } else {
                    values_[i] = args[i].ToJniArgument();
                }
            }
        } catch (...) {
            DeleteLocals();
            throw;
        }
    }
    ~Arguments() { DeleteLocals(); }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    const jvalue* Get() const { return values_.Span().data(); }

private:
    static constexpr std::size_t kInline = 8;

    // The references are those of the first `localCount_` texts and proxies.
    void DeleteLocals() {
        // Walks the arguments in the order they were converted and stops when the count is used
        // up. With an int and two texts, where the second text failed to convert, the count is 1:
        // slot 0 is skipped, slot 1 is freed and slot 2 is never read.
        for (std::size_t i = 0; localCount_ > 0; ++i) {
            if (NeedsLocal(args_[i])) {
                env_->DeleteLocalRef(values_[i].l);
                --localCount_;
            }
        }
    }

    static bool NeedsLocal(const JavaValue& arg) {
        return arg.GetKind() == JavaValue::Kind::Text || arg.GetKind() == JavaValue::Kind::Proxy;
    }

    JNIEnv* env_;
    // Only a view: the caller's values must outlive this object, since DeleteLocals reads their
    // kinds again.
    std::span<const JavaValue> args_;
    InlineBuffer<jvalue, kInline> values_;
    std::size_t localCount_ = 0;
};

// The type code tells which member of the union holds the result; reading another one gives a
// meaningless value. With 'L' the value is a local reference that the receiver must free or hand
// on.
struct Answer {
    char type;
    jvalue value;
};

std::string Describe(const JavaMethod& method) {
    return "calling Java " + method.owner->Name() + "." + method.name;
}

// Forced inline into each answer conversion, as Arguments: a call of its own shows in a call's cost.
[[gnu::always_inline]] inline Answer Invoke(JNIEnv* env, jobject target, const JavaMethod& method,
                                            std::span<const JavaValue> args) {
    const Arguments values(env, args);
    Answer answer{method.result, {}};
    // The array belongs to `values`, which has to live until the call has returned.
    const jvalue* a = values.Get();
    jclass c = method.owner->Class();
    jmethodID m = method.id;
    // One branch per JNI result type; a static call has no target.
    switch (method.result) {
        // The target alone chooses between the two forms; method.isStatic is not looked at.
        // Callers must pass null for a static method and an object for an instance method.
        case 'V': target ? env->CallVoidMethodA(target, m, a) : env->CallStaticVoidMethodA(c, m, a); break;
        case 'Z':
            answer.value.z =
                target ? env->CallBooleanMethodA(target, m, a) : env->CallStaticBooleanMethodA(c, m, a);
            break;
        case 'B':
            answer.value.b =
                target ? env->CallByteMethodA(target, m, a) : env->CallStaticByteMethodA(c, m, a);
            break;
        case 'C':
            answer.value.c =
                target ? env->CallCharMethodA(target, m, a) : env->CallStaticCharMethodA(c, m, a);
            break;
        case 'S':
            answer.value.s =
                target ? env->CallShortMethodA(target, m, a) : env->CallStaticShortMethodA(c, m, a);
            break;
        case 'I':
            answer.value.i = target ? env->CallIntMethodA(target, m, a) : env->CallStaticIntMethodA(c, m, a);
            break;
        case 'J':
            answer.value.j =
                target ? env->CallLongMethodA(target, m, a) : env->CallStaticLongMethodA(c, m, a);
            break;
        case 'F':
            answer.value.f =
                target ? env->CallFloatMethodA(target, m, a) : env->CallStaticFloatMethodA(c, m, a);
            break;
        case 'D':
            answer.value.d =
                target ? env->CallDoubleMethodA(target, m, a) : env->CallStaticDoubleMethodA(c, m, a);
            break;
        // Object results come here, as a local reference or null.
        default:
            answer.value.l =
                target ? env->CallObjectMethodA(target, m, a) : env->CallStaticObjectMethodA(c, m, a);
            break;
    }
    // Checked here first so that the text from Describe is built only for a failed call. The
    // result must not be used while an exception is pending.
    if (env->ExceptionCheck()) JavaError::ThrowIfPending(env, Describe(method));
    return answer;
}

const char* TypeName(char type) {
    switch (type) {
        case 'V': return "void";
        case 'Z': return "boolean";
        case 'B': return "byte";
        case 'C': return "char";
        case 'S': return "short";
        case 'I': return "int";
        case 'J': return "long";
        case 'F': return "float";
        case 'D': return "double";
        default: return "an object";
    }
}

// Never returns, so callers need no return after it. They free an object result first or leave it
// to a LocalRef.
[[noreturn]] void Mismatch(const JavaMethod& method, char type, const char* wanted) {
    throw JavaError(Describe(method) + ": it answers " + TypeName(type) + ", not " + wanted);
}

}  // namespace

template <>
void JavaInvocation::Call<void>(JNIEnv* env, jobject target, const JavaMethod& method,
                                std::span<const JavaValue> args) {
    const Answer answer = Invoke(env, target, method, args);
    // An ignored object result still takes up a local reference, which would pile up in a native
    // loop that makes many calls.
    if (answer.type == 'L' && answer.value.l != nullptr) env->DeleteLocalRef(answer.value.l);
}

template <>
bool JavaInvocation::Call<bool>(JNIEnv* env, jobject target, const JavaMethod& method,
                                std::span<const JavaValue> args) {
    const Answer answer = Invoke(env, target, method, args);
    // Freed before the check below, which throws for an object result.
    if (answer.type == 'L') env->DeleteLocalRef(answer.value.l);
    if (answer.type != 'Z') Mismatch(method, answer.type, "bool");
    return answer.value.z == JNI_TRUE;
}

template <>
std::int32_t JavaInvocation::Call<std::int32_t>(JNIEnv* env, jobject target, const JavaMethod& method,
                                                std::span<const JavaValue> args) {
    const Answer answer = Invoke(env, target, method, args);
    // Short and byte widen to int without loss, so a short -3 gives -3. Long, char and the
    // floating types are refused rather than converted.
    switch (answer.type) {
        case 'I': return answer.value.i;
        case 'S': return answer.value.s;
        case 'B': return answer.value.b;
        case 'L': env->DeleteLocalRef(answer.value.l); break;
    }
    Mismatch(method, answer.type, "int");
}

template <>
std::optional<std::string> JavaInvocation::Call<std::optional<std::string>>(JNIEnv* env, jobject target,
                                                                            const JavaMethod& method,
                                                                            std::span<const JavaValue> args) {
    const Answer answer = Invoke(env, target, method, args);
    // The code is checked before value.l is read, because for a primitive result that member holds
    // no reference.
    if (answer.type != 'L') Mismatch(method, answer.type, "text");
    LocalRef<jobject> result(env, answer.value.l);
    if (result.Get() == nullptr) return std::nullopt;
    // The code says only that an object came back, so its class is tested at run time. A method
    // declared to return Object passes if it answers a String.
    if (!env->IsInstanceOf(result.Get(), JniCache::Get().stringClass)) Mismatch(method, 'L', "text");
    return JavaText::FromJava(env, static_cast<jstring>(result.Get()));
}

template <>
std::string JavaInvocation::Call<std::string>(JNIEnv* env, jobject target, const JavaMethod& method,
                                              std::span<const JavaValue> args) {
    // A Java null becomes an empty string here; a caller that must tell the two apart asks for the
    // optional form.
    return Call<std::optional<std::string>>(env, target, method, args).value_or(std::string());
}

template <>
JavaObject JavaInvocation::Call<JavaObject>(JNIEnv* env, jobject target, const JavaMethod& method,
                                            std::span<const JavaValue> args) {
    const Answer answer = Invoke(env, target, method, args);
    if (answer.type != 'L') Mismatch(method, answer.type, "an object");
    // The local reference goes to JavaRef, so it is not deleted here.
    return JavaObject(JavaRef::FromLocal(env, answer.value.l));
}

// Returns a local reference that the caller takes over. A constructor that throws surfaces as a
// JavaError naming the class, so null is not returned for it.
jobject JavaInvocation::Construct(JNIEnv* env, const JavaMethod& constructor,
                                  std::span<const JavaValue> args) {
    const Arguments values(env, args);
    jobject made = env->NewObjectA(constructor.owner->Class(), constructor.id, values.Get());
    if (env->ExceptionCheck()) JavaError::ThrowIfPending(env, "making a Java " + constructor.owner->Name());
    return made;
}

}  // namespace platform
