/*
 * Turns the numbered filter buttons into lists of inventory positions. Each filter keeps one bit
 * for every single value that is switched off, so a new filter shows everything. A press is
 * translated into the single switches its button stands for, and these are flipped together;
 * `Apply` then keeps the pieces none of whose switches is off. Jewel options work the other way
 * round: a jewel must have each pressed option, and the first one pressed sorts the list.
 */
#include "items/inventory_filter.hpp"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

using Buttons = std::vector<int>;

/// A row of buttons, one for each value from `least` to `most`, and the button that stands for all of them.
struct ButtonRow {
    int all;
    int first;
    int least;
    int most;

    [[nodiscard]] bool Covers(int value) const { return value >= least && value <= most; }
    // For grades, which start at button 11 with value 1, grade 3 gives 11 + 3 - 1 = 13.
    [[nodiscard]] int ButtonOf(int value) const { return first + value - least; }
    [[nodiscard]] Buttons Members() const {
        Buttons members;
        for (int value = least; value <= most; ++value) {
            members.push_back(ButtonOf(value));
        }
        return members;
    }
};

constexpr ButtonRow Slots{.all = 0, .first = 1, .least = 0, .most = EquipSlots.size() - 1};
// Kinds are the enum values from the first to the last of `JewelSlots`, so these must be
// consecutive and in ascending order for socket numbers to match the buttons.
constexpr ButtonRow Kinds{
    .all = 0, .first = 1, .least = static_cast<int>(JewelSlots.front()), .most = static_cast<int>(JewelSlots.back())};
constexpr ButtonRow Grades{.all = 10, .first = 11, .least = 1, .most = 6};
constexpr ButtonRow Levels{.all = 26, .first = 20, .least = 0, .most = 5};
// Button 131 stands for nothing, so a jewel with one option is not hidden by its count.
constexpr ButtonRow OptionCounts{.all = 130, .first = 132, .least = 2, .most = 4};

constexpr int AllPrefixes = 50;
constexpr int NoPrefix = 120;
constexpr int FirstPrefix = 61;
constexpr int ButtonsPerStat = 10;
constexpr int Tiers = 4;
// `Shows` takes a prefix as its enum value minus one, which makes the value of the last member the
// number of prefixes.
constexpr int PrefixCount = static_cast<int>(Equipment::SpecialJewelStat::LUK10);

struct Option {
    std::string_view key;
    double (*value)(const Equipment&);
};

// Gives every field a function of the same type, so that `Options` can hold them in one table.
template <auto Field>
double ValueOf(const Equipment& jewel) {
    return jewel.*Field;
}

constexpr int FirstOption = 31;
// The order fixes the button numbers: 31 is `maxHp`, 33 is `atk`. Moving an entry changes what the
// buttons mean.
constexpr auto Options = std::to_array<Option>({
    {"maxHp", ValueOf<&Equipment::maxHp>},
    {"maxMp", ValueOf<&Equipment::maxMp>},
    {"atk", ValueOf<&Equipment::atk>},
    {"matk", ValueOf<&Equipment::matk>},
    {"evade", ValueOf<&Equipment::evade>},
    {"accuracy", ValueOf<&Equipment::accuracy>},
    {"criticalHit", ValueOf<&Equipment::criticalHit>},
    {"criticalResist", ValueOf<&Equipment::criticalResist>},
    {"criticalDamage", ValueOf<&Equipment::criticalDamage>},
    {"speed", ValueOf<&Equipment::speed>},
    {"defPercent", ValueOf<&Equipment::defPercent>},
    {"mdefPercent", ValueOf<&Equipment::mdefPercent>},
    {"ccHit", ValueOf<&Equipment::ccHit>},
    {"ccResist", ValueOf<&Equipment::ccResist>},
    {"healCriticalHit", ValueOf<&Equipment::healCriticalHit>},
    {"healCriticalDamage", ValueOf<&Equipment::healCriticalDamage>},
});

/// Null for a button that is no option's.
const Option* OptionOf(int button) {
    // A button below 31 wraps round to a huge index, so the one comparison below rejects numbers
    // on both sides.
    const auto index = static_cast<std::size_t>(button - FirstOption);
    return index < Options.size() ? &Options[index] : nullptr;
}

/// `prefix` counts the members of `SpecialJewelStat` from `STR1`.
int PrefixButton(int prefix) {
    // Prefix 5 is in the second stat and the second tier: 61 + 5 / 4 * 10 + 5 % 4 = 72.
    return prefix < 0 ? NoPrefix : FirstPrefix + (prefix / Tiers * ButtonsPerStat) + (prefix % Tiers);
}

Buttons PrefixesOf(int button) {
    Buttons members;
    if (button == AllPrefixes || button == NoPrefix) {
        members.push_back(NoPrefix);
    }
    // Each prefix answers to four buttons. Prefix 5 belongs to 50 for all, 52 for its stat, 122
    // for its tier and 72 for itself.
    for (int prefix = 0; prefix < PrefixCount; ++prefix) {
        const int ofItsStat = AllPrefixes + 1 + (prefix / Tiers);
        const int ofItsTier = NoPrefix + 1 + (prefix % Tiers);
        if (button == AllPrefixes || button == ofItsStat || button == ofItsTier || button == PrefixButton(prefix)) {
            members.push_back(PrefixButton(prefix));
        }
    }
    return members;
}

