#pragma once

#include <string_view>

/// The line at the top of the screen, and the record of what it has said. Texts arrive already translated.
namespace quorvane::Notification {

/// Shows a message for four seconds, unless a longer one has more than that left.
void Show(std::string_view what, bool notRecord = false);
/// For ten seconds, in place of anything.
void LongRender(std::string_view what, bool notRecord = false);
/// For an hour, in place of anything.
void FullRender(std::string_view what, bool notRecord = false);

/// Adds a line to the record and shows nothing.
void AddRecords(std::string_view what);

/// A refusal: the error sound and the text of a language key, not recorded.
void NotifyErrorSound(std::string_view key);
void LongNotifyErrorSound(std::string_view key);

}  // namespace quorvane::Notification

namespace quorvane::NotificationFontSize {

/// Gives the record its stored font size.
void Set();

}  // namespace quorvane::NotificationFontSize
