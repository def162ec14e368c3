#pragma once

#include <string_view>

#include "server/answer.hpp"

namespace quorvane::server {

class Call;

/// Adds the lines for what a battle has paid: one sum for the result screen's gold box, and the rest as spoils.
Answer& ReportLoot(Answer& answer, Gains gains, std::string_view goldLine = "gold");

/// Gives the reward of a row of a server table, and answers with those lines.
Answer PayLoot(Call& call, std::string_view table, std::string_view key);

}  // namespace quorvane::server
