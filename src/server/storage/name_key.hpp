#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::server {

/// The keys under which display names are compared: a name is taken by every name that shares a key with it. They
/// are the confusable skeleton of the name and that of the name case-folded, each case-folded, so that "TESTER" and
/// "Теster" with a Cyrillic Т read like "Tester", and "ОЛЬГА" like "Ольга". One or two keys, without repeats. Throws
/// std::invalid_argument for text that is not UTF-8.
std::vector<std::string> NameKeys(std::string_view name);

}  // namespace quorvane::server
