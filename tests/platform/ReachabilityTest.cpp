/*
 * Checks the network probe three ways: a simulated one whose answers the test sets, the parser
 * that accepts or refuses its address, and the HTTP one, run against small servers on the
 * loopback. A probe is started with an address and then polled until its result is no longer
 * Pending; awaitAnswer does that polling where the reply takes time. Servers live inside the test
 * or loop pass that needs them, so no outside network is touched.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/services/HttpReachability.h"
#include "platform/services/HttpUrl.h"
#include "platform/services/SimulatedReachability.h"
#include "TestHttpServer.h"

namespace bc {
namespace {

using namespace std::chrono_literals;
using test::TestHttpServer;

// Polls as the game does, but with a generous bound so that a slow machine
// cannot fail a correctness test; the bound only stops a broken probe.
ProbeResult awaitAnswer(Reachability& reachability) {
    // The steady clock keeps the bound right even if the system time is changed during the test.
    auto giveUp = std::chrono::steady_clock::now() + 10s;
    ProbeResult result = reachability.pollProbe();
    while (result == ProbeResult::Pending && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(5ms);
        result = reachability.pollProbe();
    }
    // On giving up this is still Pending, which no caller expects, so a stuck probe shows as a
    // failed check and not as a hang.
    return result;
}

// A port on 127.0.0.1 where nobody listens.
int closedPort() {
    // The socket is bound but never put into listening, and is closed before the port is returned,
    // so a connection to it is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves the port at 0, which asks the system for any free one; getsockname then reads
    // back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The answer is fixed when the probe starts: switching the network afterwards changes only the
// next probe.
TEST(SimulatedReachability, AnswersOnTheFirstPollByTheNetworkAtTheStart) {
    SimulatedReachability net;
    EXPECT_EQ(net.pollProbe(), ProbeResult::Unreachable) << "no probe started";
    net.startProbe("http://example.test/");
    EXPECT_EQ(net.pollProbe(), ProbeResult::Reachable);

    net.setNetwork(false);
    EXPECT_FALSE(net.isNetworkAvailable());
    EXPECT_EQ(net.pollProbe(), ProbeResult::Reachable) << "an answer given stays given";
    net.startProbe("http://example.test/");
    EXPECT_EQ(net.pollProbe(), ProbeResult::Unreachable);

    net.setNetwork(true);
    // Pending as the online outcome stands for a network that is up but gives no answer yet.
    net.setOnlineOutcome(ProbeResult::Pending);
    net.startProbe("http://example.test/");
    EXPECT_EQ(net.pollProbe(), ProbeResult::Pending);
    // Three starts are counted; polls add nothing, not even the one made before the first start.
    EXPECT_EQ(net.probeCount(), 3);
}

TEST(HttpUrl, AcceptsPlainHttpAddresses) {
    struct Case {
        const char* text;
        const char* host;
        int port;
        const char* target;
        const char* hostHeader;
    };
    // The scheme matches in any case, while the host keeps its own. A missing port becomes 80 and
    // stays out of the host header, a fragment is dropped, and a query without a path gains a
    // slash, so "?q" gives "/?q". IPv6 brackets are taken off for the host and put back in the
    // header.
    const Case cases[] = {
        {"http://example.test", "example.test", 80, "/", "example.test"},
        {"HTTP://Example.test:8080/a/b?c=d#frag", "Example.test", 8080, "/a/b?c=d", "Example.test:8080"},
        {"http://127.0.0.1:65535?q", "127.0.0.1", 65535, "/?q", "127.0.0.1:65535"},
        {"http://[::1]:81/x", "::1", 81, "/x", "[::1]:81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = HttpUrl::parse(c.text);
        // The checks below dereference the result, so a refused address has to end the test here.
        ASSERT_TRUE(url);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->hostHeader(), c.hostHeader);
    }
}

TEST(HttpUrl, RefusesAnythingElse) {
    // Ports 0 and 65536 lie just outside the range at either end. A line break in the target would
    // end the request line early and begin a header of its own, so it is refused along with spaces
    // and bytes beyond ASCII.
    const char* cases[] = {
        "https://example.test/",          // no TLS
        "ftp://example.test/",
        "example.test/",
        "http://",
        "http://:80/",
        "http://user@example.test/",      // no credentials in a probe
        "http://example.test:0/",
        "http://example.test:65536/",
        "http://example.test:/",
        "http://example.test:8o/",
        "http://exa mple.test/",
        "http://example.test/a b",
        "http://example.test/\r\nX-Injected: 1",
        "http://example.test/caf\xc3\xa9",
        "http://[::1/",
        "http://[example]/",
        "http://exa_mple.test/",
    };
    for (const char* text : cases) EXPECT_FALSE(HttpUrl::parse(text)) << text;
}

TEST(HttpReachability, StatusDecidesTheAnswer) {
    struct Case {
        const char* reply;
        ProbeResult expected;
    };
    // "2000" starts like a good status, so reading just three digits would wrongly pass it. A
    // redirect counts as an answer in itself.
    const Case cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", ProbeResult::Reachable},
        {"HTTP/1.1 204 No Content\r\n\r\n", ProbeResult::Reachable},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", ProbeResult::Reachable},
        {"HTTP/1.1 404 Not Found\r\n\r\n", ProbeResult::Unreachable},
        {"HTTP/1.1 500 Internal Server Error\r\n\r\n", ProbeResult::Unreachable},
        {"HTTP/1.1 2000 OK\r\n\r\n", ProbeResult::Unreachable},
        {"hello\r\n", ProbeResult::Unreachable},
        {"", ProbeResult::Unreachable},  // closed without a word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        TestHttpServer server(c.reply);
        ASSERT_NE(server.port(), 0);
        // Declared after the server, so the probe is destroyed first. Its 2 s limit is well under
        // awaitAnswer's 10 s, so a timed-out probe reports Unreachable before the polling gives
        // up.
        HttpReachability reachability(2s);
        reachability.startProbe(server.url("/generate_204"));
        EXPECT_EQ(awaitAnswer(reachability), c.expected);
    }
}

TEST(HttpReachability, SendsAPlainGetForTheAddressTarget) {
    TestHttpServer server("HTTP/1.0 200 OK\r\n\r\n");
    HttpReachability reachability(2s);
    reachability.startProbe(server.url("/probe?x=1"));
    ASSERT_EQ(awaitAnswer(reachability), ProbeResult::Reachable);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with("GET /probe?x=1 HTTP/1.0\r\n")) << requests[0];
    // The line breaks on both sides make this match one whole header line, with the port in it
    // because it is not 80.
    EXPECT_NE(requests[0].find("\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n"), std::string::npos)
        << requests[0];
}

TEST(HttpReachability, ServerThatNeverAnswersIsUnreachableAfterTheTimeOut) {
    TestHttpServer server("", TestHttpServer::Mode::Silent);
    // Long enough for the first poll to come before the limit, short enough not to slow the run.
    HttpReachability reachability(300ms);
    reachability.startProbe(server.url("/"));
    EXPECT_EQ(reachability.pollProbe(), ProbeResult::Pending) << "the probe must not run inside the call";
    EXPECT_EQ(awaitAnswer(reachability), ProbeResult::Unreachable);
}

TEST(HttpReachability, RefusedConnectionIsUnreachable) {
    HttpReachability reachability(2s);
    reachability.startProbe("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
    EXPECT_EQ(awaitAnswer(reachability), ProbeResult::Unreachable);
}

TEST(HttpReachability, BadAddressIsUnreachableWithoutAsking) {
    HttpReachability reachability(2s);
    EXPECT_EQ(reachability.pollProbe(), ProbeResult::Unreachable) << "no probe started";
    reachability.startProbe("http://127.0.0.1/\r\nHost: elsewhere");
    // One poll without waiting is enough: the address is refused at the start, so there is nothing
    // to wait for.
    EXPECT_EQ(reachability.pollProbe(), ProbeResult::Unreachable);
}

TEST(HttpReachability, NewProbeReplacesOneStillWaiting) {
    TestHttpServer silent("", TestHttpServer::Mode::Silent);
    TestHttpServer answering("HTTP/1.0 200 OK\r\n\r\n");
    // The limit is longer than awaitAnswer's 10 s, so if the second probe had to wait for the
    // silent one, the result would still be Pending and the test would fail.
    HttpReachability reachability(30s);
    reachability.startProbe(silent.url("/"));
    reachability.startProbe(answering.url("/"));
    EXPECT_EQ(awaitAnswer(reachability), ProbeResult::Reachable);
    // Leaving the scope cancels the silent probe: the destructor must not
    // sit out its 30 seconds.
}

}  // namespace
}  // namespace bc
