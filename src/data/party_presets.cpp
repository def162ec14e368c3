/*
 * Refuses a party preset name that is too long or holds a blocked word.
 */
#include "data/party_presets.hpp"

#include "data/naming.hpp"

namespace quorvane {

std::string_view PresetNameRefusal(std::string_view name) {
    constexpr std::size_t MaxBytes = 60;
    constexpr std::size_t MaxCharacters = 25;
    // Both limits apply: Hangul letters take three bytes each, so 20 of them fit and 21 do not.
    if (name.size() > MaxBytes || Utf16Length(name) > MaxCharacters) {
        return "이름길다";
    }
    return Calculator::CheckForProfanity(name) ? "사용불가문자" : "";
}

}  // namespace quorvane
