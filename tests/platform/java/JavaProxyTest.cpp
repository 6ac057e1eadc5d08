/*
 * Checks C++ objects that stand in for a Java interface, probe.ProbeListener, and are called from
 * Java. A proxy binds Java method names to its C++ methods in its constructor; passing its
 * shared_ptr as an argument gives Java an object whose calls arrive in those methods, on the
 * thread that made them. Work for the main thread is posted to the MainThreadDispatcher and waits
 * until RunFrame runs it. The tests cover results, identity, exceptions that travel back to Java,
 * the proxy's lifetime and many threads reporting at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"
#include "platform/log/CaptureSink.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Answers probe.ProbeListener; records what reached it, under its own lock (the JVM's own
// synchronisation is invisible to the thread sanitizer).
class ProbeListener final : public JavaProxy {
public:
    ProbeListener() : JavaProxy("probe.ProbeListener") {
        Bind("onPing", &ProbeListener::OnPing);
        Bind("onReport", &ProbeListener::OnReport);
        Bind("answer", &ProbeListener::Answer);
        Bind("describe", &ProbeListener::Describe);
    }

    void OnPing(std::string text, std::int32_t code, bool flag) {
        // Thrown before anything is recorded or posted, so a refused ping leaves no trace in the
        // listener.
        if (text == "throw") throw std::runtime_error("the listener refused");
        // Asked before the lock is taken, so the mutex is not held during a call into Java.
        const std::string thread =
            JavaClass::Find("probe.BridgeProbe").CallStatic<std::string>("currentThreadName");
        std::lock_guard lock(mutex);
        pings.push_back(text + "/" + std::to_string(code) + "/" + (flag ? "true" : "false") + " on " +
                        thread);
        pingThread = std::this_thread::get_id();
        // The action captures this without owning it, so the listener must still exist when the
        // action runs; the text is copied because the parameter is gone by then. It locks the same
        // non-recursive mutex again, which works because it runs in a later RunPending, after
        // OnPing has released it.
        MainThreadDispatcher::Instance().Post([this, text] {
            std::lock_guard inner(mutex);
            posted.push_back(text);
            postedOnMain = MainThreadDispatcher::Instance().IsMainThread();
        });
    }

    void OnReport(std::int32_t thread, std::int32_t index) {
        // Takes no lock, because the list is changed by the posted action and not here. The thread
        // number is used as an index into reports and must be 0 to 7.
        MainThreadDispatcher::Instance().Post([this, thread, index] { reports[thread].push_back(index); });
    }

    std::int32_t Answer() { return 42; }
    std::string Describe(std::int64_t whole, float single, double wide) {
        return std::to_string(whole) + " " + std::to_string(single) + " " + std::to_string(wide);
    }

    std::mutex mutex;
    std::vector<std::string> pings;
    std::vector<std::string> posted;
    std::thread::id pingThread;
    bool postedOnMain = false;
    std::vector<std::int32_t> reports[8];  // touched only by posted actions, on the main thread
};

class JavaProxyTest : public ::testing::Test {
protected:
    JavaClass probe = JavaClass::Find("probe.BridgeProbe");
    // Held by shared_ptr because the Java side shares the ownership while it refers to the proxy.
    std::shared_ptr<ProbeListener> listener = std::make_shared<ProbeListener>();
    double now = 0;

    // Moves the clock on by a sixtieth of a second and runs the posted actions on the calling
    // thread, which is the main thread in these tests.
    void RunFrame() { MainThreadDispatcher::Instance().RunPending(now += 1.0 / 60); }
};

TEST_F(JavaProxyTest, JavaThreadCallReachesTheCppMethodOnThatThreadAndPostsToTheNextFrame) {
    EXPECT_EQ(probe.CallStatic<std::string>("pingOnNewThread", {listener, "hello"}), "ok");
    {
        // The lock ends with this block. Held across RunFrame it would block the test for good,
        // since the posted action locks the same mutex on this very thread.
        std::lock_guard lock(listener->mutex);
        ASSERT_EQ(listener->pings, std::vector<std::string>{"hello/7/true on probe-caller"});
        EXPECT_NE(listener->pingThread, std::this_thread::get_id());
        EXPECT_TRUE(listener->posted.empty());
    }
    RunFrame();
    std::lock_guard lock(listener->mutex);
    EXPECT_EQ(listener->posted, std::vector<std::string>{"hello"});
    EXPECT_TRUE(listener->postedOnMain);
}

TEST_F(JavaProxyTest, ResultsAndWideArgumentsCrossBoxed) {
    EXPECT_EQ(probe.CallStatic<std::int32_t>("askAnswer", {listener}), 42);
    // The whole number is 2^33, which would become 0 if it were cut to 32 bits. std::to_string
    // prints six decimals, hence 0.500000.
    EXPECT_EQ(probe.CallStatic<std::string>("askDescribe", {listener}), "8589934592 0.500000 0.250000");
}

TEST_F(JavaProxyTest, ObjectMethodsAreAnsweredByIdentity) {
    // A second listener of the same class, so an equals that compared types and not identity would
    // be caught.
    auto other = std::make_shared<ProbeListener>();
    const std::string answer = probe.CallStatic<std::string>("objectMethods", {listener, other});
    EXPECT_THAT(answer,
                StartsWith("equalsSelf:true equalsOther:false hash:true text:native probe.ProbeListener@"));
}

TEST_F(JavaProxyTest, CppFailureGoesBackToTheJavaCallerAsAnException) {
    // Created before the call, so that it sees the error logged when the C++ method throws.
    CaptureSink capture;
    EXPECT_EQ(probe.CallStatic<std::string>("pingOnNewThread", {listener, "throw"}),
              "java.lang.RuntimeException: probe.ProbeListener.onPing failed: the listener refused");
    EXPECT_EQ(capture.Count(LogLevel::Error, "the listener refused"), 1);

    // An interface method with no C++ binding, and arguments of the wrong kind, fail the same way.
    class Partial final : public JavaProxy {
    public:
        // Binds onPing with an int where the Java interface passes text. The binding itself is
        // accepted; the mismatch shows when the call arrives.
        Partial() : JavaProxy("probe.ProbeListener") { Bind("onPing", &Partial::OnPing); }
        void OnPing(std::int32_t, std::int32_t, bool) {}
    };
    const auto partial = std::make_shared<Partial>();
    EXPECT_THAT(probe.CallStatic<std::string>("pingOnNewThread", {partial, "text"}),
                HasSubstr("a Java value of kind text where int is expected"));
    // Here the failure makes the full round: the proxy has no method for answer, Java gets an
    // exception, and that comes back to the C++ caller as a JavaError.
    EXPECT_THROW(probe.CallStatic<std::int32_t>("askAnswer", {partial}), JavaError);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no C++ method answer"), 1);
}

TEST_F(JavaProxyTest, EachJavaMethodReachesItsOwnBindingInWhateverOrderTheyWereBound) {
    class Reordered final : public JavaProxy {
    public:
        Reordered() : JavaProxy("probe.ProbeListener") {
            // The order differs from that in ProbeListener and onPing is left out, so a method
            // found by its position and not by its name would give a wrong answer.
            Bind("describe", &Reordered::Describe);
            Bind("answer", &Reordered::First);
            Bind("answer", &Reordered::Second);  // a later binding of a name replaces the earlier
        }
        std::string Describe(std::int64_t whole, float, double) { return "whole " + std::to_string(whole); }
        std::int32_t First() { return 1; }
        std::int32_t Second() { return 2; }
    };
    CaptureSink capture;
    const auto reordered = std::make_shared<Reordered>();
    // Repeated in turn, so that a lookup kept from one call is also tried after a call to the
    // other method.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(probe.CallStatic<std::int32_t>("askAnswer", {reordered}), 2);
        EXPECT_EQ(probe.CallStatic<std::string>("askDescribe", {reordered}), "whole 8589934592");
    }
    EXPECT_THAT(probe.CallStatic<std::string>("pingOnNewThread", {reordered, "unbound"}),
                HasSubstr("no C++ method onPing in the proxy of probe.ProbeListener"));
}

TEST_F(JavaProxyTest, CppFailureTextReachesJavaExactly) {
    class Refusing final : public JavaProxy {
    public:
        Refusing() : JavaProxy("probe.ProbeListener") { Bind("onPing", &Refusing::OnPing); }
        // Throws the text it was given, so the text crosses four times: to Java as an argument, to
        // C++ in the call, to Java in the exception, and back in the answer.
        void OnPing(std::string text, std::int32_t, bool) { throw std::runtime_error(text); }
    };
    CaptureSink capture;
    const std::string text = "no gift \xF0\x9F\x8E\x81 for level \xE4\xB8\xAD";  // 🎁 and 中
    EXPECT_EQ(probe.CallStatic<std::string>("pingOnNewThread", {std::make_shared<Refusing>(), text}),
              "java.lang.RuntimeException: probe.ProbeListener.onPing failed: " + text);
}

TEST_F(JavaProxyTest, ProxyLivesWhileJavaHoldsItAndIsReleasedAfter) {
    std::weak_ptr<ProbeListener> watch = listener;
    probe.CallStatic<void>("hold", {listener});
    // From here on no strong reference is left in the test, so the Java side alone keeps the proxy
    // alive through the collection that follows.
    listener.reset();
    probe.CallStatic<void>("collectGarbage");
    ASSERT_FALSE(watch.expired());
    probe.CallStatic<void>("pingHeld", {"still here"});
    RunFrame();  // the report posted by that call captured the object: run it while it lives
    {
        // The strong reference lives in this block only; kept longer, it would stop watch from
        // ever expiring below. It is declared before the lock, so the mutex is released before the
        // reference is.
        const auto alive = watch.lock();
        ASSERT_TRUE(alive);
        std::lock_guard lock(alive->mutex);
        EXPECT_EQ(alive->pings.size(), 1u);
    }
    // Holding null replaces the proxy, which leaves it to the garbage collector.
    probe.CallStatic<void>("hold", {JavaValue()});
    // The release follows a collection at a time Java does not promise, so the test asks again and
    // again, for up to 200 pauses of 10 ms, about two seconds, and stops as soon as the object is
    // gone.
    for (int attempt = 0; attempt < 200 && !watch.expired(); ++attempt) {
        probe.CallStatic<void>("collectGarbage");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(JavaProxyTest, PassingTheSameObjectTwiceHandsOverOneJavaProxy) {
    // Both parameters must refer to one Java object, or equals by identity would answer false.
    EXPECT_THAT(probe.CallStatic<std::string>("objectMethods", {listener, listener}),
                HasSubstr("equalsOther:true"));
}

TEST_F(JavaProxyTest, EightJavaThreadsReportingTenThousandTimesEachLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kReports = 10000;
    probe.CallStatic<void>("reportFromThreads", {listener, kThreads, kReports});
    // One frame must run all 8 * 10000 = 80000 actions; the pending count at the end confirms that
    // none was left over.
    RunFrame();
    for (int t = 0; t < kThreads; ++t) {
        // The size is asserted before the entries are indexed. Comparing each entry with its index
        // also proves that the reports of one thread kept their order, whatever the mixing between
        // threads.
        ASSERT_EQ(listener->reports[t].size(), static_cast<std::size_t>(kReports)) << "thread " << t;
        for (int i = 0; i < kReports; ++i) ASSERT_EQ(listener->reports[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(MainThreadDispatcher::Instance().PendingCount(), 0u);
}

}  // namespace
}  // namespace platform
