#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

/// The cells of the special shop's table; docs/shop.md has their grammar.
namespace quorvane::ShopLineCode {

/// A piece of a code that is cut at each "-". Throws `DataError` when there is none.
std::string ValueOf(std::string_view code, std::size_t piece = 1);

/// Fills a fresh copy of the row template from a row of the table. What is malformed is logged and skipped.
void RenderLine(Node shopItem, int row, std::span<const std::string> productIds);

}  // namespace quorvane::ShopLineCode
