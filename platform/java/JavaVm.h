#pragma once

#include <string>
#include <vector>

#include <jni.h>

namespace platform {

/// The process's one Java VM. On the desktop the engine starts it with the project's jars on
/// the class path; on a phone the VM handed over at library load is adopted instead. Threads
/// are attached on their first Java call and detached when they end, never per call.
class JavaVm {
public:
    /// Creates the VM with the bridge's own jar and `classPath` (jar or folder paths), and
    /// extra VM `options` such as "-Xcheck:jni". Throws JavaError when the VM cannot be created
    /// or one is already running. Call it from the thread that stays for the program's life.
    static void Start(const std::vector<std::string>& classPath,
                      const std::vector<std::string>& options = {});

    /// Takes over a VM created elsewhere whose class path holds the bridge's classes.
    static void Adopt(JavaVM* vm);

    static bool IsRunning();

    /// The calling thread's JNI environment, attaching the thread on first use (as a daemon,
    /// so it never holds the VM up) and detaching it when the thread ends. Threads the VM
    /// started, and the one that created it, are used as they are. Throws JavaError when no
    /// VM runs. Inline: every call across the bridge asks it.
    static JNIEnv* Env() {
        JNIEnv* env = threadEnv;
        return env != nullptr ? env : FindEnv();
    }

private:
    static JNIEnv* FindEnv();

    // Plain data without a destructor, so reading it costs no initialisation check;
    // initial-exec, as the default model of position-independent code costs a call per access.
    [[gnu::tls_model("initial-exec")]] static inline thread_local JNIEnv* threadEnv = nullptr;
};

}  // namespace platform
