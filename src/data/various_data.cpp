/*
 * Serves tunable values from a dictionary built out of the first two columns of the parsed table.
 * Values stay text and are converted to integers at each read. Parsed rows become visible to
 * lookups only through SetDictionary, which also discards whatever Set has changed.
 */
#include "data/various_data.hpp"

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/tables.hpp"

namespace quorvane {

void VariousData::SetDictionary() {
    dictionary_.clear();
    // Row 0 holds the column names.
    for (int row = 1; row < LineSize(); ++row) {
        if (!IsBlank(Cell(row, 0))) {
            // When a key occurs twice, the first row wins, since try_emplace leaves an existing
            // entry alone.
            dictionary_.try_emplace(Cell(row, 0), Cell(row, 1));
        }
    }
}

void VariousData::Set(std::string key, std::string value) {
    dictionary_[std::move(key)] = std::move(value);
}

bool VariousData::Has(std::string_view key) const {
    return dictionary_.contains(key);
}

const std::string& VariousData::GetData(std::string_view key) const {
    // Static because a reference to it is returned.
    static const std::string none;
    if (key.empty()) {
        return none;
    }
    const auto found = dictionary_.find(key);
    if (found == dictionary_.end()) {
        throw DataError{fmt::format("VariousData has no key '{}'", key)};
    }
    return found->second;
}

int VariousData::GetInt(std::string_view key) const {
    if (key.empty()) {
        return 0;
    }
    if (const auto value = TryParseInt(GetData(key))) {
        return *value;
    }
    throw DataError{fmt::format("VariousData '{}' is not an integer", key)};
}

std::vector<std::string> VariousData::GetManyData(std::string_view name) const {
    std::vector<std::string> values;
    for (int row = 1; row < LineSize(); ++row) {
        if (const std::string& key = Cell(row, "Data"); Contains(key, name)) {
            // The value comes from the dictionary and not from the row, so an override made by Set
            // shows up here too.
            values.push_back(GetData(key));
        }
    }
    return values;
}

const std::string& Calculator::GetVariousData(std::string_view key) {
    return GameTables().variousDataDB.GetData(key);
}

int Calculator::GetIntVariousData(std::string_view key) {
    return GameTables().variousDataDB.GetInt(key);
}

}  // namespace quorvane
