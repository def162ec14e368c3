#pragma once

#include <optional>

#include "data/equipment.hpp"

namespace quorvane::server {

struct Content;

inline constexpr int MaxJewelGrade = 6;

/// A new +0 jewel by the tables JewelGrade, JewelPrefix and JewelOption. Without a socket, that is drawn too.
EquipmentPtr RollJewel(const Content& content, int grade, std::optional<Equipment::EquipType> socket = {});

/// Gives the jewel one more of the options of its socket.
void AddJewelOption(Equipment& jewel, const Content& content);

/// Adds `rolls` rolls to one of the options that the jewel has.
void StrengthenJewelOption(Equipment& jewel, const Content& content, int rolls = 1);

}  // namespace quorvane::server
