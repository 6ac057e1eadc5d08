#pragma once

#include <jni.h>

namespace platform {

/// The classes and method ids the bridge uses on every call, looked up once when the VM starts
/// (global class references, kept for the life of the process).
struct JniCache {
    jclass stringClass, booleanClass, integerClass, longClass, floatClass, doubleClass;
    jclass shortClass, byteClass, characterClass, mapClass, runtimeExceptionClass;
    // Class objects of the primitive types, as reflection names them (int.class, ...).
    jclass booleanType, intType, longType, floatType, doubleType;
    jclass classClass, methodFinder, invocationHandler;

    jmethodID booleanValueOf, integerValueOf, longValueOf, floatValueOf, doubleValueOf;
    // The boxes' own `value` fields: JNI reads them without access checks, far cheaper than
    // calling the accessors back in Java.
    jfieldID booleanValue, intValue, longValue, floatValue, doubleValue;
    jfieldID shortValue, byteValue, charValue;
    jmethodID objectToString, classGetName, findMethod, resultCode, createProxy, runtimeExceptionInit;

    /// Looks everything up and registers the proxy handler's native methods; throws JavaError.
    static void Load(JNIEnv* env);
    /// The ids; valid once the VM has started.
    static const JniCache& Get();
};

}  // namespace platform
