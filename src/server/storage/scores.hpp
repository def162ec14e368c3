#pragma once

#include <optional>
#include <string_view>

#include "protocol/messages.hpp"

namespace quorvane::server {

class Database;

/// The leaderboards, by name.
namespace Scores {

void Set(Database& database, std::string_view board, std::string_view accountId, int value);
/// Takes every person off the board; the computer-run accounts stay.
void RemoveHumans(Database& database, std::string_view board);

/// At most `count` entries from position `start` on.
Leaderboard Range(Database& database, std::string_view board, int start, int count);
std::optional<int> PositionOf(Database& database, std::string_view board, std::string_view accountId);
/// The position that a newcomer with this value would take.
int PositionFor(Database& database, std::string_view board, int value);
int Size(Database& database, std::string_view board);

}  // namespace Scores
}  // namespace quorvane::server
