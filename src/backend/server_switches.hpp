#pragma once

#include <string_view>

namespace quorvane {

/// Sets the field of `GameEvent` that a line such as "availableAds:true" names. Throws for a value that is not of the
/// field's kind, except that an unreadable date leaves the old one. Any other line is passed over.
void ReadServerSwitch(std::string_view line);

}  // namespace quorvane
