#pragma once

#include <string>

#include "server/world.hpp"

namespace quorvane::server {

struct Session;

/// The "MailBox" text of the session's account. Notes in the session which mails it lists.
std::string ServeMailbox(const World& world, Session& session);

}  // namespace quorvane::server
