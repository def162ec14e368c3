/*
 * Switches an object between its plain and lit sprite, using the sprite it shows now to find out
 * which pair it belongs to.
 */
#include "ui/selected_look.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/widgets/image.hpp"

namespace quorvane {
namespace {

struct Looks {
    std::string_view plain;
    std::string_view lit;
};

constexpr std::array SelectableLooks{
    Looks{"button1/unselect", "button1/colored"},
    Looks{"button3/unselect", "button3/colored"},
    Looks{"tab/normal", "tab/selected"},
    Looks{"panel/row", "panel/rowSelected"},
    Looks{"cell/off", "cell/on"},
    Looks{"button/round", "button/roundLit"},
};

}  // namespace

void ShowSelected(Node object, bool selected) {
    if (!object) {
        return;
    }
    const std::string& now = object.Get<Image>().GetSprite().Path();
    for (const auto& [plain, lit] : SelectableLooks) {
        // Either half may match, so a call can be repeated: "tab/selected" with `selected` false
        // finds the tab pair and becomes "tab/normal".
        if (now == plain || now == lit) {
            object.SetSprite(selected ? lit : plain);
            return;
        }
    }
    throw std::runtime_error(object.Path() + " has no selected look");
}

}  // namespace quorvane
