#pragma once

#include <string_view>

namespace quorvane {

/// Reports a few events to the operators' web endpoint, if the tunable values name one.
namespace WebLogging {

/// The form goes out within a fifth of a second, unless a later one takes its place first.
void Post(std::string_view title, std::string_view details);
/// Sends the waiting form now.
void Flush();

}  // namespace WebLogging

namespace AnalyticsManager {

/// The place for an analytics service. The game has none.
inline void EventLog(std::string_view /*what*/) {}

}  // namespace AnalyticsManager
}  // namespace quorvane
