/*
 * Turns JSON text into a DeveloperSettings through a table that holds one reader for each
 * permitted key. The templates build these readers, each bound to one field, which check the JSON
 * type before they write. A failed check throws WrongValue; ParseDeveloperSettings puts the key in
 * front and throws SettingsError, and LoadDeveloperSettings adds the file's path. Keys that the
 * file leaves out keep the defaults of the struct. The enums' name lists are here too, and Choice
 * quotes them in its messages.
 */
#include "devtools/dev_settings.hpp"

#include <functional>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/character.hpp"
#include "data/json_mapping.hpp"
#include "platform/files.hpp"

namespace quorvane {
namespace {

using nlohmann::json;
using Reader = std::function<void(DeveloperSettings&, const json&)>;

// Last must be the enum's final member, with values running from 0 without gaps: WhatDebug::Data
// is 3, so four texts are required. The assertion checks only the count, so the texts must be
// given in the enum's order by hand, and a member added behind Last goes unnoticed until the
// template argument changes too. The array is static so that it outlives the call.
template <auto Last, class... Texts>
EnumNames Names(const Texts&... texts) {
    static_assert(sizeof...(Texts) == static_cast<std::size_t>(Last) + 1);
    static const std::string_view names[] = {texts...};
    return names;
}

/// What a reader throws; the key is put in front of it.
struct WrongValue {
    std::string reason;
};

// Field is a pointer to a member, fixed at compile time, so the reader needs no captured state.
// Only true and false pass; 1 and "true" are refused.
template <auto Field>
Reader Flag() {
    return [](DeveloperSettings& settings, const json& value) {
        if (!value.is_boolean()) {
            throw WrongValue{"should be true or false"};
        }
        settings.*Field = value.get<bool>();
    };
}

// Accepts whole numbers from `lowest` up to the largest int. A number written with a decimal point
// is refused even when it is whole, as 2.0 is.
template <auto Field>
Reader Number(int lowest = 0) {
    return [lowest](DeveloperSettings& settings, const json& value) {
        if (!value.is_number_integer()) {
            throw WrongValue{"should be a whole number"};
        }
        // Read with 64 bits so that the range is checked before narrowing: 3000000000 fits here,
        // exceeds 2147483647 and is refused instead of being cut to a wrong int.
        const auto number = value.get<std::int64_t>();
        if (number < lowest || number > std::numeric_limits<int>::max()) {
            throw WrongValue{fmt::format("should be {} or more", lowest)};
        }
        settings.*Field = static_cast<int>(number);
    };
}

// An empty text is accepted here; whether fileName may stay empty depends on saveResult, which is
// checked after all keys are read.
template <auto Field>
Reader Text() {
    return [](DeveloperSettings& settings, const json& value) {
        if (!value.is_string()) {
            throw WrongValue{"should be a text in double quotes"};
        }
        settings.*Field = value.get<std::string>();
    };
}

/// A text that must not be empty when it is given: an empty id would sign in as nobody.
template <auto Field>
Reader Id() {
    return [](DeveloperSettings& settings, const json& value) {
        // The type is tested first because get<std::string>() on another type would throw the JSON
        // library's own exception, which ParseDeveloperSettings does not turn into a
        // SettingsError.
        if (!value.is_string() || value.get<std::string>().empty()) {
            throw WrongValue{"should be a text that is not empty"};
        }
        settings.*Field = value.get<std::string>();
    };
}

template <auto Field>
Reader Choice() {
    using Enum = std::remove_cvref_t<decltype(std::declval<DeveloperSettings>().*Field)>;
    return [](DeveloperSettings& settings, const json& value) {
        // A value that is not a text becomes nullopt, so it ends in the same message as an unknown
        // name.
        const auto parsed = value.is_string() ? ParseEnum<Enum>(value.get<std::string>()) : std::nullopt;
        if (!parsed) {
            // Lists the permitted names, with a comma before each but the first: for skillSet,
            // "should be one of RandomSkill, Heal".
            std::string names;
            for (const std::string_view name : MemberNames(Enum{})) {
                names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
            }
            throw WrongValue{fmt::format("should be one of {}", names)};
        }
        settings.*Field = *parsed;
    };
}

template <auto Field>
Reader Texts() {
    return [](DeveloperSettings& settings, const json& value) {
        // Each entry is checked before the conversion, which would otherwise throw the library's
        // own exception at the first entry that is no text. An empty list passes.
        if (!value.is_array() || !std::ranges::all_of(value, [](const json& entry) { return entry.is_string(); })) {
            throw WrongValue{"should be a list of texts"};
        }
        settings.*Field = value.get<std::vector<std::string>>();
    };
}

template <auto Field>
Reader Characters() {
    return [](DeveloperSettings& settings, const json& value) {
        if (!value.is_array()) {
            throw WrongValue{"should be a list of character records"};
        }
        // Collected aside, so the field is replaced only after the last record has been read.
        std::vector<CharacterPtr> characters;
        for (const json& record : value) {
            try {
                characters.push_back(ReadCharacter(record));
            } catch (const std::exception& error) {
                // The vector holds the records read so far, so size() + 1 is the failing one
                // counted from 1: when the third fails, two are stored and the text says
                // "character 3".
                throw WrongValue{fmt::format("character {}: {}", characters.size() + 1, error.what())};
            }
        }
        settings.*Field = std::move(characters);
    };
}

using S = DeveloperSettings;

// Built once, on the first call. Keys must match exactly, including upper and lower case. A new
// setting needs a field in the struct and a row here, or the file that uses it is refused as
// having no such setting. Only testRandomBattlerLevel has a lowest value of 1; the other numbers
// start at 0.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers{
        {"testRandomBattlerLevel", Number<&S::testRandomBattlerLevel>(1)},
        {"addStatPoint", Number<&S::addStatPoint>()},
        {"weightStatPercent", Number<&S::weightStatPercent>()},
        {"addSkillPoint", Number<&S::addSkillPoint>()},
        {"addSkillNumber", Number<&S::addSkillNumber>()},
        {"awaken", Number<&S::awaken>()},
        {"uniformlyClass", Flag<&S::uniformlyClass>()},
        {"uniformlyClassAndAtkType", Flag<&S::uniformlyClassAndAtkType>()},
        {"forceUse5thSkill", Flag<&S::forceUse5thSkill>()},
        {"randomTalent", Flag<&S::randomTalent>()},
        {"skillSet", Choice<&S::skillSet>()},
        {"doNotDuplicateFirstLevelSkill", Flag<&S::doNotDuplicateFirstLevelSkill>()},
        {"doNotUseHiding", Flag<&S::doNotUseHiding>()},
        {"doNotUseAttributeFlame", Flag<&S::doNotUseAttributeFlame>()},
        {"doNotUseChiyuGido", Flag<&S::doNotUseChiyuGido>()},
        {"testEquipment", Flag<&S::testEquipment>()},
        {"testJewel", Choice<&S::testJewel>()},
        {"randomFace", Flag<&S::randomFace>()},
        {"doNotWeirdCharacter", Flag<&S::doNotWeirdCharacter>()},
        {"useMyCharacters", Flag<&S::useMyCharacters>()},
        {"testAlly", Characters<&S::testAlly>()},
        {"testEnemy", Characters<&S::testEnemy>()},
        {"specificEnemy", Texts<&S::specificEnemy>()},
        {"doNotResist", Flag<&S::doNotResist>()},
        {"getSkillDebug", Flag<&S::getSkillDebug>()},
        {"rebattleRandomGame", Flag<&S::rebattleRandomGame>()},
        {"fixCondition", Choice<&S::fixCondition>()},
        {"recordStreak", Number<&S::recordStreak>()},
        {"streakMax", Number<&S::streakMax>()},
        {"partyMemberCount", Number<&S::partyMemberCount>()},
        {"doNotDuplicateClass", Flag<&S::doNotDuplicateClass>()},
        {"doNotDuplicateClassItIsEnhancer", Flag<&S::doNotDuplicateClassItIsEnhancer>()},
        {"fixedSpecificEnemy", Flag<&S::fixedSpecificEnemy>()},
        {"saveResult", Flag<&S::saveResult>()},
        {"fileName", Text<&S::fileName>()},
        {"victoryTeamCapture", Flag<&S::victoryTeamCapture>()},
        {"developerDeviceId", Id<&S::developerDeviceId>()},
        {"testAccountId", Id<&S::testAccountId>()},
        {"secondTestAccountId", Id<&S::secondTestAccountId>()},
    };
    return readers;
}

}  // namespace

