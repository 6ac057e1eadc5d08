#include "platform/java/JavaVm.h"

#include <atomic>
#include <mutex>

#include "platform/java/JavaError.h"
#include "platform/java/JniCache.h"

namespace platform {
namespace {

std::atomic<JavaVM*> runningVm{nullptr};
std::mutex startMutex;

// Detaches at thread end a thread that the bridge attached.
struct ThreadAttachment {
    ~ThreadAttachment() { runningVm.load()->DetachCurrentThread(); }
};

}  // namespace

void JavaVm::Start(const std::vector<std::string>& classPath, const std::vector<std::string>& options) {
    std::lock_guard lock(startMutex);
    if (runningVm.load() != nullptr) throw JavaError("starting the Java VM: one is already running");
    std::string path = "-Djava.class.path=" PLATFORM_JAVA_BRIDGE_JAR;
    for (const std::string& entry : classPath) path += ":" + entry;
    std::vector<JavaVMOption> vmOptions;
    vmOptions.push_back({path.data(), nullptr});
    for (const std::string& option : options)
        vmOptions.push_back({const_cast<char*>(option.c_str()), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK)
        throw JavaError("starting the Java VM failed with JNI status " + std::to_string(status));
    threadEnv = env;
    JniCache::Load(env);
    runningVm.store(vm);
}

void JavaVm::Adopt(JavaVM* vm) {
    std::lock_guard lock(startMutex);
    if (runningVm.load() != nullptr) throw JavaError("adopting a Java VM: one is already running");
    runningVm.store(vm);
    JniCache::Load(Env());
}

bool JavaVm::IsRunning() { return runningVm.load() != nullptr; }

JNIEnv* JavaVm::FindEnv() {
    JavaVM* vm = runningVm.load();
    if (vm == nullptr) throw JavaError("no Java VM is running");
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) == JNI_OK) {
        threadEnv = env;
        return env;
    }
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        throw JavaError("attaching a thread to the Java VM failed");
    }
    thread_local ThreadAttachment attachedHere;
    threadEnv = env;
    return env;
}

}  // namespace platform
