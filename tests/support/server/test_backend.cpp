/*
 * Sets up players for server tests and reads their stored state back. The functions reach accounts
 * through the callbacks of WithPlayer and WithWorld, and carry results out in locals captured by
 * reference, so they count on the callback having run by the time the call returns. Taking a
 * snapshot before and after a call and comparing the two texts shows whether the call changed what
 * the queries cover.
 */
#include "support/server/test_backend.hpp"

#include <fmt/format.h>

#include "data/growth.hpp"
#include "platform/files.hpp"

namespace quorvane::server {

const std::shared_ptr<const Content>& SharedContent() {
    // The first call loads the tables and later calls share that object; should loading throw, the
    // next call tries again.
    static const auto Shared = std::make_shared<const Content>(Content::Load(AssetFolder()));
    return Shared;
}

Backend::Options TestOptions() {
    return {.content = SharedContent(), .settings = {.standInPurchases = true}, .computerAccounts = 0};
}

std::string CreatePlayer(Backend& backend, std::string_view deviceId, const std::string& name,
                         const std::function<void(Player&)>& prepare) {
    std::string id = backend.AccountOfDevice(deviceId);
    backend.WithWorld([&](const World& world) { Accounts::TrySetDisplayName(world.database, id, name); });
    backend.WithPlayer(id, [&](Player& player) {
        player.Create(name);
        player.AddCharacter(name, Character::Race::Human, Skill::Class::Warrior);
        if (prepare) {
            prepare(player);
        }
    });
    return id;
}

PlayerData StoredPlayer(Backend& backend, std::string_view accountId) {
    PlayerData data;
    backend.WithPlayer(accountId, [&](Player& player) { data = player.Data(); });
    return data;
}

std::vector<StoredMail> StoredMails(Backend& backend, std::string_view accountId) {
    std::vector<StoredMail> mails;
    backend.WithWorld([&](const World& world) { mails = Mails::Of(world.database, accountId, world.now); });
    return mails;
}

std::string Snapshot(Backend& backend) {
    std::string text;
    backend.WithWorld([&](const World& world) {
        // The final ORDER BY sorts the whole union, not just the logs, so equal contents give
        // equal text whatever order the tables return their rows in.
        for (const Database::Row& row :
             world.database.Run("SELECT json_array(id, display_name, email, device_hash) FROM accounts"
                                " UNION ALL SELECT account_id || ' ' || key || ' ' || value FROM records"
                                " UNION ALL SELECT json_array(id, account_id, code, amount, seen) FROM mails"
                                " UNION ALL SELECT json_array(board, account_id, value) FROM scores"
                                " UNION ALL SELECT json_array(id, account_id, kind) FROM logs ORDER BY 1")) {
            text += row.Text(0) + '\n';
        }
    });
    return text;
}

void Toughen(Player& player, std::int64_t exp, int tier) {
    for (const CharacterPtr& member : player.Data().characters) {
        GainExp(*member, exp);
        member->InitStat();
        // Integer division leaves up to two points unspent: 11 remaining points give 3 to each
        // stat and leave 2.
        const int share = Calculator::GetRemainStatPoint(*member) / 3;
        member->strength += share;
        member->dexterity += share;
        member->constitution += share;
        member->awaken = Character::MaxAwaken;
        const char* weapon = member->mainClass == Skill::Class::Hunter ? "bow" : "sword";
        for (const char* kind :
             {weapon, "helm", "mail", "greaves", "gauntlets", "sabatons", "belt", "ring", "amulet"}) {
            // The item code is the kind followed by the tier, so "helm" and 7 give "helm7".
            const EquipmentPtr piece = player.AddEquipment(fmt::format("{}{}", kind, tier)).Copy();
            member->Slot(piece->type) = piece;
        }
    }
}

}  // namespace quorvane::server
