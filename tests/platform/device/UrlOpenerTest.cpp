/*
 * Checks which URLs reach the launcher and how programs are started, using a launcher that records
 * its arguments in place of starting a program, and a log sink that counts warnings.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

// The lambda captures `this`, so a recorder must stay where it was built: a copy's opener would
// still add to the original's `calls`.
struct RecordingLauncher {
    std::vector<std::vector<std::string>> calls;
    UrlOpener opener{[this](const std::vector<std::string>& arguments) {
        calls.push_back(arguments);
        return true;
    }};
};

TEST(UrlOpenerTest, WebAndFileUrlsGoToTheHandlerAsOneArgument) {
    RecordingLauncher launcher;
    for (const char* url :
         {"https://example.com/a?b=c&d='e'", "HTTP://example.com/$(reboot)", "file:///tmp/x.html"}) {
        EXPECT_TRUE(launcher.opener.Open(url)) << url;
    }
    ASSERT_EQ(launcher.calls.size(), 3u);
    EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", "https://example.com/a?b=c&d='e'"}));
    // The shell syntax arrives unexpanded, and the upper-case scheme is accepted with its spelling
    // kept.
    EXPECT_EQ(launcher.calls[1][1], "HTTP://example.com/$(reboot)");
}

TEST(UrlOpenerTest, OtherSchemesAndMalformedUrlsAreRefusedWithALogLine) {
    RecordingLauncher launcher;
    CaptureSink log;
    const char* refused[] = {
        "javascript:alert(1)", "mailto:a@b.c", "ftp://host/x",  "-h",        "example.com", "", "https",
        "ht tp://x",           "https://x/ y", "https://x/\ny", "1http://x", "://x"};
    for (const char* url : refused) {
        EXPECT_FALSE(launcher.opener.Open(url)) << url;
        EXPECT_EQ(log.Count(LogLevel::Warning, std::string("\"") + url + "\""), 1) << url;
    }
    EXPECT_TRUE(launcher.calls.empty());
}

TEST(UrlOpenerTest, TheDefaultLauncherStartsProgramsWithoutAShell) {
    CaptureSink log;
    // `true` ignores its arguments and succeeds; a shell given this text would go on to run
    // `false`.
    EXPECT_TRUE(UrlOpener::SpawnDetached({"true", "; false"}));
    EXPECT_FALSE(UrlOpener::SpawnDetached({"no-such-program-anywhere"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no-such-program-anywhere"), 1);
    EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}

}  // namespace
}  // namespace platform
