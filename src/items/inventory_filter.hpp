#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "data/equipment.hpp"

namespace quorvane {

/// The positions in an inventory that a grid shows, in the order of its cells.
using RenderList = std::vector<int>;

/// Which slots the equipment window lists. Button 0 stands for all of them, and 1 to 9 for those of `EquipSlots`.
class EquipFilter {
public:
    /// Switches the button's slots off if all of them are on, and else on.
    void Press(int button);
    [[nodiscard]] bool IsOn(int button) const;
    [[nodiscard]] RenderList Apply(const std::vector<EquipmentPtr>& inventory) const;

private:
    std::bitset<EquipSlots.size() + 1> off_;
};

/// Which jewels the jewel window lists, and in what order. Its buttons are numbered:
///
///     -1         reset                     0, 1-6        all kinds, one kind
///     10, 11-16  all grades, one grade     26, 20-25     all levels, one level
///     31-46      an option                 130, 132-134  all option counts, one count
///     50, 120    all prefixes, no prefix   51-56         the prefixes of one stat
///     121-124    the prefixes of one tier  61-64 ... 111-114  one prefix: the tens are the stat, the units the tier
class JewelFilter {
public:
    static constexpr int ResetButton = -1;
    static constexpr std::size_t MaxOptionCount = 4;

    /// As `EquipFilter::Press`. False when it refuses one option too many.
    bool Press(int button);
    /// Lists only the jewels for one socket, 1 to 6.
    void KeepOnlyKind(int socket);

    [[nodiscard]] bool IsOn(int button) const;
    [[nodiscard]] bool IsSortKey(int button) const { return !sortOptions_.empty() && sortOptions_.front() == button; }
    /// The language key of an option button's stat; empty for any other button.
    static std::string_view OptionKey(int button);

    [[nodiscard]] RenderList Apply(const std::vector<EquipmentPtr>& inventory) const;

private:
    static constexpr std::size_t ButtonCount = 135;

    bool ToggleOption(int button);
    [[nodiscard]] bool Shows(const Equipment& jewel) const;

    std::bitset<ButtonCount> off_;
    /// The buttons of the options that a jewel must have, in the order in which they were pressed.
    std::vector<int> sortOptions_;
};

}  // namespace quorvane
