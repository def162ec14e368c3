/*
 * Feeds the developer settings reader good and bad JSON and checks both the values it returns and
 * the text of the SettingsError it throws. ParseDeveloperSettings takes the text itself, while
 * LoadDeveloperSettings takes a path and names the file when it can't be read. Errors in a value
 * start with its key, so whoever edits the file can find the place.
 */
#include <gmock/gmock.h>

#include "data/character.hpp"
#include "dev_fixture.hpp"
#include "devtools/dev_settings.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

using testing::HasSubstr;

using Settings = DevToolsTest;

// One text to refuse and a fragment of the expected message. The fragment is matched as a
// substring, so the list of allowed values may go on after it.
struct BadFile {
    const char* text;
    const char* message;
};

TEST_F(Settings, ABadFileNamesTheKeyAndTheReason) {
    // The cases cover wrong types, numbers below their minimum, unknown names, unknown keys and
    // broken JSON. One rule spans two keys: saveResult set to true needs a fileName as well.
    // Characters are counted from 1 in messages, so the entry at index 0 is "character 1".
    const BadFile cases[] = {
        {R"({"partyMemberCount": "three"})", "partyMemberCount: should be a whole number"},
        {R"({"partyMemberCount": -1})", "partyMemberCount: should be 0 or more"},
        {R"({"testRandomBattlerLevel": 0})", "testRandomBattlerLevel: should be 1 or more"},
        {R"({"saveResult": 1})", "saveResult: should be true or false"},
        {R"({"testJewel": "Shiny"})", "testJewel: should be one of NoJewel, FullStat"},
        {R"({"fixCondition": "WinnerStays"})", "fixCondition: should be one of NotFixed"},
        {R"({"specificEnemy": "Slime"})", "specificEnemy: should be a list of texts"},
        {R"({"testAlly": [{"level": "high"}]})", "testAlly: character 1:"},
        {R"({"partyMembers": 3})", "partyMembers: there is no such setting"},
        {R"({"testAccountId": ""})", "testAccountId: should be a text that is not empty"},
        {R"({"saveResult": true})", "fileName: should name the CSV file"},
        {R"({"saveResult": true,})", "the file is not JSON"},
        {R"([1, 2])", "the file should hold one object"},
    };
    for (const BadFile& bad : cases) {
        try {
            ParseDeveloperSettings(bad.text);
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << bad.text << " was accepted";
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.message)) << bad.text;
        }
    }
}

TEST_F(Settings, TheExampleFileReadsAndLeavesTheDeveloperLoginsUnset) {
    const DeveloperSettings settings =
        LoadDeveloperSettings(std::filesystem::path{QUORVANE_TESTS_FOLDER} / ".." / "dev-settings.example.json");
    EXPECT_EQ(settings.fixCondition, Battle::FixCondition::WinningFixed);
    EXPECT_EQ(settings.testJewel, Battle::TestJewel::FullJewel);
    EXPECT_EQ(settings.partyMemberCount, 3);
    // A login that is set would turn the whole condition true, so this one check covers all three.
    EXPECT_FALSE(settings.developerDeviceId || settings.testAccountId || settings.secondTestAccountId);
}

TEST_F(Settings, TestCharactersAreCharacterRecordsAndAMissingFileIsNamed) {
    const DeveloperSettings settings = ParseDeveloperSettings(
        R"({"testAlly": [{"name": "Aron", "level": 12, "skills": ["힐"]}], "specificEnemy": ["a", "b"]})");
    // An assertion rather than an expectation, because the next lines index the first character.
    ASSERT_EQ(settings.testAlly.size(), 1U);
    EXPECT_EQ(settings.testAlly[0]->level, 12);
    EXPECT_THAT(settings.testAlly[0]->skills, testing::ElementsAre("힐"));
    EXPECT_THAT(settings.specificEnemy, testing::ElementsAre("a", "b"));

    const TemporaryFolder folder;
    try {
        // The folder has just been made, so the file can't exist in it. The error must be a
        // SettingsError that carries the file name.
        LoadDeveloperSettings(folder.Path() / "none.json");
        ADD_FAILURE();
    } catch (const SettingsError& error) {
        EXPECT_THAT(error.what(), HasSubstr("none.json: cannot be read"));
    }
}

}  // namespace
}  // namespace quorvane
