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
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(fs::status(folder.Path() / "preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, EncryptedFileOpensOnlyWithItsPassword) {
    const std::vector<std::string> lines{"first secret", "second"};
    SaveFile{"log", "right"}.Save("lines", lines);

    EXPECT_EQ(ReadFile(folder.Path() / "log")->find("secret"), std::string::npos);
    EXPECT_EQ(SaveFile("log", "right").Load<std::vector<std::string>>("lines"), lines);
    EXPECT_FALSE(SaveFile("log", "right").Load<int>("lines"));
    EXPECT_FALSE(SaveFile("log", "wrong").HasKey("lines"));
}

TEST_F(Storage, DamagedFileReadsAsMissingAndIsLogged) {
    WriteFileAtomically(folder.Path() / "preferences.json", R"({"size": )");
    Profile::Open(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("size"));
    EXPECT_TRUE(log.Take("preferences.json is damaged"));
}

TEST_F(Storage, SaveFilesStayInsideTheProfile) {
    for (const char* name : {"", ".", "..", "../up", "/etc/passwd"}) {
        EXPECT_THROW(SaveFile{name}, std::invalid_argument) << name;
    }
}

TEST_F(Storage, ProfileThatCannotBeMadeIsRefused) {
    WriteFileAtomically(folder.Path() / "file", "");
    EXPECT_THROW(Profile::Open(folder.Path() / "file/profile"), std::system_error);
}

TEST_F(Storage, EachProfileKeepsItsOwnDeviceId) {
    const std::string first = Device::UniqueId();
    Profile::Open(folder.Path() / "other");
    EXPECT_NE(Device::UniqueId(), first);
    Profile::Open(folder.Path());
    EXPECT_EQ(Device::UniqueId(), first);
}

TEST(Cipher, AgreesWithOtherAesImplementationsAndRejectsDamage) {
    constexpr auto Key = "0123456789abcdef";
    constexpr auto Iv = "fedcba9876543210";
    EXPECT_EQ(Cipher::Encrypt("hunter2", Key, Iv), "Vc4Rz1Gx39tRxi6cd4E90w==");
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt("", Key, Iv), Key, Iv), "");
    for (const char* damaged : {"", "not base64!", "AAAA"}) {
        EXPECT_FALSE(Cipher::Decrypt(damaged, Key, Iv)) << damaged;
    }
}

}  // namespace
}  // namespace quorvane
