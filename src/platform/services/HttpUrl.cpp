/*
 * Takes an address apart from the outside in: the scheme is removed, the fragment cut, and the
 * rest split at the first slash or question mark into authority and target. Each piece is checked
 * against its allowed characters before it is stored, and one bad piece rejects the whole address.
 * hostHeader() puts host and port together again for the request.
 */
#include "platform/services/HttpUrl.h"

#include <algorithm>
#include <cctype>

namespace bc {

namespace {
constexpr std::string_view kScheme = "http://";
constexpr std::size_t kMaxHostLength = 253;

bool startsWithScheme(std::string_view text) {
    if (text.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != kScheme[i]) return false;
    return true;
}

bool isHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool isIpv6Char(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// Spaces, control characters and line breaks fail, and so do bytes above ASCII, whether char is
// signed or not.
bool isTargetChar(char c) { return c > 0x20 && c < 0x7f; }

std::optional<std::uint16_t> parsePort(std::string_view digits) {
    // Five digits give at most 99999, so value cannot overflow before the range check; "00080" is
    // still 80.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Splits "host[:port]" or "[v6][:port]" into url.host and url.port.
bool parseAuthority(std::string_view authority, HttpUrl& url) {
    std::string_view host = authority;
    std::string_view rest;
    if (authority.starts_with('[')) {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), isIpv6Char)) return false;
        // A colon is required because isIpv6() recognises a literal by it, and hostHeader()
        // restores the brackets on that basis.
        if (host.find(':') == std::string_view::npos) return false;
    } else {
        std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            // The colon stays in rest, so "host:" reaches parsePort() with no digits and is
            // refused, while "host" alone keeps port 80.
            rest = authority.substr(colon);
        }
        if (host.empty() || host.size() > kMaxHostLength) return false;
        if (!std::all_of(host.begin(), host.end(), isHostChar)) return false;
    }
    if (!rest.empty()) {
        if (!rest.starts_with(':')) return false;
        auto port = parsePort(rest.substr(1));
        if (!port) return false;
        url.port = *port;
    }
    url.host = std::string(host);
    return true;
}
}  // namespace

std::optional<HttpUrl> HttpUrl::parse(std::string_view text) {
    if (!startsWithScheme(text)) return std::nullopt;
    text.remove_prefix(kScheme.size());
    // Cut first, so that a slash or '@' inside the fragment plays no part in the split.
    text = text.substr(0, text.find('#'));
    std::size_t end = text.find_first_of("/?");
    std::string_view authority = text.substr(0, end);
    std::string_view target = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    HttpUrl url;
    if (!parseAuthority(authority, url)) return std::nullopt;
    if (!std::all_of(target.begin(), target.end(), isTargetChar)) return std::nullopt;
    // "host?q=1" gets the target "/?q=1", and "host" alone gets "/".
    url.target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
    return url;
}

std::string HttpUrl::hostHeader() const {
    std::string header = isIpv6() ? "[" + host + "]" : host;
    if (port != 80) header += ":" + std::to_string(port);
    return header;
}

}  // namespace bc
