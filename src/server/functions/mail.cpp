#include <algorithm>

#include "server/function.hpp"
#include "server/storage/mails.hpp"

namespace quorvane::server {
namespace {

/// Only the mails that the player has been shown count as seen.
Answer CheckAllMails(Call& call) {
    for (const std::int64_t id : call.session.servedMails) {
        Mails::MarkSeen(call.database, id);
    }
    return Done();
}
SERVER_FUNCTION(CheckAllMails);

/// Removes the mail that the parameter names by its position in the list last served to this session.
StoredMail TakeMail(Call& call, StoredMail::Kind kind) {
    const auto number = static_cast<std::size_t>(call.parameter.TryInteger().value_or(-1));
    Require(number < call.session.servedMails.size());
    const std::vector<StoredMail> mails = Mails::Of(call.database, call.player.Id(), call.now);
    const auto mail = std::ranges::find(mails, call.session.servedMails[number], &StoredMail::id);
    Require(mail != mails.end() && mail->kind == kind);
    Mails::Remove(call.database, mail->id);
    return *mail;
}

/// A gift that does not fit stays in the mailbox.
Answer ClaimAmount(Call& call, StoredMail::Kind kind) {
    const StoredMail mail = TakeMail(call, kind);
    call.player.GrantWhole(mail.code, mail.amount);
    return Done();
}

Answer GetCrystalMailBox(Call& call) {
    return ClaimAmount(call, StoredMail::Kind::Crystal);
}
SERVER_FUNCTION(GetCrystalMailBox);

Answer GetGoldMailBox(Call& call) {
    return ClaimAmount(call, StoredMail::Kind::Gold);
}
SERVER_FUNCTION(GetGoldMailBox);

Answer GetItemMailBox(Call& call) {
    return ClaimAmount(call, StoredMail::Kind::Item);
}
SERVER_FUNCTION(GetItemMailBox);

Answer GetEquipmentMailBox(Call& call) {
    const StoredMail mail = TakeMail(call, StoredMail::Kind::Equipment);
    Require(call.player.EquipmentRoom() > 0, Reason::CantUseMore);
    call.player.AddEquipment(mail.code);
    return Done();
}
SERVER_FUNCTION(GetEquipmentMailBox);

}  // namespace
}  // namespace quorvane::server
