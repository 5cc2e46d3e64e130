/*
 * Reads from the system whether a network interface is up, and asks an address for a reply on a
 * background thread. startProbe() gives that thread a shared Probe and a deadline; the thread
 * resolves the host, tries its addresses in turn by connecting, sending and reading, and leaves
 * the verdict in the Probe for pollProbe(). Sockets are non-blocking and waits on them are cut
 * into slices, so a cancel is noticed between slices. Replaced probes wind down by themselves and
 * are joined on later calls.
 */
#include "platform/services/HttpReachability.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/services/HttpUrl.h"

namespace bc {

// What the main thread and a probe's thread share.
struct HttpReachability::Probe {
    // Pending until a verdict is stored, by the probe's thread or, for a bad address, by
    // startProbe().
    std::atomic<ProbeResult> result{ProbeResult::Pending};
    std::atomic<bool> cancelled{false};
    // Set as the thread's last step, after result, so whoever sees it can join without waiting on
    // the network.
    std::atomic<bool> finished{false};
};

namespace {
using Clock = std::chrono::steady_clock;

// A cancelled probe must notice soon, since the destructor waits for it.
constexpr std::chrono::milliseconds kWaitSlice{50};
// The status line is all we read; a server sending more is cut off here.
constexpr std::size_t kMaxHeadBytes = 4096;

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice, and by then its number could belong to another
    // socket.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits until fd is ready for events, in slices so that a cancel is seen.
bool waitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    while (!cancelled.load()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{fd, events, 0};
        // With 120 ms left this polls for 51, with 7 ms left for 8; the extra one covers the
        // fraction that duration_cast cut off.
        int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, kWaitSlice).count()) + 1);
        // Errors and hang-ups also count as ready; the caller's next socket call finds out which
        // it was.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool connectWithin(int fd, const addrinfo& address, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return true;
    // A non-blocking connect normally reports EINPROGRESS and goes on in the background; any other
    // error is final.
    if (errno != EINPROGRESS) return false;
    if (!waitFor(fd, POLLOUT, deadline, cancelled)) return false;
    // Writable only means the attempt has ended. SO_ERROR tells how: 0 for connected, otherwise
    // the reason it failed.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool sendAll(int fd, std::string_view data, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a connection closed by the peer into an error here instead of a
        // SIGPIPE that would end the process. A short send is normal, so the loop drops what went
        // out and sends the rest.
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            data.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline, cancelled)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Reads until the status line is complete, the peer closes, or time runs out.
std::string readStatusLine(int fd, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    std::string head;
    char buffer[512];
    // The size is checked before each read, so head can pass the limit by less than one buffer.
    while (head.find('\n') == std::string::npos && head.size() < kMaxHeadBytes) {
        if (!waitFor(fd, POLLIN, deadline, cancelled)) return {};
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        // A peer that closes without a newline still gets its text judged: a bare "HTTP/1.1 204"
        // counts.
        if (got == 0) break;
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return {};
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return head.substr(0, head.find('\n'));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "HTTP/1.1 204 No Content" gives 204; anything else is no status.
std::optional<int> statusOf(std::string_view line) {
    if (!line.starts_with("HTTP/")) return std::nullopt;
    line.remove_prefix(5);
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::string_view version = line.substr(0, space);
    std::string_view code = line.substr(space + 1, 3);
    // The version must be at least three characters with a digit at both ends: "1.1" passes, "2"
    // does not.
    if (version.size() < 3 || !isDigit(version.front()) || !isDigit(version.back())) return std::nullopt;
    if (code.size() != 3 || !isDigit(code[0]) || !isDigit(code[1]) || !isDigit(code[2])) return std::nullopt;
    // The three-digit check above guarantees that space + 4 is within the line, so substr cannot
    // throw. The next character must end the number: "204" followed by a carriage return passes,
    // "2045" does not.
    std::string_view after = line.substr(space + 4);
    if (!after.empty() && after.front() != ' ' && after.front() != '\r') return std::nullopt;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

std::string requestFor(const HttpUrl& url) {
    return "GET " + url.target + " HTTP/1.0\r\nHost: " + url.hostHeader() +
           "\r\nUser-Agent: Brindlecove\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

// Asks one resolved address; the status code, or nothing.
std::optional<int> askAddress(const addrinfo& address, const std::string& request, Clock::time_point deadline,
                              const std::atomic<bool>& cancelled) {
    // SOCK_NONBLOCK lets waitFor() govern the waiting; SOCK_CLOEXEC keeps the descriptor out of
    // programs the process may start.
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
    if (socket.fd() < 0) return std::nullopt;
    if (!connectWithin(socket.fd(), address, deadline, cancelled)) return std::nullopt;
    if (!sendAll(socket.fd(), request, deadline, cancelled)) return std::nullopt;
    return statusOf(readStatusLine(socket.fd(), deadline, cancelled));
}

ProbeResult probeHttp(const HttpUrl& url, Clock::time_point deadline, const std::atomic<bool>& cancelled) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is already digits, so no service name needs looking up.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string port = std::to_string(url.port);
    if (::getaddrinfo(url.host.c_str(), port.c_str(), &hints, &found) != 0) return ProbeResult::Unreachable;
    std::string request = requestFor(url);
    // Stays empty while addresses fail, which moves the loop on; even a 404 fills it and ends the
    // loop. All addresses share the one deadline.
    std::optional<int> status;
    // The first address that gives a status line decides.
    for (addrinfo* address = found; address && !status && Clock::now() < deadline; address = address->ai_next)
        status = askAddress(*address, request, deadline, cancelled);
    ::freeaddrinfo(found);
    bool success = status && *status >= 200 && *status < 400;
    return success ? ProbeResult::Reachable : ProbeResult::Unreachable;
}
}  // namespace

HttpReachability::~HttpReachability() {
    // All probes are cancelled before the first join, so they wind down together rather than one
    // after another.
    for (Worker& worker : workers_) worker.probe->cancelled = true;
    for (Worker& worker : workers_) worker.thread.join();
}

bool HttpReachability::isNetworkAvailable() const {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return false;
    bool available = false;
    for (ifaddrs* entry = interfaces; entry && !available; entry = entry->ifa_next) {
        // An interface may be listed without an address, and then there is no family to read.
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        available = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                    !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(interfaces);
    return available;
}

void HttpReachability::startProbe(const std::string& address) {
    joinFinished();
    // The old thread keeps its own Probe, so a late verdict lands where pollProbe() no longer
    // looks.
    if (current_) current_->cancelled = true;
    current_ = std::make_shared<Probe>();
    std::optional<HttpUrl> url = HttpUrl::parse(address);
    if (!url) {
        // No thread is started, and the next poll already sees the verdict.
        current_->result = ProbeResult::Unreachable;
        return;
    }
    Clock::time_point deadline = Clock::now() + timeout_;
    // The thread captures this copy and not the object, because current_ may be replaced while it
    // runs.
    std::shared_ptr<Probe> probe = current_;
    std::thread thread([probe, url = *url, deadline] {
        probe->result = probeHttp(url, deadline, probe->cancelled);
        probe->finished = true;
    });
    workers_.push_back({std::move(thread), std::move(probe)});
}

ProbeResult HttpReachability::pollProbe() {
    joinFinished();
    // current_ outlives the joined worker, so repeated polls keep giving the same verdict.
    return current_ ? current_->result.load() : ProbeResult::Unreachable;
}

void HttpReachability::joinFinished() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.probe->finished) return false;
        // The join must come before the erase, since destroying a joinable std::thread terminates
        // the program.
        worker.thread.join();  // its work is done: this returns at once
        return true;
    });
}

}  // namespace bc
