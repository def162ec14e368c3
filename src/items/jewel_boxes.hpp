#pragma once

#include <string_view>

namespace quorvane::GetJewel {

/// Opens boxes with the server function `what`, and reveals their jewels one by one.
void ExecuteCloudScriptUseGainJewel(std::string_view what, int count);

}  // namespace quorvane::GetJewel
