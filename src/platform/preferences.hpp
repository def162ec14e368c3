#pragma once

#include <string>
#include <string_view>

/// Small settings of the open profile. Every change is stored at once. A missing key, or one that holds another type,
/// reads as the fallback.
namespace quorvane::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Reads them from the profile folder. `Profile::Open` does this.
void Load();

}  // namespace quorvane::Preferences
