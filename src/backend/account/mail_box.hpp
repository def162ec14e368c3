#pragma once

#include <vector>

#include "data/mail.hpp"

/// The mailbox window. Scene files open it with "MailBox.OnClick".
namespace quorvane::MailBox {

/// As last loaded. A mail's position is its number.
const std::vector<Mail>& Mails();
void SetMails(std::vector<Mail> loaded);
bool HasUnseenMail();

}  // namespace quorvane::MailBox
