// What a call across the Java bridge costs beside raw JNI with cached method ids; a proxy
// call from Java into C++; and attaching a thread once against attaching it for every call.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include <time.h>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaVm.h"

namespace {

using platform::JavaClass;
using platform::JavaObject;
using platform::JavaVm;
using namespace platform::java_literals;

// The JVM starts with the first benchmark that runs, so listing them starts none. The target's
// methods are called enough first for the JIT to compile them, whichever benchmark runs first.
const JavaObject& Target() {
    static const JavaObject target = [] {
        JavaVm::Start({BENCH_CLASS_PATH});
        const JavaObject made = JavaClass::Find("bench.BenchTarget").CallStatic<JavaObject>("create");
        for (int i = 0; i < 100000; ++i) {
            made.Call<void>("nothing"_java);
            made.Call<void>("take"_java, {i, std::int64_t{i}, true});
            made.Call<void>("takeText"_java, {"warm"});
        }
        return made;
    }();
    return target;
}

// The running VM's environment for this thread.
JNIEnv* Env() {
    Target();
    return JavaVm::Env();
}

jmethodID RawMethod(const char* name, const char* signature) {
    JNIEnv* env = Env();
    jclass owner = env->GetObjectClass(Target().Get());
    jmethodID id = env->GetMethodID(owner, name, signature);
    env->DeleteLocalRef(owner);
    return id;
}

// The calling thread's own CPU time: time the machine gives to other work while a batch runs
// counts for neither side.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Raw JNI with a cached method id and the bridge through a call site, in batches that take
// turns going first, so that a busy machine, a garbage collection or a cold cache after the
// other side's batch weighs on both alike; the counters give each one's nanoseconds of thread
// CPU time per call and their ratio. The raw calls check for an exception after each call, as
// correct JNI code must.
template <class Raw, class Bridge>
void RawBesideBridge(benchmark::State& state, Raw raw, Bridge bridge) {
    constexpr int kBatch = 2000;  // the clock costs a system call: spread thinly over the calls
    JNIEnv* env = Env();
    const auto timed = [](auto&& batch) {
        const auto start = ThreadCpuTime();
        for (int i = 0; i < kBatch; ++i) batch();
        return ThreadCpuTime() - start;
    };
    const auto rawBatch = [&] {
        raw(env);
        if (env->ExceptionCheck()) state.SkipWithError("Java exception");
    };
    std::chrono::nanoseconds rawTime{}, bridgeTime{};
    bool rawFirst = true;
    for (auto _ : state) {
        if (rawFirst) rawTime += timed(rawBatch);
        bridgeTime += timed(bridge);
        if (!rawFirst) rawTime += timed(rawBatch);
        rawFirst = !rawFirst;
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["raw_ns"] = std::chrono::duration<double, std::nano>(rawTime).count() / calls;
    state.counters["bridge_ns"] = std::chrono::duration<double, std::nano>(bridgeTime).count() / calls;
    state.counters["bridge_over_raw"] = state.counters["bridge_ns"] / state.counters["raw_ns"];
}

void CallNoArguments(benchmark::State& state) {
    const JavaObject& target = Target();
    const jmethodID nothing = RawMethod("nothing", "()V");
    RawBesideBridge(
        state, [&](JNIEnv* env) { env->CallVoidMethod(target.Get(), nothing); },
        [&] { target.Call<void>("nothing"_java); });
}
BENCHMARK(CallNoArguments);

void CallPrimitiveArguments(benchmark::State& state) {
    const JavaObject& target = Target();
    const jmethodID take = RawMethod("take", "(IJZ)V");
    RawBesideBridge(
        state,
        [&](JNIEnv* env) { env->CallVoidMethod(target.Get(), take, jint(1), jlong(2), jboolean(JNI_TRUE)); },
        [&] {
            target.Call<void>("take"_java, {1, std::int64_t{2}, true});
        });
}
BENCHMARK(CallPrimitiveArguments);

void CallTextArgument(benchmark::State& state) {
    const JavaObject& target = Target();
    const jmethodID takeText = RawMethod("takeText", "(Ljava/lang/String;)V");
    RawBesideBridge(
        state,
        [&](JNIEnv* env) {
            jstring text = env->NewStringUTF("RV_GetBox");
            env->CallVoidMethod(target.Get(), takeText, text);
            env->DeleteLocalRef(text);
        },
        [&] { target.Call<void>("takeText"_java, {"RV_GetBox"}); });
}
BENCHMARK(CallTextArgument);

class PingCounter final : public platform::JavaProxy {
public:
    PingCounter() : JavaProxy("bench.BenchTarget$Listener") { Bind("onPing", &PingCounter::OnPing); }
    void OnPing(std::int32_t value) { sum.fetch_add(value, std::memory_order_relaxed); }
    std::atomic<std::int64_t> sum{0};
};

// Java calls the proxy in a loop of 1000; the time is per Java-to-C++ call.
void ProxyCallFromJava(benchmark::State& state) {
    Target();
    const JavaClass targetClass = JavaClass::Find("bench.BenchTarget");
    const auto counter = std::make_shared<PingCounter>();
    constexpr int kCalls = 1000;
    for (auto _ : state) targetClass.CallStatic<void>("pingListener", {counter, kCalls});
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(ProxyCallFromJava);

// Each iteration runs 1000 calls on a fresh native thread and times only the calls.
template <class Body>
void OnFreshThread(benchmark::State& state, Body body) {
    constexpr int kCalls = 1000;
    for (auto _ : state) {
        double seconds = 0;
        std::thread worker([&] { seconds = body(kCalls); });
        worker.join();
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AttachOnce(benchmark::State& state) {
    const jmethodID nothing = RawMethod("nothing", "()V");
    jobject target = Target().Get();
    OnFreshThread(state, [&](int calls) {
        JavaVm::Env();  // the thread's one attachment, before the clock starts
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) JavaVm::Env()->CallVoidMethod(target, nothing);
        return Seconds(start);
    });
}
BENCHMARK(AttachOnce)->UseManualTime();

void AttachPerCall(benchmark::State& state) {
    const jmethodID nothing = RawMethod("nothing", "()V");
    jobject target = Target().Get();
    JavaVM* vm = nullptr;
    Env()->GetJavaVM(&vm);
    OnFreshThread(state, [&](int calls) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            JNIEnv* env = nullptr;
            vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
            env->CallVoidMethod(target, nothing);
            vm->DetachCurrentThread();
        }
        return Seconds(start);
    });
}
BENCHMARK(AttachPerCall)->UseManualTime();

}  // namespace
