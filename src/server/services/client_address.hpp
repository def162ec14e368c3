#pragma once

#include <string>
#include <string_view>

#include "server/settings.hpp"

namespace quorvane::server {

/// The address that the limits of one player go by. `peer` is the socket's address and `forwarded` the request's
/// X-Forwarded-For header, or empty. Only a trusted proxy may name another client; of the addresses that it lists,
/// the last that is not itself a trusted proxy counts, since those before it could have been written by anyone.
std::string ClientAddress(std::string_view peer, std::string_view forwarded, const Settings& settings);

/// Whether `text` is an address, or a range of them such as 10.0.0.0/8 or fd00::/8.
bool IsAddressRange(std::string_view text);

/// What the per-address limits and the host's connection caps count by: an IPv4 address whole, an IPv6 one by its
/// /64, which one machine usually holds whole. Anything else is taken as it is.
std::string LimitKey(std::string_view address);

}  // namespace quorvane::server
