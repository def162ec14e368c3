#pragma once

#include <string_view>

/// Recorded notices by language key. Before the language table has arrived, each says only "try again".
namespace quorvane::Notices {

void Say(std::string_view key);
/// With the ok sound.
void Success(std::string_view key);
/// With the error sound.
void Problem(std::string_view key, bool notRecord = false);

}  // namespace quorvane::Notices
