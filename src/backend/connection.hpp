#pragma once

#include <memory>

#include "protocol/backend_client.hpp"

/// The game's one line to its back end.
namespace quorvane::Connection {

/// Answers are delivered at the start of each frame from now on, until the game shuts down.
void Open(std::shared_ptr<Transport> transport);

/// For what is no server function: leaderboards, another player's records, `IsReachable`. Throws before `Open`.
BackendClient& Client();

}  // namespace quorvane::Connection
