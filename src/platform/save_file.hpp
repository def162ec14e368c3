#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"

namespace quorvane {

/// A file of the profile that holds values by key: anything with a JSON mapping. A damaged file is logged and reads as
/// empty; a failed write is logged and leaves the old file.
class SaveFile {
public:
    /// With a password the file is encrypted. Throws unless `name` is a plain file name.
    explicit SaveFile(std::string_view name = "save.json", std::string password = {});

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key) const;

    template <class Value>
    void Save(std::string_view key, const Value& value) const {
        nlohmann::json values = ReadAll();
        values[key] = value;
        WriteAll(values);
    }

    /// Nothing when the key is missing or holds another type.
    template <class Value>
    [[nodiscard]] std::optional<Value> Load(std::string_view key) const {
        const nlohmann::json values = ReadAll();
        if (!values.contains(key)) {
            return std::nullopt;
        }
        try {
            return values.at(key).template get<Value>();
        } catch (const std::exception&) {
            Log::Warning("{} holds a value of the wrong kind", path_.string());
            return std::nullopt;
        }
    }

    [[nodiscard]] nlohmann::json ReadAll() const;
    void WriteAll(const nlohmann::json& values) const;

private:
    std::filesystem::path path_;
    std::string password_;
};

}  // namespace quorvane
