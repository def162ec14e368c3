#pragma once

#include "server/calendar.hpp"

namespace quorvane::server {

class Database;
class RecentRecords;
struct Content;
struct Settings;

/// What one request works on. Its time stands still, so that no call straddles a day's change.
struct World {
    Database& database;
    const Content& content;
    const Settings& settings;
    Instant now;
    /// Where players note the records that they read and write. Null notes nothing.
    RecentRecords* recentRecords = nullptr;
};

}  // namespace quorvane::server
