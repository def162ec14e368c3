/*
 * Keeps the settings in memory as one JSON object and rewrites the whole file on a change. `Load`
 * needs an open profile, since `File` asks for its folder, and it replaces all that was in memory.
 * The getters read memory only.
 */
#include "platform/preferences.hpp"

#include <nlohmann/json.hpp>

#include "platform/save_file.hpp"

namespace quorvane::Preferences {
namespace {

using nlohmann::json;

json values = json::object();

SaveFile File() {
    return SaveFile{"preferences.json"};
}

// The null given for a missing key fails the type test of each getter, which then returns its
// fallback.
const json& Value(std::string_view key) {
    static const json missing;
    const auto found = values.find(key);
    return found != values.end() ? *found : missing;
}

void Set(std::string_view key, json value) {
    // JSON numbers compare equal across types: without the second test, setting 1.0 over 1 would
    // store nothing, and `GetFloat` would go on giving its fallback.
    if (Value(key) != value || Value(key).type() != value.type()) {
        values[key] = std::move(value);
        File().WriteAll(values);
    }
}

}  // namespace

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (values.erase(key) > 0) {
        File().WriteAll(values);
    }
}

int GetInt(std::string_view key, int fallback) {
    return Value(key).is_number_integer() ? Value(key).get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return Value(key).is_number_float() ? Value(key).get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Value(key).is_string() ? Value(key).get<std::string>() : std::string{fallback};
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Load() {
    values = File().ReadAll();
}

}  // namespace quorvane::Preferences
