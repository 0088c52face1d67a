/*
 * Plays the reachability probe and the crash reporter against a small HTTP server in the same
 * thread. The loops alternate Serve with the client's Poll until the client is done, so the
 * server's sockets must not block. The crash test lets a child process abort, then offers the
 * report it left on disk to a failing and to an accepting server.
 */
#include "platform/services/CrashReports.h"
#include "platform/services/Files.h"
#include "platform/services/Reachability.h"
#include "platform/services/Services.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace wm {
namespace {

/// A web server on the loopback address that takes turns with the client on one thread.
class LoopbackServer {
public:
    explicit LoopbackServer(int status) : status_(status) {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, so the system picks a free one; getsockname has to follow
        // to read it back for the url.
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    ~LoopbackServer() {
        close(connection_);
        close(listener_);
    }

    /// Answers once the client has sent something and then paused.
    void Serve() {
        usleep(1000);
        if (connection_ < 0) {
            connection_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        }
        char block[4096];
        // With nothing to read, or no connection yet, this returns -1 at once. That counts as a
        // pause only after something has been received.
        const ssize_t size = recv(connection_, block, sizeof block, 0);
        if (size > 0) {
            received.append(block, static_cast<std::size_t>(size));
        } else if (!received.empty()) {
            const std::string answer = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: 0\r\n\r\n";
            // MSG_NOSIGNAL makes a client that has hung up an ignored error instead of a SIGPIPE
            // that would end the test.
            send(connection_, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    std::string url;
    std::string received;

private:
    int status_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection_ = -1;
};

TEST(Reachability, IsTrueOnlyWhenThePageAnswersWell) {
    ReachabilityProbe probe(ReachabilityProbe::Mode::Network);
    const auto answers = [&](LoopbackServer& server, const std::string& url) {
        for (probe.StartProbe(url); probe.IsProbing(); probe.Poll()) {
            server.Serve();
        }
        return probe.IsReachable();
    };
    LoopbackServer healthy(200);
    LoopbackServer failing(503);
    // The temporary server closes its port at the end of this statement, so nothing listens there
    // when the probe tries it.
    const std::string closedPort = LoopbackServer(200).url;
    EXPECT_TRUE(answers(healthy, healthy.url));
    EXPECT_FALSE(answers(failing, failing.url));
    EXPECT_FALSE(answers(failing, closedPort));
    EXPECT_FALSE(answers(failing, "file:///dev/null"));
}

TEST(CrashReportsDeathTest, ACrashIsWrittenDownAndKeptUntilAnEndpointAcceptsIt) {
    const Services services({.simulated = true});
    CrashReportSettings settings = {"", DataFolder() + "/crashes", {{"build", "test"}}};
    const auto crash = [&] {
        CrashReporter reporter(false);
        reporter.Initialize(settings);
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");

    // A 500 must leave the report in place, which the count of 1 in the second round proves; the
    // 200 must remove it.
    for (const int status : {500, 200}) {
        EXPECT_EQ(ListFiles(settings.databaseFolder).size(), 1U);
        LoopbackServer server(status);
        settings.endpoint = server.url;
        CrashReporter reporter(false);
        for (reporter.Initialize(settings); reporter.IsSending(); reporter.Poll()) {
            server.Serve();
        }
        EXPECT_NE(server.received.find("build: test\nsignal: SIGABRT\nbacktrace:\n"), std::string::npos);
    }
    EXPECT_TRUE(ListFiles(settings.databaseFolder).empty());
}

}  // namespace
}  // namespace wm
