#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Reachability.h"

namespace bc {

// The real probe: a plain HTTP/1.0 GET of an http:// address (see HttpUrl)
// on a thread of its own. A 2xx or 3xx status is Reachable; any other
// status, a refused or broken connection, a bad address or no status line
// within the time-out is Unreachable. No TLS, no redirects followed.
//
// The time-out covers the whole probe (name lookup, connect, answer). A
// caller with its own deadline for "no answer" should keep it shorter than
// the time-out, or it will only ever see Unreachable.
//
// All calls are for one thread (the main one); only the probe's own work
// runs in the background, and nothing here waits for it except the
// destructor, which cancels running probes and joins their threads.
class HttpReachability final : public Reachability {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{40000};

    explicit HttpReachability(std::chrono::milliseconds timeout = kDefaultTimeout) : timeout_(timeout) {}
    ~HttpReachability() override;
    HttpReachability(const HttpReachability&) = delete;
    HttpReachability& operator=(const HttpReachability&) = delete;

    // True when any interface other than loopback is up with an address.
    bool isNetworkAvailable() const override;
    void startProbe(const std::string& address) override;
    ProbeResult pollProbe() override;

private:
    struct Probe;
    struct Worker {
        std::thread thread;
        std::shared_ptr<Probe> probe;
    };

    void joinFinished();

    std::chrono::milliseconds timeout_;
    std::shared_ptr<Probe> current_;
    std::vector<Worker> workers_;
};

}  // namespace bc