// These texts are what a settings file must contain for testJewel, so renaming one makes existing
// files fail.
EnumNames Battle::MemberNames(Battle::TestJewel) {
    return Names<Battle::TestJewel::RandomMaxUpgradeAndDoubleUp>("NoJewel", "FullStat", "RandomStatFull", "FullJewel",
                                                                 "RandomMaxUpgradeAndDoubleUp");
}

EnumNames Battle::MemberNames(Battle::TestSkill) {
    return Names<Battle::TestSkill::Heal>("RandomSkill", "Heal");
}

EnumNames Battle::MemberNames(Battle::FixCondition) {
    return Names<Battle::FixCondition::EnemyFixed>("NotFixed", "WinningFixed", "LosingFixed", "AllFixed", "AllyFixed",
                                                   "EnemyFixed");
}

EnumNames Battle::MemberNames(Battle::WhatDebug) {
    return Names<Battle::WhatDebug::Data>("Cooldown", "CcResist", "LastSkill", "Data");
}

// Stops at the first problem and throws, so a caller never receives half-read settings. An empty
// object is valid and gives the defaults.
DeveloperSettings ParseDeveloperSettings(std::string_view text) {
    // The arguments mean no callback, no exceptions and comments allowed. Broken text then gives a
    // discarded value instead of throwing.
    const json document = json::parse(text, nullptr, false, true);
    if (document.is_discarded()) {
        // Parsing again only to learn where it went wrong.
        try {
            // Comments stay allowed here as well, so that this pass fails for the same reason as
            // the first.
            static_cast<void>(json::parse(text, nullptr, true, true));
        } catch (const json::parse_error& error) {
            throw SettingsError(fmt::format("the file is not JSON: {}", error.what()));
        }
    }
    if (!document.is_object()) {
        throw SettingsError("the file should hold one object, { \"key\": value, ... }");
    }
    DeveloperSettings settings;
    for (const auto& [key, value] : document.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            throw SettingsError(fmt::format("{}: there is no such setting", key));
        }
        // WrongValue is not a std::exception, so it has to be caught here, where the key is known.
        try {
            reader->second(settings, value);
        } catch (const WrongValue& wrong) {
            throw SettingsError(fmt::format("{}: {}", key, wrong.reason));
        }
    }
    // Checked after the loop because it joins two keys, which may stand in the file in either
    // order.
    if (settings.saveResult && settings.fileName.empty()) {
        throw SettingsError("fileName: should name the CSV file when saveResult is true");
    }
    return settings;
}

// The finished message reads from the outside in: path, key, reason.
DeveloperSettings LoadDeveloperSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        throw SettingsError(fmt::format("{}: cannot be read", file.string()));
    }
    try {
        return ParseDeveloperSettings(*text);
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// One object shared by all callers, created with the defaults on first use. It is returned by
// reference, so an assignment, such as the one in RunSimulation, changes the settings for
// everyone.
DeveloperSettings& DevTools::Settings() {
    static DeveloperSettings settings;
    return settings;
}

}  // namespace quorvane