Buttons MembersOf(const ButtonRow& row, int button) {
    Buttons members = row.Members();
    // The row's "all" button keeps every member, a member keeps itself, and a foreign number
    // leaves nothing.
    std::erase_if(members, [&](int member) { return button != row.all && button != member; });
    return members;
}

/// The single switches that a jewel button stands for.
Buttons SwitchesOf(int button) {
    // No number occurs in two rows, so the first row with a match is the right one. What no row
    // knows is tried as a prefix button and may still come back empty.
    for (const ButtonRow& row : {Kinds, Grades, Levels, OptionCounts}) {
        if (Buttons members = MembersOf(row, button); !members.empty()) {
            return members;
        }
    }
    return PrefixesOf(button);
}

bool IsOff(const auto& off, int button) {
    return off.test(static_cast<std::size_t>(button));
}

bool AllOn(const auto& off, const Buttons& switches) {
    // Without the test for empty, `none_of` would report a button that has no switches as on.
    return !switches.empty() && std::ranges::none_of(switches, [&](int button) { return IsOff(off, button); });
}

void SetAll(auto& off, const Buttons& switches, bool on) {
    for (const int button : switches) {
        off.set(static_cast<std::size_t>(button), !on);
    }
}

void Flip(auto& off, const Buttons& switches) {
    // A partly lit group counts as off. With grade button 12 off, pressing 10 turns all grades on,
    // and pressing it again turns them all off.
    SetAll(off, switches, !AllOn(off, switches));
}

RenderList PositionsWhere(const std::vector<EquipmentPtr>& inventory, const auto& shows) {
    RenderList list;
    for (std::size_t position = 0; position < inventory.size(); ++position) {
        // Empty places are skipped but still counted, so the positions stay valid for the
        // inventory itself.
        if (inventory[position] && shows(*inventory[position])) {
            list.push_back(static_cast<int>(position));
        }
    }
    return list;
}

}  // namespace

void EquipFilter::Press(int button) {
    Flip(off_, MembersOf(Slots, button));
}

bool EquipFilter::IsOn(int button) const {
    return AllOn(off_, MembersOf(Slots, button));
}

RenderList EquipFilter::Apply(const std::vector<EquipmentPtr>& inventory) const {
    return PositionsWhere(inventory, [this](const Equipment& piece) {
        // A type that is not in `EquipSlots` gives an index one past the last, which `Slots` does
        // not cover, so the piece is listed whatever is pressed.
        const auto slot = static_cast<int>(std::ranges::find(EquipSlots, piece.type) - EquipSlots.begin());
        return !Slots.Covers(slot) || !IsOff(off_, Slots.ButtonOf(slot));
    });
}

bool JewelFilter::Press(int button) {
    if (OptionOf(button) != nullptr) {
        return ToggleOption(button);
    }
    if (button == ResetButton) {
        // The option counts stay as they are.
        for (const int group : {Kinds.all, Grades.all, Levels.all, AllPrefixes}) {
            // Set rather than flipped, as flipping would turn off a group that is already on.
            SetAll(off_, SwitchesOf(group), true);
        }
        sortOptions_.clear();
    } else {
        Flip(off_, SwitchesOf(button));
    }
    return true;
}

bool JewelFilter::ToggleOption(int button) {
    // Comes before the limit, so a chosen option can be dropped even when four are set. If the
    // first is dropped, the next becomes the sort key.
    if (std::erase(sortOptions_, button) > 0) {
        return true;
    }
    if (sortOptions_.size() >= MaxOptionCount) {
        return false;
    }
    sortOptions_.push_back(button);
    return true;
}

void JewelFilter::KeepOnlyKind(int socket) {
    // All kinds go off before the one comes on; the other order would leave none.
    SetAll(off_, Kinds.Members(), false);
    SetAll(off_, MembersOf(Kinds, socket), true);
}

bool JewelFilter::IsOn(int button) const {
    return std::ranges::count(sortOptions_, button) > 0 || AllOn(off_, SwitchesOf(button));
}

std::string_view JewelFilter::OptionKey(int button) {
    const Option* const option = OptionOf(button);
    return option != nullptr ? option->key : std::string_view{};
}

bool JewelFilter::Shows(const Equipment& jewel) const {
    // A value for which there is no button hides nothing.
    const auto allows = [this](const ButtonRow& row, int value) {
        return !row.Covers(value) || !IsOff(off_, row.ButtonOf(value));
    };
    return allows(Kinds, static_cast<int>(jewel.type)) && allows(Grades, jewel.grade) &&
           allows(Levels, jewel.upgrade) && allows(OptionCounts, jewel.GetOptionCount()) &&
           !IsOff(off_, PrefixButton(static_cast<int>(jewel.specialJewelStat) - 1)) &&
           std::ranges::all_of(sortOptions_, [&](int button) { return OptionOf(button)->value(jewel) != 0; });
}

RenderList JewelFilter::Apply(const std::vector<EquipmentPtr>& inventory) const {
    RenderList list = PositionsWhere(inventory, [this](const Equipment& jewel) { return Shows(jewel); });
    if (!sortOptions_.empty()) {
        // `Press` lets only option buttons into `sortOptions_`, so the pointer is not null. Larger
        // values come first, and equal ones keep their inventory order.
        const Option& key = *OptionOf(sortOptions_.front());
        std::ranges::stable_sort(list, std::greater{}, [&](int position) {
            return key.value(*inventory[static_cast<std::size_t>(position)]);
        });
    }
    return list;
}

}  // namespace quorvane
