#pragma once

#include <stdexcept>

namespace quorvane {

/// A table cell, a tunable value or a stored record is missing or malformed.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvane
