#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/db_process.hpp"

namespace quorvane {

/// The tunable values by key. There are no defaults: an unknown key throws `DataError`.
class VariousData : public DBProcess {
public:
    /// Fills the dictionary from the first two columns; call it after parsing.
    void SetDictionary();
    /// Overrides or adds one value, for tests and tools.
    void Set(std::string key, std::string value);

    bool Has(std::string_view key) const;
    /// The empty key gives the empty text, or 0.
    const std::string& GetData(std::string_view key) const;
    int GetInt(std::string_view key) const;
    /// The values of the keys named by the "Data" cells that contain `name`, in table order.
    std::vector<std::string> GetManyData(std::string_view name) const;

private:
    StringMap<std::string> dictionary_;
};

namespace Calculator {

const std::string& GetVariousData(std::string_view key);
int GetIntVariousData(std::string_view key);

}  // namespace Calculator
}  // namespace quorvane
