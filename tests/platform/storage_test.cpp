/*
 * Runs the storage code against real files in a temporary folder. Most tests open a profile there,
 * write through Preferences, SaveFile or Device, then damage, swap or remove files behind their
 * backs and read again. The open profile is state shared by these static calls, so a test that
 * opens another folder redirects each call that follows it. Opening the same folder again stands
 * in for a restart of the game. The cipher test at the end needs no profile.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/cipher.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/preferences.hpp"
#include "platform/profile.hpp"
#include "platform/save_file.hpp"
#include "support/log_watch.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The constructor body runs after both members are built, so the folder exists when the profile is
// opened on it.
struct Storage : testing::Test {
    Storage() { Profile::Open(folder.Path()); }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(Storage, PreferencesSurviveReopeningAndArePrivate) {
    Preferences::SetInt("size", 3);
    Preferences::SetFloat("music", 1);
    Preferences::SetString("name", "용사");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Profile::Open(folder.Path());

    EXPECT_EQ(Preferences::GetInt("size"), 3);
    EXPECT_EQ(Preferences::GetFloat("music"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "용사");
    // "name" holds text, so reading it as a number gives the caller's default of 7 instead of a
    // conversion or an exception.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // The comparison is exact: one permission bit for the group or for others would fail it.
    EXPECT_EQ(fs::status(folder.Path() / "preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, EncryptedFileOpensOnlyWithItsPassword) {
    const std::vector<std::string> lines{"first secret", "second"};
    SaveFile{"log", "right"}.Save("lines", lines);

    // Searches the raw bytes on disk for a word of the stored text. The file lies in the profile
    // folder under the SaveFile's own name.
    EXPECT_EQ(ReadFile(folder.Path() / "log")->find("secret"), std::string::npos);
    EXPECT_EQ(SaveFile("log", "right").Load<std::vector<std::string>>("lines"), lines);
    // A value of another type loads as an empty optional; it does not throw.
    EXPECT_FALSE(SaveFile("log", "right").Load<int>("lines"));
    // A wrong password looks like a file without the key, so callers see "missing" and not an
    // exception.
    EXPECT_FALSE(SaveFile("log", "wrong").HasKey("lines"));
}

TEST_F(Storage, DamagedFileReadsAsMissingAndIsLogged) {
    // The text breaks off after the colon. The name "size" can still be read in the bytes, yet no
    // key may be taken from a file that does not parse as a whole.
    WriteFileAtomically(folder.Path() / "preferences.json", R"({"size": )");
    Profile::Open(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("size"));
    EXPECT_TRUE(log.Take("preferences.json is damaged"));
}

TEST_F(Storage, SaveFilesStayInsideTheProfile) {
    // The empty name and "." would mean the folder itself, and the two names with ".." lead above
    // it. An absolute path is the subtle one: joining it to a folder with the path operator /
    // drops the folder altogether.
    for (const char* name : {"", ".", "..", "../up", "/etc/passwd"}) {
        EXPECT_THROW(SaveFile{name}, std::invalid_argument) << name;
    }
}

TEST_F(Storage, ProfileThatCannotBeMadeIsRefused) {
    WriteFileAtomically(folder.Path() / "file", "");
    // A plain file stands where a parent folder is needed, so the folder below it cannot be
    // created.
    EXPECT_THROW(Profile::Open(folder.Path() / "file/profile"), std::system_error);
}

TEST_F(Storage, EachProfileKeepsItsOwnDeviceId) {
    const std::string first = Device::UniqueId();
    Profile::Open(folder.Path() / "other");
    EXPECT_NE(Device::UniqueId(), first);
    // Returning to the first folder must give the first id again, which shows that the id is read
    // from the profile and not made anew at each opening.
    Profile::Open(folder.Path());
    EXPECT_EQ(Device::UniqueId(), first);
}

/// What happens to a profile's file on a player's machine.
struct Damage {
    // Also used as a key: the test of a single damaged file compares this text to leave one case
    // out, so a change of wording must be made in both places.
    const char* what;
    std::function<std::string(const std::string&)> change;
};

std::string Upper(std::string text) {
    // The parameter is unsigned because std::toupper has undefined behaviour for negative values,
    // which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// The order matters. The last entry harms only the ".copy" file, and the test that damages both
// files drops it by taking all but the last, so new kinds of damage belong before it.
const std::vector<Damage> Damages{
    {"upper-cased", Upper},
    {"truncated", [](const std::string& text) { return text.substr(0, 11); }},
    {"emptied", [](const std::string&) { return std::string{}; }},
    {"overwritten", [](const std::string& text) { return std::string(text.size(), '\0'); }},
    {"given an id without its check", [](const std::string& text) { return text.substr(0, 32) + "\n"; }},
};

// The function has the same name as the type and hides it, which is why the type is written
// "struct Damage" from here on. The text is read before the stream opens, since opening truncates
// the file, and the temporary stream closes at the end of the statement, so the new bytes can be
// read on return.
void Damage(const fs::path& file, const struct Damage& damage) {
    const std::string text = ReadFile(file).value();
    std::ofstream(file, std::ios::trunc | std::ios::binary) << damage.change(text);
}

// Matches by prefix, so "device-id" also finds "device-id.copy" and what is set aside under longer
// names. Sorting is needed because a directory is listed in no particular order.
std::vector<std::string> FilesOf(const fs::path& folder, std::string_view secret) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(secret)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

TEST_F(Storage, ASecretSurvivesDamageToEitherOfItsFilesAndKeepsTheDamagedBytes) {
    for (const std::string_view secret : {Device::DeviceIdFile, Device::GameServicesFile}) {
        // The first request makes the secret and both of its files, which the damage below needs
        // to find.
        const std::string id = Device::ProfileSecret(secret).value();
        for (const std::string& file : {std::string(secret), std::string(secret) + ".copy"}) {
            for (const struct Damage& damage : Damages) {
                // The main file is 32 digits and a newline, so cutting it to 32 characters and
                // adding a newline gives the same bytes. Nothing would be damaged, and the
                // ".damaged" file expected below would not appear.
                if (file == secret && damage.what == std::string_view("given an id without its check")) {
                    continue;  // That is the file's own form.
                }
                Damage(folder.Path() / file, damage);
                // Taken before the secret is asked for, because that call mends the file and moves
                // these bytes to ".damaged".
                const std::string damaged = ReadFile(folder.Path() / file).value();
                EXPECT_EQ(Device::ProfileSecret(secret), id) << file << " " << damage.what;
                EXPECT_EQ(ReadFile(folder.Path() / (file + ".damaged")), damaged) << file << " " << damage.what;
                EXPECT_TRUE(log.Take(file + " was damaged"));
                // Cleared so that the next round compares against its own bytes and not those of
                // an earlier round.
                fs::remove(folder.Path() / (file + ".damaged"));
                EXPECT_EQ(Device::ProfileSecret(secret), id) << "the mended file is whole again";
            }
            // A missing file is restored from its partner too. It has to be whole before the loop
            // moves on, since the next rounds damage the partner.
            fs::remove(folder.Path() / file);
            EXPECT_EQ(Device::ProfileSecret(secret), id) << file << " missing";
        }
        EXPECT_EQ(ReadFile(folder.Path() / secret), id + "\n") << "the file keeps its form";
    }
    EXPECT_EQ(Device::UniqueId(), Device::ProfileSecret(Device::DeviceIdFile));
}

TEST_F(Storage, ASecretWhoseCopiesAreBothDamagedStaysLostUntilRenewed) {
    // Leaves out the last kind of damage, which does not change the main file, so the secret would
    // survive it.
    for (const struct Damage& damage : std::span(Damages).first(Damages.size() - 1)) {
        // A folder for each round, because a loss lasts in the profile where it happened.
        const TemporaryFolder machine;
        Profile::Open(machine.Path());
        const std::string id = Device::ProfileSecret(Device::DeviceIdFile).value();
        Damage(machine.Path() / "device-id", damage);
        Damage(machine.Path() / "device-id.copy", damage);
        const std::string damaged = ReadFile(machine.Path() / "device-id").value();

        // The same loss is an empty optional here and an exception from UniqueId.
        EXPECT_FALSE(Device::ProfileSecret(Device::DeviceIdFile)) << damage.what;
        EXPECT_THROW(Device::UniqueId(), std::runtime_error);
        EXPECT_THAT(FilesOf(machine.Path(), "device-id"),
                    testing::ElementsAre("device-id.copy.damaged", "device-id.damaged"));
        EXPECT_EQ(ReadFile(machine.Path() / "device-id.damaged"), damaged);
        // Neither file exists under its own name any more, as in a new profile, yet reopening must
        // not lead to a fresh id.
        Profile::Open(machine.Path());
        EXPECT_FALSE(Device::ProfileSecret(Device::DeviceIdFile)) << "a later start does not forget it";
        // This secret is first asked for here and is made as usual: a loss concerns one secret,
        // not the profile.
        EXPECT_TRUE(Device::ProfileSecret(Device::GameServicesFile)) << "the other secret is not touched";

        const std::string renewed = Device::RenewProfileSecret(Device::DeviceIdFile);
        EXPECT_NE(renewed, id);
        EXPECT_EQ(Device::UniqueId(), renewed);
        EXPECT_EQ(ReadFile(machine.Path() / "device-id.damaged"), damaged) << "nothing is written over it";
        log.Take("was damaged");
    }
}

/// Two whole files that name different ids, as after a copy from another machine: nothing tells which account is the
/// player's, so neither wins, and neither is called damaged.
TEST_F(Storage, TwoWholeFilesThatDisagreeAreLostAndKeptAsTheyAre) {
    Profile::Open(folder.Path() / "elsewhere");
    // Called for its effect of writing the two files, whose bytes are then borrowed.
    Device::ProfileSecret(Device::DeviceIdFile);
    const std::string elsewhere = ReadFile(folder.Path() / "elsewhere" / "device-id").value();
    const std::string elsewhereCopy = ReadFile(folder.Path() / "elsewhere" / "device-id.copy").value();

    // Replaces the main file in one round and the copy in the other, so a rule that prefers either
    // place would fail.
    for (const bool copyReplaced : {false, true}) {
        const TemporaryFolder machine;
        Profile::Open(machine.Path());
        Device::ProfileSecret(Device::DeviceIdFile);
        const fs::path replaced = machine.Path() / (copyReplaced ? "device-id.copy" : "device-id");
        // Each file is replaced by one of its own kind. The copy has a different form from the
        // main file, so mixing them would test damage and not disagreement.
        WriteFileAtomically(replaced, copyReplaced ? elsewhereCopy : elsewhere);
        const std::vector<std::string> before = FilesOf(machine.Path(), "device-id");
        const std::string primary = ReadFile(machine.Path() / "device-id").value();
        const std::string copy = ReadFile(machine.Path() / "device-id.copy").value();

        // Asks twice, to show that the first refusal changes neither the files nor the next
        // answer.
        for (int start = 0; start < 2; ++start) {
            EXPECT_FALSE(Device::ProfileSecret(Device::DeviceIdFile)) << copyReplaced << ", start " << start;
            EXPECT_EQ(FilesOf(machine.Path(), "device-id"), before) << "neither is set aside";
        }
        const Device::SecretLoss loss = Device::WhyLost(Device::DeviceIdFile);
        EXPECT_EQ(loss.kind, Device::SecretLoss::Kind::Disagreeing);
        EXPECT_THAT(loss.files, testing::ElementsAre("device-id", "device-id.copy"));
        EXPECT_TRUE(log.Take("name different accounts"));

        const std::string renewed = Device::RenewProfileSecret(Device::DeviceIdFile);
        EXPECT_EQ(Device::UniqueId(), renewed);
        EXPECT_EQ(ReadFile(machine.Path() / "device-id.replaced"), primary) << "a new start keeps both";
        EXPECT_EQ(ReadFile(machine.Path() / "device-id.copy.replaced"), copy);
        log.Take("is kept as");
    }
}

/// Both files gone, while the saves of this machine hold the account that they named.
TEST_F(Storage, ASecretWhoseFilesAreGoneIsLostWhileTheSavesHoldItsAccount) {
    const std::string id = Device::UniqueId();
    Device::ProfileSecret(Device::GameServicesFile);
    // The witness says whether the saves hold an account for a secret. It says yes for the device
    // id only, so the game services secret serves as the counterexample.
    Device::SetSecretWitness([](std::string_view name) { return name == Device::DeviceIdFile; });
    for (const std::string_view secret : {Device::DeviceIdFile, Device::GameServicesFile}) {
        fs::remove(folder.Path() / secret);
        fs::remove(folder.Path() / (std::string(secret) + ".copy"));
    }
    EXPECT_FALSE(Device::ProfileSecret(Device::DeviceIdFile));
    EXPECT_FALSE(Device::ProfileSecret(Device::DeviceIdFile)) << "nor at a later start";
    const Device::SecretLoss loss = Device::WhyLost(Device::DeviceIdFile);
    EXPECT_EQ(loss.kind, Device::SecretLoss::Kind::Missing);
    EXPECT_THAT(loss.files, testing::ElementsAre("device-id", "device-id.copy"));
    EXPECT_TRUE(Device::ProfileSecret(Device::GameServicesFile)) << "the saves hold no account of that one";

    EXPECT_NE(Device::RenewProfileSecret(Device::DeviceIdFile), id);
    // Has to come before the files are removed again: with the witness still set, their absence
    // would count as a loss and not as a new profile. It is also static state that would reach
    // into later tests.
    Device::SetSecretWitness({});
    fs::remove(folder.Path() / "device-id");
    fs::remove(folder.Path() / "device-id.copy");
    EXPECT_TRUE(Device::ProfileSecret(Device::DeviceIdFile)) << "a new profile makes its id";
}

TEST_F(Storage, AnOldProfileWithoutACopyGetsOne) {
    WriteFileAtomically(folder.Path() / "device-id", "00112233445566778899aabbccddeeff\n");
    // This read also writes the missing copy. The next step removes the main file, so the same id
    // can then come only from that copy.
    EXPECT_EQ(Device::UniqueId(), "00112233445566778899aabbccddeeff");
    fs::remove(folder.Path() / "device-id");
    EXPECT_EQ(Device::UniqueId(), "00112233445566778899aabbccddeeff");
}

TEST(Cipher, AgreesWithOtherAesImplementationsAndRejectsDamage) {
    constexpr auto Key = "0123456789abcdef";
    constexpr auto Iv = "fedcba9876543210";
    // A fixed answer catches a change that a round trip would miss, such as another mode or
    // padding. Seven bytes are padded to one block of 16, which makes 24 characters of base64.
    EXPECT_EQ(Cipher::Encrypt("hunter2", Key, Iv), "Vc4Rz1Gx39tRxi6cd4E90w==");
    // An empty text is a valid result and differs from the empty optional that a refusal gives.
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt("", Key, Iv), Key, Iv), "");
    // The first has no block at all, the second has characters outside the base64 alphabet, and
    // "AAAA" decodes to three bytes, fewer than a block of 16.
    for (const char* damaged : {"", "not base64!", "AAAA"}) {
        EXPECT_FALSE(Cipher::Decrypt(damaged, Key, Iv)) << damaged;
    }
}

}  // namespace
}  // namespace quorvane
