/*
 * Finds the address a request comes from and the key it is counted under. Text is parsed into one
 * 16-byte form, compared there with the trusted ranges, and formatted back, so that different
 * spellings of an address end as the same text. `ClientAddress` starts at the socket's peer and
 * steps back through the forwarded list for as long as the current hop is trusted.
 */
#include "server/services/client_address.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ranges>
#include <vector>

#include <arpa/inet.h>

#include "data/strings.hpp"

namespace quorvane::server {
namespace {

constexpr std::size_t Ipv6Bytes = 16;
constexpr std::size_t Ipv4Offset = 12;
constexpr int Ipv6PrefixBits = 64;
constexpr int BitsPerByte = 8;

/// An address as 16 bytes, IPv4 mapped into IPv6, so that both forms of one address compare equal.
using Bytes = std::array<unsigned char, Ipv6Bytes>;

std::optional<Bytes> Parse(std::string_view text) {
    // `inet_pton` needs a terminated string, which a view does not promise.
    const std::string address(Trim(text));
    Bytes bytes{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
        return bytes;
    }
    if (inet_pton(AF_INET, address.c_str(), bytes.data() + Ipv4Offset) == 1) {
        bytes[Ipv4Offset - 1] = bytes[Ipv4Offset - 2] = 0xFF;
        return bytes;
    }
    return std::nullopt;
}

bool IsMappedIpv4(const Bytes& bytes) {
    return std::all_of(bytes.begin(), bytes.begin() + Ipv4Offset - 2, [](unsigned char byte) { return byte == 0; }) &&
           bytes[Ipv4Offset - 1] == 0xFF && bytes[Ipv4Offset - 2] == 0xFF;
}

std::string Format(const Bytes& bytes) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (IsMappedIpv4(bytes)) {
        inet_ntop(AF_INET, bytes.data() + Ipv4Offset, text.data(), text.size());
    } else {
        inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
    }
    return text.data();
}

struct Range {
    Bytes start;
    // Counted from the start of the 16 bytes, so an IPv4 range includes the 96 bits in front of
    // it; 0 matches every address.
    int bits = 0;
};

/// An address, or "address/bits" with no more bits than the address has.
std::optional<Range> ParseRange(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::optional<Bytes> start = Parse(text.substr(0, slash));
    if (!start) {
        return std::nullopt;
    }
    // A range written as IPv4 counts its bits from the start of the IPv4 part.
    const bool writtenAsIpv4 = text.substr(0, slash).find(':') == std::string_view::npos;
    const int skipped = writtenAsIpv4 ? static_cast<int>(Ipv4Offset) * BitsPerByte : 0;
    const int most = static_cast<int>(Ipv6Bytes) * BitsPerByte - skipped;
    // Stays at the full length when there is no slash, so a plain address is a range of one.
    int given = most;
    if (slash != std::string_view::npos) {
        const std::string_view count = Trim(text.substr(slash + 1));
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), given);
        // The whole count must be a number: "8x" stops early and an empty count is an error.
        if (error != std::errc{} || end != count.data() + count.size() || given < 0 || given > most) {
            return std::nullopt;
        }
    }
    return Range{.start = *start, .bits = skipped + given};
}

/// Whether `address` lies in `range`.
bool InRange(const Bytes& address, const Range& range) {
    int bits = range.bits;
    for (std::size_t byte = 0; byte < Ipv6Bytes && bits > 0; ++byte, bits -= BitsPerByte) {
        const auto mask = static_cast<unsigned char>(bits >= BitsPerByte ? 0xFF : 0xFF << (BitsPerByte - bits));
        if ((address.at(byte) & mask) != (range.start.at(byte) & mask)) {
            return false;
        }
    }
    return true;
}

bool IsTrusted(const Bytes& address, const Settings& settings) {
    return std::ranges::any_of(settings.trustedProxies, [&](const std::string& text) {
        const std::optional<Range> range = ParseRange(text);
        // An entry that does not parse matches nothing.
        return range && InRange(address, *range);
    });
}

}  // namespace

std::string ClientAddress(std::string_view peer, std::string_view forwarded, const Settings& settings) {
    std::optional<Bytes> hop = Parse(peer);
    if (!hop) {
        return std::string(peer);
    }
    const std::vector<std::string> listed = Split(forwarded, ",");
    for (const std::string& part : std::views::reverse(listed)) {
        if (!IsTrusted(*hop, settings)) {
            break;
        }
        const std::optional<Bytes> before = Parse(part);
        if (!before) {
            // A proxy that forwards something else is the last one that can be believed.
            break;
        }
        hop = before;
    }
    return Format(*hop);
}

bool IsAddressRange(std::string_view text) {
    // Uses the same parser as `IsTrusted`, so a text accepted here can also match there.
    return ParseRange(Trim(text)).has_value();
}

std::string LimitKey(std::string_view address) {
    // A link-local address names its interface after a '%', which says nothing of the machine.
    std::optional<Bytes> bytes = Parse(address.substr(0, address.find('%')));
    if (!bytes) {
        return std::string(address);
    }
    if (!IsMappedIpv4(*bytes)) {
        // Clears the last 8 bytes, so that all addresses of one network share a key: fd00::5
        // becomes fd00::/64.
        std::fill(bytes->begin() + Ipv6PrefixBits / BitsPerByte, bytes->end(), 0);
        return Format(*bytes) + "/64";
    }
    return Format(*bytes);
}

}  // namespace quorvane::server
