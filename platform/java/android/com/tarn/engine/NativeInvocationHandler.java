package com.tarn.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

// Implements a Java interface in native code: every interface method is handed to the engine's proxy
// registered under the handle (platform/java/jni_bridge.cpp). Ships with the Android project.
public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;

    public NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                case "toString": return "NativeInvocationHandler@" + handle;
                default: return null;
            }
        }
        nativeInvoke(handle, method.getName(), args);
        return null;
    }

    private static native void nativeInvoke(long handle, String method, Object[] args);
}
