package platform.java;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.HashMap;
import java.util.Map;

/**
 * Stands behind a Java interface proxy whose methods a native object answers. The handler holds
 * one native share of that object; the share is given back once the proxy is unreachable. Each
 * interface method reaches the native method bound at its place, fixed when the proxy is made.
 */
final class NativeInvocationHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();
    private static final Object[] NO_ARGUMENTS = new Object[0];

    private final long target;
    private final String interfaceName;
    private final Map<String, Integer> places = new HashMap<>();

    private NativeInvocationHandler(long target, String interfaceName, String[] boundNames) {
        this.target = target;
        this.interfaceName = interfaceName;
        for (int i = 0; i < boundNames.length; ++i) places.put(boundNames[i], i);
    }

    /**
     * A proxy of {@code iface} answered by the native share {@code target}, now owned here, whose
     * bindings are named {@code boundNames} in their native order.
     */
    static Object create(Class<?> iface, long target, String[] boundNames) {
        Object proxy = Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface},
                new NativeInvocationHandler(target, iface.getName(), boundNames));
        CLEANER.register(proxy, () -> release(target));
        return proxy;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "native " + interfaceName + "@" + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        Integer place = places.get(method.getName());
        Object result = invokeNative(target, place == null ? -1 : place, method.getName(),
                args == null ? NO_ARGUMENTS : args);
        if (result == null && method.getReturnType().isPrimitive() && method.getReturnType() != void.class) {
            throw new IllegalStateException("native " + interfaceName + "." + method.getName()
                    + " answered nothing where " + method.getReturnType() + " is expected");
        }
        return result;
    }

    /** Runs the native method bound at {@code place}, or fails for -1; {@code name} names it in failures. */
    private static native Object invokeNative(long target, int place, String name, Object[] args);

    private static native void release(long target);
}
