#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

/// An http or https address.
struct Url {
    bool secure = false;
    std::string origin;  ///< "https://example.org:8443"
    std::string host;    ///< "example.org"; an IPv6 address keeps its brackets
    std::string path;    ///< From the first "/" on, the query included

    /// Nothing for another scheme, a user name in the address, or blanks and control characters.
    static std::optional<Url> Parse(std::string_view text);

    [[nodiscard]] bool IsLoopback() const;
};

}  // namespace quorvane
