#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bc::test {

// A one-thread HTTP server on 127.0.0.1 at a port the system picks. Each
// connection gets `reply` written back once the request's head has arrived
// and is then closed; with Silent it is accepted, read and held open with no
// answer until the server is destroyed. It serves at most kMaxConnections
// and stops when destroyed.
class TestHttpServer {
public:
    enum class Mode { Reply, Silent };
    static constexpr int kMaxConnections = 16;

    explicit TestHttpServer(std::string reply, Mode mode = Mode::Reply) : reply_(std::move(reply)), mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        bool ready = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 8) == 0 &&
                     ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        port_ = ready ? ntohs(address.sin_port) : 0;
        if (ready) thread_ = std::thread([this] { serve(); });
    }

    ~TestHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int fd : held_) ::close(fd);
        if (listener_ >= 0) ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The heads of the requests received so far, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    bool waitReadable(int fd) {
        pollfd entry{fd, POLLIN, 0};
        while (!stop_)
            if (::poll(&entry, 1, 20) > 0) return true;
        return false;
    }

    void serve() {
        for (int served = 0; served < kMaxConnections && waitReadable(listener_); ++served) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string head = readHead(client);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
            }
            if (mode_ == Mode::Silent) {
                held_.push_back(client);
                continue;
            }
            ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::string readHead(int client) {
        std::string head;
        char buffer[512];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 8192 && waitReadable(client)) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        return head;
    }

    std::string reply_;
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;  // only touched by the server thread until it is joined
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace bc::test
