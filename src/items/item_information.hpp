#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "items/item_icons.hpp"

namespace quorvane {

/// Lets a click on an icon or a row open the item panel. `RenderItemIcon` fills it:
///
///     <item-cell with="RenderItemInformation" click="RenderItemInformation.OnClickCode"/>
class RenderItemInformation : public Component {
public:
    /// Opens the item panel without a sound and without use buttons.
    static void ShowThisItem(std::string_view code, ItemGreatType type = ItemGreatType::Item);

    void PointAt(std::string_view code, ItemGreatType type) {
        itemCode = code;
        greatType = type;
    }

    void OnClickCode();

    std::string itemCode;
    ItemGreatType greatType = ItemGreatType::Item;
};

}  // namespace quorvane
