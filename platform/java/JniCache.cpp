/*
 * Looks up the classes, method ids and field ids the bridge needs and keeps them in one
 * process-wide table. Load fills a local copy through the small helpers, each of which turns a
 * failed lookup into a JavaError, then publishes it and registers the proxy handler's native
 * methods. Get hands the table out without a lock or a check, so Load must have finished before
 * the ids are used.
 */
#include "platform/java/JniCache.h"

#include <string>

#include "platform/java/JavaError.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/LocalRef.h"

namespace platform {
namespace {

// All null until Load copies a complete table in.
JniCache cache;

jclass GlobalClass(JNIEnv* env, const char* name) {
    LocalRef<jclass> local(env, env->FindClass(name));
    JavaError::ThrowIfPending(env, std::string("finding the bridge's class ") + name);
    // FindClass gives a local reference, which is good only on this thread and for a limited time;
    // the global one can be used from any thread and keeps the class, and so its ids, from being
    // unloaded.
    return static_cast<jclass>(env->NewGlobalRef(local.Get()));
}

jclass PrimitiveType(JNIEnv* env, jclass wrapper) {
    jfieldID field = env->GetStaticFieldID(wrapper, "TYPE", "Ljava/lang/Class;");
    JavaError::ThrowIfPending(env, "finding a primitive type");
    LocalRef<jobject> type(env, env->GetStaticObjectField(wrapper, field));
    return static_cast<jclass>(env->NewGlobalRef(type.Get()));
}

jmethodID Method(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID id = env->GetMethodID(owner, name, signature);
    JavaError::ThrowIfPending(env, std::string("finding the bridge's method ") + name);
    return id;
}

jfieldID ValueField(JNIEnv* env, jclass box, const char* signature) {
    // The signature must be the primitive the box wraps, such as "I" for Integer or "C" for
    // Character; any other finds no field.
    jfieldID id = env->GetFieldID(box, "value", signature);
    JavaError::ThrowIfPending(env, "finding the value field of a Java box");
    return id;
}

jmethodID StaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    JavaError::ThrowIfPending(env, std::string("finding the bridge's method ") + name);
    return id;
}

}  // namespace

void JniCache::Load(JNIEnv* env) {
    // Filled on the side, so a lookup that throws halfway leaves the shared table untouched.
    JniCache c{};
    c.stringClass = GlobalClass(env, "java/lang/String");
    c.booleanClass = GlobalClass(env, "java/lang/Boolean");
    c.integerClass = GlobalClass(env, "java/lang/Integer");
    c.longClass = GlobalClass(env, "java/lang/Long");
    c.floatClass = GlobalClass(env, "java/lang/Float");
    c.doubleClass = GlobalClass(env, "java/lang/Double");
    c.shortClass = GlobalClass(env, "java/lang/Short");
    c.byteClass = GlobalClass(env, "java/lang/Byte");
    c.characterClass = GlobalClass(env, "java/lang/Character");
    c.mapClass = GlobalClass(env, "java/util/Map");
    c.runtimeExceptionClass = GlobalClass(env, "java/lang/RuntimeException");
    c.classClass = GlobalClass(env, "java/lang/Class");
    // These two are the bridge's own classes, not the JDK's, so their jar has to be on the VM's
    // class path.
    c.methodFinder = GlobalClass(env, "platform/java/MethodFinder");
    c.invocationHandler = GlobalClass(env, "platform/java/NativeInvocationHandler");
    // Reads from the wrapper classes, which must have been found above.
    c.booleanType = PrimitiveType(env, c.booleanClass);
    c.intType = PrimitiveType(env, c.integerClass);
    c.longType = PrimitiveType(env, c.longClass);
    c.floatType = PrimitiveType(env, c.floatClass);
    c.doubleType = PrimitiveType(env, c.doubleClass);

    // The signature selects the overload that takes the primitive; valueOf also exists for
    // strings.
    c.booleanValueOf = StaticMethod(env, c.booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
    c.integerValueOf = StaticMethod(env, c.integerClass, "valueOf", "(I)Ljava/lang/Integer;");
    c.longValueOf = StaticMethod(env, c.longClass, "valueOf", "(J)Ljava/lang/Long;");
    c.floatValueOf = StaticMethod(env, c.floatClass, "valueOf", "(F)Ljava/lang/Float;");
    c.doubleValueOf = StaticMethod(env, c.doubleClass, "valueOf", "(D)Ljava/lang/Double;");
    c.booleanValue = ValueField(env, c.booleanClass, "Z");
    c.intValue = ValueField(env, c.integerClass, "I");
    c.longValue = ValueField(env, c.longClass, "J");
    c.floatValue = ValueField(env, c.floatClass, "F");
    c.doubleValue = ValueField(env, c.doubleClass, "D");
    c.shortValue = ValueField(env, c.shortClass, "S");
    c.byteValue = ValueField(env, c.byteClass, "B");
    c.charValue = ValueField(env, c.characterClass, "C");
    LocalRef<jclass> objectClass(env, env->FindClass("java/lang/Object"));
    // An id taken from Object works on every object and still runs the object's own override, so
    // the class itself need not be kept.
    c.objectToString = Method(env, objectClass.Get(), "toString", "()Ljava/lang/String;");
    c.classGetName = Method(env, c.classClass, "getName", "()Ljava/lang/String;");
    // JNI looks constructors up under the name "<init>", with a void result.
    c.runtimeExceptionInit = Method(env, c.runtimeExceptionClass, "<init>", "(Ljava/lang/String;)V");
    // The result type Executable is the common base of Java's Method and Constructor, so one id
    // can serve for both.
    c.findMethod = StaticMethod(
        env, c.methodFinder, "find",
        "(Ljava/lang/Class;Ljava/lang/String;Z[Ljava/lang/Class;)Ljava/lang/reflect/Executable;");
    c.resultCode = StaticMethod(env, c.methodFinder, "resultCode", "(Ljava/lang/reflect/Executable;)C");
    c.createProxy = StaticMethod(env, c.invocationHandler, "create",
                                 "(Ljava/lang/Class;J[Ljava/lang/String;)Ljava/lang/Object;");
    // Published only after the last lookup has succeeded, and before the native methods are
    // registered, so code reached through them finds the ids in place.
    cache = c;
    JavaProxy::RegisterNatives(env, c.invocationHandler);
}

const JniCache& JniCache::Get() { return cache; }

}  // namespace platform
