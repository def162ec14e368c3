#pragma once

#include <string>
#include <vector>

namespace quorvane {

/// The texts and buttons in the header of the screen in front that the notification line lies over: the player can
/// read neither the notice nor the counter or tool beneath it.
std::vector<std::string> HeaderPartsUnderNotice();

}  // namespace quorvane
