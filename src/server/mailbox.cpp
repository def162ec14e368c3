#include "server/mailbox.hpp"

#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"
#include "data/mail.hpp"
#include "server/storage/mails.hpp"
#include "server/storage/sessions.hpp"

namespace quorvane::server {
namespace {

/// Covers the answer's way to the client and a clock that is a little off.
constexpr std::chrono::minutes ClockMargin{2};

Mail ClientForm(const StoredMail& stored) {
    Mail mail{.time = stored.sent, .check = stored.seen};
    if (stored.expires != Instant::max()) {
        mail.expireTime = stored.expires;
    }
    if (!stored.IsNotice()) {
        mail.description = stored.text;
    }
    switch (stored.kind) {
        case StoredMail::Kind::Crystal:
            mail.crystal = stored.amount;
            break;
        case StoredMail::Kind::Gold:
            mail.gold = stored.amount;
            break;
        case StoredMail::Kind::Item:
            mail.itemCode = stored.code;
            break;
        case StoredMail::Kind::Equipment:
            mail.equipmentCode = stored.code;
            break;
        case StoredMail::Kind::ArenaLose:
            mail.arenaLose = stored.text;
            break;
        case StoredMail::Kind::ArenaWin:
            mail.arenaWin = stored.text;
            break;
    }
    return mail;
}

/// The mails that a client may be shown now. The client filters its list again by its own clock and names a mail by its
/// position, so mails about to expire or appear are left out: its list then equals ours.
std::vector<StoredMail> VisibleMails(const World& world, std::string_view accountId) {
    std::vector<StoredMail> mails = Mails::Of(world.database, accountId, world.now);
    std::erase_if(mails, [&](const StoredMail& stored) {
        const Mail mail = ClientForm(stored);
        return !mail.IsVisible(world.now - ClockMargin) || !mail.IsVisible(world.now + ClockMargin);
    });
    return mails;
}

}  // namespace

std::string ServeMailbox(const World& world, Session& session) {
    std::vector<Mail> mails;
    session.servedMails.clear();
    for (const StoredMail& stored : VisibleMails(world, session.accountId)) {
        mails.push_back(ClientForm(stored));
        session.servedMails.push_back(stored.id);
    }
    return ToJsonText(mails);
}

}  // namespace quorvane::server
