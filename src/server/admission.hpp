#pragma once

#include <string_view>

#include "server/answer.hpp"
#include "server/settings.hpp"

namespace quorvane::server {

/// Refuses a client of the wrong version, and everyone during maintenance, with the line that makes the game say so.
inline void RequireOpenTo(const Settings& settings, std::string_view version) {
    Require(settings.AcceptsVersion(version), "versionCode is different");
    Require(!settings.maintenance, "accessDeny");
}

}  // namespace quorvane::server
