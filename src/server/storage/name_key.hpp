#pragma once

#include <string>
#include <string_view>

namespace quorvane::server {

/// The form under which display names are compared, so that a name is taken by every name that reads like it: the
/// confusable skeleton of the name, case-folded. "Tester", "TESTER" and "Теster" with a Cyrillic Т and е share one.
/// Throws std::invalid_argument for text that is not UTF-8.
std::string NameKey(std::string_view name);

}  // namespace quorvane::server
