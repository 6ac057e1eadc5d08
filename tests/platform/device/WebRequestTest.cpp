/*
 * Runs requests against local files, an unsupported scheme and a silent local server, and checks
 * how they end. A request needs no start call after construction: WaitUntilDone reports whether it
 * finished within the given time, and Body and Error are read after that. Destroying a request
 * that is still running has to abandon it promptly.
 */
#include "platform/device/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing_support::TemporaryFolder;

// 1 << 20 is 1,048,576 bytes, about ten times the largest file delivered here, so the limit
// matters only in the test that passes its own 4096.
constexpr std::size_t kLimit = 1 << 20;

TEST(WebRequestTest, AFileUrlDeliversTheWholeFileAsText) {
    TemporaryFolder folder;
    const std::string content = "line one\n第二行\n" + std::string(100000, 'x');
    TemporaryFolder::WriteBytes(folder.Path() / "data.txt", content);
    const WebRequest request("file://" + (folder.Path() / "data.txt").string(), kLimit);
    ASSERT_TRUE(request.WaitUntilDone(10s));
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), content);
}

TEST(WebRequestTest, AMissingFileEndsDoneWithAnErrorAndNoBody) {
    TemporaryFolder folder;
    const std::string url = "file://" + (folder.Path() / "absent.txt").string();
    const WebRequest request(url, kLimit);
    while (!request.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(request.Body(), "");
    EXPECT_NE(request.Error().find(url), std::string::npos) << request.Error();
}

TEST(WebRequestTest, AnAnswerPastTheLimitEndsWithAnErrorNamingIt) {
    TemporaryFolder folder;
    TemporaryFolder::WriteBytes(folder.Path() / "big.txt", std::string(5000, 'x'));
    // /dev/zero never ends, so the limit has to be enforced while data arrives; waiting for the
    // whole answer would never finish.
    const std::string cases[] = {"file://" + (folder.Path() / "big.txt").string(), "file:///dev/zero"};
    for (const std::string& url : cases) {
        const WebRequest request(url, 4096);
        ASSERT_TRUE(request.WaitUntilDone(10s)) << url;
        EXPECT_NE(request.Error().find(url), std::string::npos) << request.Error();
        EXPECT_NE(request.Error().find("limit of 4096 bytes"), std::string::npos) << request.Error();
        EXPECT_LE(request.Body().size(), 4096u) << url;
    }
}

TEST(WebRequestTest, OtherSchemesAreRefused) {
    const WebRequest request("ftp://127.0.0.1/file", kLimit);
    ASSERT_TRUE(request.WaitUntilDone(10s));
    EXPECT_NE(request.Error().find("ftp://127.0.0.1/file"), std::string::npos);
    EXPECT_EQ(request.Body(), "");
}

TEST(WebRequestTest, DestroyingAnUnfinishedRequestDoesNotWaitForTheServer) {
    // A server that takes the connection and never answers: the request would hang until
    // its stall timeout of a minute.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, so the system picks a free one; getsockname below reads it back
    // for the URL.
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    // accept is never called: the system completes the connection from the listen queue, and the
    // client then waits for an answer.
    ASSERT_EQ(::listen(server, 4), 0);
    ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const auto started = std::chrono::steady_clock::now();
    {
        const WebRequest request("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", kLimit);
        // False means the request was still waiting after 300 ms, so the end of this block
        // destroys it unfinished.
        EXPECT_FALSE(request.WaitUntilDone(300ms));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ::close(server);
}

}  // namespace
}  // namespace platform
