/*
 * Splits an address into scheme, host, origin and path by searching the text without resolving any
 * name, and recognises hosts of this machine by their spelling alone.
 */
#include "platform/url.hpp"

#include <algorithm>

#include <arpa/inet.h>

namespace quorvane {

std::optional<Url> Url::Parse(std::string_view text) {
    const bool secure = text.starts_with("https://");
    const bool printable = std::ranges::all_of(text, [](unsigned char letter) { return letter > ' '; });
    if (!printable || (!secure && !text.starts_with("http://"))) {
        return std::nullopt;
    }
    const std::size_t start = text.find("//") + 2;
    const std::size_t end = std::min(text.find_first_of("/?#", start), text.size());
    const std::string_view authority = text.substr(start, end - start);
    // A port is cut off at the colon, but a bracketed IPv6 address is kept up to its "]". Without
    // that bracket, npos + 1 wraps to 0 and the empty host is refused below.
    const std::string_view host =
        authority.substr(0, authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':'));
    if (host.empty() || authority.find_first_of("@\\") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string path{text.substr(end)};
    return Url{secure, std::string{text.substr(0, end)}, std::string{host}, path.starts_with('/') ? path : "/" + path};
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace quorvane
