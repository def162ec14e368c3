#pragma once

namespace quorvane::DumpButton {

/// Closes the confirmation, if it is open, and forgets what it asked about.
void Withdraw();

}  // namespace quorvane::DumpButton
