package platform.java;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Stands behind a Java interface proxy whose methods a native object answers. The handler holds
 * one native share of that object; the share is given back once the proxy is unreachable.
 */
final class NativeInvocationHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();
    private static final Object[] NO_ARGUMENTS = new Object[0];

    private final long target;
    private final String interfaceName;

    private NativeInvocationHandler(long target, String interfaceName) {
        this.target = target;
        this.interfaceName = interfaceName;
    }

    /** A proxy of {@code iface} answered by the native share {@code target}, now owned here. */
    static Object create(Class<?> iface, long target) {
        Object proxy = Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface},
                new NativeInvocationHandler(target, iface.getName()));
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
        Object result = invokeNative(target, method.getName(), args == null ? NO_ARGUMENTS : args);
        if (result == null && method.getReturnType().isPrimitive() && method.getReturnType() != void.class) {
            throw new IllegalStateException("native " + interfaceName + "." + method.getName()
                    + " answered nothing where " + method.getReturnType() + " is expected");
        }
        return result;
    }

    private static native Object invokeNative(long target, String method, Object[] args);

    private static native void release(long target);
}
