#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvane {

/// The most items that one use takes.
inline constexpr int MaxItemsPerUse = 20;

/// A kind of jewel box, and the server function that opens it.
struct JewelBox {
    std::string_view itemCode;
    std::string_view function;
};

inline constexpr auto JewelBoxes = std::to_array<JewelBox>({
    {"jewel12", "UseJewel12"},
    {"jewel23", "UseJewel23"},
    {"jewel345", "UseJewel345"},
    {"jewel456", "UseJewel456"},
    {"jewel56", "UseJewel56"},
});

/// Null for any other item.
inline const JewelBox* FindJewelBox(std::string_view itemCode) {
    const auto box = std::ranges::find(JewelBoxes, itemCode, &JewelBox::itemCode);
    return box != JewelBoxes.end() ? &*box : nullptr;
}

namespace Calculator {

inline bool CheckThisItemIsJewelBox(std::string_view itemCode) {
    return FindJewelBox(itemCode) != nullptr;
}

inline bool CheckThisItemIsGoldPocket(std::string_view itemCode) {
    return itemCode == "randg" || itemCode == "randg2" || itemCode == "randg3";
}

}  // namespace Calculator
}  // namespace quorvane
