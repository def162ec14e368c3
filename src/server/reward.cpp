/*
 * Turns the reward texts of the tables into parts once, then draws from them as often as asked.
 * Parsing cuts a text at ",", "@", "|", "-" and "~" in that order and checks codes, chances and
 * counts. Bad table data therefore throws when a Reward is built, and Roll can draw without
 * checking again.
 */
#include "server/reward.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/face_inven.hpp"
#include "data/item_list.hpp"
#include "data/strings.hpp"
#include "data/tables.hpp"
#include "platform/random.hpp"
#include "server/content.hpp"
#include "server/jewels.hpp"

namespace quorvane::server {
namespace {

constexpr double Always = 100;
constexpr std::array Resources{Resource::Gold,         Resource::Crystal,  Resource::ArenaCoin,
                               Resource::BountyTicket, Resource::ArenaKey, Resource::LabyrinthKey};

/// The text before the first separator and the text after it, or `missing` when there is no separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator, std::string_view missing) {
    // Without a separator, substr up to npos is the whole text: cutting "gold" at '-' with "1" as
    // the missing part gives "gold" and "1".
    const std::size_t at = text.find(separator);
    return {Trim(text.substr(0, at)), at == std::string_view::npos ? missing : Trim(text.substr(at + 1))};
}

Gain::Kind KindOf(std::string_view what, const Tables& tables) {
    const auto [family, code] = Cut(what, ':', "");
    // Resources and item codes are matched by the whole name; only the families below use the part
    // after the colon.
    if (std::ranges::count(Resources, what) != 0) {
        return Gain::Kind::Resource;
    }
    if (std::ranges::count(ItemList::Codes(), what) != 0) {
        return Gain::Kind::Item;
    }
    if (family == "equip" && tables.equipmentDB.HasCode(code)) {
        return Gain::Kind::Equipment;
    }
    if (family == "jewel" && ParseInt(code) >= 1 && ParseInt(code) <= MaxJewelGrade) {
        return Gain::Kind::Jewel;
    }
    if (family == "face" && std::ranges::count(FaceInven::GetFaceList(), code) != 0) {
        return Gain::Kind::Face;
    }
    throw DataError(fmt::format("A reward names the unknown \"{}\"", what));
}

}  // namespace

int CountOf(const Gains& gains, std::string_view code) {
    int count = 0;
    for (const Gain& gain : gains) {
        count += gain.code == code ? gain.count : 0;
    }
    return count;
}

Reward::Reward(std::string_view text, const Tables& tables) {
    for (const std::string& partText : SplitNonEmpty(text, ",")) {
        // The chance belongs to the part, not to a choice: "equip:sword2|equip:bow2@10" gives
        // something one time in ten, and then either of the two.
        const auto [choices, percent] = Cut(partText, '@', "100");
        Part part{.percent = ParseNumber(percent)};
        if (part.percent < 0 || part.percent > Always) {
            throw DataError(fmt::format("The chance of the reward \"{}\" is no percentage", partText));
        }
        for (const std::string& choice : Split(choices, "|")) {
            part.choices.push_back(ParseChoice(choice, tables));
        }
        parts_.push_back(std::move(part));
    }
}

// "gold-400~600" gives the name "gold", least 400 and most 600. Without "~" the most is the count
// itself, so "crystal-20" gives 20 for both. The first "-" ends the name, so a code cannot contain
// one.
Reward::Choice Reward::ParseChoice(std::string_view text, const Tables& tables) {
    const auto [what, count] = Cut(text, '-', "1");
    const auto [least, most] = Cut(count, '~', count);
    // Without a colon the code is the whole name: "gold" stays "gold", while "jewel:3" becomes
    // "3".
    const std::string_view code = Cut(what, ':', what).second;
    Choice choice{.least = {.kind = KindOf(what, tables), .code = std::string(code), .count = ParseInt(least)},
                  .most = ParseInt(most)};
    if (choice.least.count < 0 || choice.most < choice.least.count) {
        throw DataError(fmt::format("The count of the reward \"{}\" is impossible", text));
    }
    return choice;
}

Gains Reward::Roll() const {
    Random& random = GameRandom();
    Gains gains;
    for (const Part& part : parts_) {
        if (!random.Percent(part.percent)) {
            continue;
        }
        const Choice& choice = random.Pick(part.choices);
        Gain gain = choice.least;
        gain.count = random.Between(gain.count, choice.most);
        // A range may start at zero, and a draw of zero adds no gain.
        if (gain.count > 0) {
            gains.push_back(std::move(gain));
        }
    }
    return gains;
}

}  // namespace quorvane::server
