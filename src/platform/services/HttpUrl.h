#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bc {

// A plain-http address, http://host[:port][/path][?query], checked before
// anything is sent: a host of letters, digits, '-' and '.' (or an IPv6
// literal in brackets), a port 1 to 65535, and a target of visible ASCII
// only, so no text from the address can break the request's lines. No
// user name, no other scheme; a fragment is dropped.
struct HttpUrl {
    std::string host;    // without brackets for IPv6
    std::uint16_t port = 80;
    std::string target;  // path and query, always starting with '/'

    static std::optional<HttpUrl> parse(std::string_view text);

    // The Host header's value: the host, bracketed for IPv6, with the port
    // unless it is 80.
    std::string hostHeader() const;
    bool isIpv6() const { return host.find(':') != std::string::npos; }
};

}  // namespace bc
