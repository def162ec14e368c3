/*
 * Tests a jewel's option count against the tunable "mOC"; an equal count gains none.
 */
#include "data/upgrade_rules.hpp"

#include "data/tables.hpp"

namespace quorvane {

bool GainsJewelOption(const Equipment& jewel, const Tables& tables) {
    return jewel.GetOptionCount() < tables.variousDataDB.GetInt("mOC");
}

}  // namespace quorvane
