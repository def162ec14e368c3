#pragma once

#include "server/world.hpp"

namespace quorvane::server {

/// Gives a database its computer-run accounts, once: valid defence teams built from the tables, spread from a new
/// arena fighter's strength to the highest, each with an arena score and a tower record to match.
void SeedComputerAccounts(const World& world, int count);

}  // namespace quorvane::server
