#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/log.hpp"

namespace quorvane::fuzz {

/// What libFuzzer hands over, as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The first byte picks one of `count` things, and the rest is the text to give it.
struct Choice {
    std::size_t index = 0;
    std::string_view rest;
};

inline Choice Choose(std::string_view input, std::size_t count) {
    if (input.empty() || count == 0) {
        return {.index = 0, .rest = input};
    }
    return {.index = static_cast<unsigned char>(input.front()) % count, .rest = input.substr(1)};
}

/// Runs what may throw for bad data, as the project's code does by design, and tells whether it did.
template <class Attempt>
bool Throws(Attempt&& attempt) {
    try {
        attempt();
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

/// Bad data is logged and passed over, which is what is under test; the lines would only slow it down.
inline void SilenceLog() {
    Log::SetSink([](Log::Level, std::string_view) {});
}

}  // namespace quorvane::fuzz
