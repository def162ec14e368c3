#pragma once

#include <optional>
#include <string_view>

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;

/// Named moments of the whole server, such as the start of the week whose rankings are open.
namespace Marks {

std::optional<Instant> Get(Database& database, std::string_view name);
void Set(Database& database, std::string_view name, Instant time);

}  // namespace Marks
}  // namespace quorvane::server
