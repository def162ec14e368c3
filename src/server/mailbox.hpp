#pragma once

#include <string>
#include <vector>

#include "server/storage/mails.hpp"
#include "server/world.hpp"

namespace quorvane::server {

struct Session;

/// The mails that a client may be shown now. The client filters its list again by its own clock and names a mail by its
/// position, so mails about to expire or appear are left out: its list then equals ours.
std::vector<StoredMail> VisibleMails(const World& world, std::string_view accountId);

/// The "MailBox" text of the session's account. Notes in the session which mails it lists.
std::string ServeMailbox(const World& world, Session& session);

}  // namespace quorvane::server
