package platform.java;

import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Chooses the method or constructor that native code calls, by name and by the types of the
 * arguments it holds. Native code caches the answer, so this runs once per call shape.
 */
final class MethodFinder {
    private MethodFinder() {}

    /**
     * The most specific public method of {@code owner} named {@code name} (constructors for
     * "<init>") whose parameters accept the argument types; null when none does, and an
     * IllegalArgumentException when several fit and none is more specific than the others. A
     * null entry in {@code argTypes} stands for a null reference, which any reference parameter
     * accepts.
     */
    static Executable find(Class<?> owner, String name, boolean isStatic, Class<?>[] argTypes) {
        Executable[] candidates = name.equals("<init>") ? owner.getConstructors() : owner.getMethods();
        List<Executable> applicable = new ArrayList<>();
        for (Executable candidate : candidates) {
            if (candidate instanceof Method) {
                Method method = (Method) candidate;
                if (!method.getName().equals(name) || method.isBridge()) continue;
                if (Modifier.isStatic(method.getModifiers()) != isStatic) continue;
            }
            if (accepts(candidate.getParameterTypes(), argTypes)) applicable.add(candidate);
        }
        Executable chosen = null;
        for (Executable candidate : applicable) {
            boolean mostSpecific = true;
            for (Executable other : applicable) {
                mostSpecific &= accepts(other.getParameterTypes(), candidate.getParameterTypes());
            }
            if (mostSpecific && chosen != null) throw ambiguity(owner, name, applicable);
            if (mostSpecific) chosen = candidate;
        }
        if (chosen == null && !applicable.isEmpty()) throw ambiguity(owner, name, applicable);
        return chosen;
    }

    private static IllegalArgumentException ambiguity(Class<?> owner, String name, List<Executable> applicable) {
        return new IllegalArgumentException("the arguments fit more than one " + owner.getName() + "." + name + ": "
                + applicable);
    }

    /** The JNI type letter of what the executable answers: 'V' for constructors and void. */
    static char resultCode(Executable executable) {
        if (executable instanceof Constructor) return 'V';
        Class<?> type = ((Method) executable).getReturnType();
        if (type == void.class) return 'V';
        if (type == boolean.class) return 'Z';
        if (type == byte.class) return 'B';
        if (type == char.class) return 'C';
        if (type == short.class) return 'S';
        if (type == int.class) return 'I';
        if (type == long.class) return 'J';
        if (type == float.class) return 'F';
        if (type == double.class) return 'D';
        return 'L';
    }

    private static boolean accepts(Class<?>[] parameters, Class<?>[] argTypes) {
        if (parameters.length != argTypes.length) return false;
        for (int i = 0; i < parameters.length; ++i) {
            Class<?> arg = argTypes[i];
            if (arg == null) {
                if (parameters[i].isPrimitive()) return false;
            } else if (parameters[i].isPrimitive() || arg.isPrimitive()) {
                if (parameters[i] != arg) return false;
            } else if (!parameters[i].isAssignableFrom(arg)) {
                return false;
            }
        }
        return true;
    }
}
