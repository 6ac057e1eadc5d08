#include "platform/java/JavaVm.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <sstream>

#include "platform/java/JavaClassArchive.h"
#include "platform/java/JavaError.h"
#include "platform/java/JniCache.h"
#include "platform/storage/DataFolders.h"

namespace platform {
namespace {

std::atomic<JavaVM*> runningVm{nullptr};
std::mutex startMutex;

// Detaches at thread end a thread that the bridge attached.
struct ThreadAttachment {
    ~ThreadAttachment() { runningVm.load()->DetachCurrentThread(); }
};

/// A VM started with a class path entry that is not there fails only at the first class it
/// cannot find, with a message that names no file.
void CheckClassPath(const std::string& classPath) {
    std::istringstream entries(classPath);
    for (std::string entry; std::getline(entries, entry, ':');)
        if (!std::filesystem::exists(entry))
            throw JavaError("starting the Java VM: its class path entry " + entry + " does not exist");
}

}  // namespace

void JavaVm::Start(const std::vector<std::string>& classPath, const std::vector<std::string>& options) {
    std::lock_guard lock(startMutex);
    if (runningVm.load() != nullptr) throw JavaError("starting the Java VM: one is already running");
    const std::string bridgeJar = (DataFolders::JavaFolder() / PLATFORM_JAVA_BRIDGE_JAR).string();
    std::string path = bridgeJar;
    for (const std::string& entry : classPath) path += ":" + entry;
    CheckClassPath(path);
    std::string classPathOption = "-Djava.class.path=" + path;
    std::vector<JavaVMOption> vmOptions;
    vmOptions.push_back({classPathOption.data(), nullptr});
    // SIGINT, SIGTERM and SIGHUP are the program's: the VM's handlers would run exit() on the
    // VM's own thread, tearing down the statics under a main thread still in its frame.
    vmOptions.push_back({const_cast<char*>("-Xrs"), nullptr});
    std::string archive = JavaClassArchive::OptionFor(bridgeJar, classPath);
    if (!archive.empty()) vmOptions.push_back({archive.data(), nullptr});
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
