#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/requests.hpp"

/// The calls that the game keeps until the back end has answered them, such as a battle's claim: each is written to
/// the profile before it is sent, and sent again under its request id, in this run or the next, until an answer
/// comes. See docs/backend.md.
namespace quorvane::KeptCalls {

struct Kept {
    /// The account that made it; another account's sign-in leaves it for that account's next.
    std::string accountId;
    request::ExecuteFunction request;
};

/// Gives the call a request id of its own and stores it, before it goes out. Throws when the profile cannot be written.
request::ExecuteFunction Keep(const std::string& accountId, request::ExecuteFunction request);
/// Once it has been answered.
void Forget(std::int64_t requestId);
/// In the order in which they were made. A damaged file is set aside and counts as none.
std::vector<Kept> Stored();

}  // namespace quorvane::KeptCalls
