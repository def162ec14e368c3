// Faults of the player's own machine, and of the way to the server, as the player meets them.

#include <algorithm>
#include <cerrno>

#include <gmock/gmock.h>

#include "app/application.hpp"
#include "backend/machine_texts.hpp"
#include "data/game.hpp"
#include "engine/text/shaping.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/widgets/text.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/profile.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/host/http_host.hpp"
#include "support/full_disk.hpp"
#include "support/game/journey.hpp"
#include "support/permissions.hpp"
#include "support/server/certificate.hpp"
#include "support/server/failing_writes.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using enum MachineTexts::Text;
using MachineTexts::Unbroken;
using testing::HasSubstr;

/// The text without the joiners that keep a path on one line.
std::string Joined(std::string text) {
    // Each pass searches from the start again and ends when none is left. The length is in bytes:
    // the joiner takes three in UTF-8.
    for (std::size_t joiner = 0; (joiner = text.find("\u2060")) != std::string::npos;) {
        text.erase(joiner, std::string_view("\u2060").size());
    }
    // No-break spaces become plain ones, two bytes giving way to one, so that a folder with a
    // space in its name compares equal.
    for (std::size_t space = 0; (space = text.find("\u00A0")) != std::string::npos;) {
        text.replace(space, std::string_view("\u00A0").size(), " ");
    }
    return text;
}

// Puts the profile folder, the disk or the connection into a faulty state, then checks the words
// the player reads and what can still be tapped. Tests of the disk use PlayOnOwnBackend, whose
// database lies in the same profile folder as the id files.
class MachineFaults : public Journey {
protected:
    // Replaces the whole file, so nothing of the former id is left in it to recover.
    void Damage(std::string_view file) { WriteFileAtomically(profile.Path() / file, "not an id\n"); }

    /// The game's own back end, on its profile as it is played.
    std::shared_ptr<server::Backend> PlayOnOwnBackend() {
        // The database shares the folder with the id files, and storage faults are told with that
        // folder. The caller may keep the pointer to launch again on the same accounts.
        auto backend = std::make_shared<server::Backend>(server::Backend::Options{.folder = profile.Path(),
                                                                                  .content = server::SharedContent(),
                                                                                  .computerAccounts = 0,
                                                                                  .tellsStorageFaults = true});
        PlayOn(backend);
        return backend;
    }

    /// Launches the game as it runs on its own back end, which knows the accounts of the profile's secrets.
    void LaunchOn(const std::shared_ptr<server::Backend>& backend) {
        Launch();
        WitnessProfileSecrets(backend);
    }

    static std::string LostAccountText() { return Named("LostAccountWindow/text").GetText(); }

    /// Whether the path lies whole on one line of the text node.
    static bool OnOneLine(const Node& text, const std::string& path) {
        // Looks at the lines as they were laid out, not at the text as it was set. A path broken
        // over two lines is found in neither of them.
        return std::ranges::any_of(text.Get<Text>().CurrentLayout().shaped->lines, [&](const ShapedText::Line& line) {
            return Joined(line.text).find(path) != std::string::npos;
        });
    }

    void EnterName(const std::string& name) {
        Type("SetNameInputField", name);
        Tap("SetNameButton");
    }
};

// With both the id and its copy damaged there is nothing to mend from. The damaged files must be
// kept under new names, and the login buttons stay shut until the player has chosen to start anew.
TEST_F(MachineFaults, ALostIdIsToldBeforeANewStartIsOffered) {
    Prepare(saves::Level12);
    const std::string account = AccountId();
    Damage("device-id");
    Damage("device-id.copy");
    Launch();
    WaitFor(Target::Showing(MachineTexts::Get(GuestLost)));
    Shot("title-guest-lost");
    EXPECT_FALSE(CanTap("GuestLogin") || CanTap("EmailLogin")) << "nothing starts before the player has read it";
    // Set aside with its content unchanged.
    EXPECT_EQ(ReadFile(profile.Path() / "device-id.damaged"), "not an id\n");
    for (const char* kept : {"device-id.damaged", "device-id.copy.damaged"}) {
        EXPECT_THAT(LostAccountText(), HasSubstr(Unbroken(kept))) << "each damaged file is named";
    }
    EXPECT_TRUE(OnOneLine(Named("LostAccountWindow/text"), profile.Path().string()));

    Tap("StartAnew");
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_NE(Game::player->backendID, account);
    EXPECT_TRUE(Objects::setNamePanel.IsShown()) << "a new guest";
    EXPECT_EQ(Server().HumanAccounts().size(), 2) << "the old account is still there";

    // The second account id goes the same way, but its loss is told only once its own login is
    // tapped.
    Damage(Device::GameServicesFile);
    // Without the copy just one damaged file remains, which the window words differently from two.
    fs::remove(profile.Path() / "game-services-id.copy");
    Launch();
    Tap("GameServicesLogin");
    WaitFor(Target::Showing(MachineTexts::Get(GameServicesLost)));
    EXPECT_THAT(LostAccountText(),
                HasSubstr(MachineTexts::Get(LostDamagedFile, Unbroken(profile.Path().string()),
                                            Unbroken("game-services-id.damaged"), MachineTexts::Get(GameServicesLost))))
        << "one damaged file";
    Tap("StartAnew");
    WaitForMainScene();
}

/// A damaged id that cannot be mended, in a folder that may not be written, is told, and the buttons stay usable.
TEST_F(MachineFaults, AnIdThatCannotBeMendedIsToldAndTheButtonsStay) {
    // Only the first file is damaged below; the copy still holds the id, which is why the same
    // account is reached in the end.
    Prepare(saves::Level12);
    Damage("device-id");
    {
        const HeldToPermissions asAPlayer;
        const fs::perms before = fs::status(profile.Path()).permissions();
        // Reading and entering stay allowed, but no file can be created, renamed or removed in the
        // folder, so the mending fails.
        fs::permissions(profile.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        Launch();
        ExpectNoticeText(MachineTexts::Get(CannotWrite, Unbroken(profile.Path().string())));
        EXPECT_TRUE(log.Take("Reading the device id"));
        // Given back before the login, which then finds a folder it can write to.
        fs::permissions(profile.Path(), before);
    }
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_EQ(Game::player->backendID, AccountId());
    log.Take("was damaged");
}

// Missing id files alone would look like a first start. Here the database still holds the guest's
// account, so the loss has to be told and a new guest may not begin unasked.
TEST_F(MachineFaults, AGuestWhoseIdFilesAreGoneWhileTheSavesHoldItIsToldAsLost) {
    const auto backend = PlayOnOwnBackend();
    LaunchOn(backend);
    Tap("GuestLogin");
    WaitForMainScene();
    EnterName("Emberwake");
    WaitUntil([] { return Game::player->name == "Emberwake"; });
    const std::string account = Game::player->backendID;

    // Both must go, since a remaining copy would still hold the id.
    fs::remove(profile.Path() / "device-id");
    fs::remove(profile.Path() / "device-id.copy");
    LaunchOn(backend);
    WaitFor(Target::Showing(MachineTexts::Get(GuestLost)));
    EXPECT_THAT(LostAccountText(), HasSubstr(Unbroken("device-id.copy")));
    EXPECT_FALSE(CanTap("GuestLogin"));
    Shot("title-guest-files-gone");

    Tap("StartAnew");
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_NE(Game::player->backendID, account);
    EXPECT_EQ(backend->HumanAccounts().size(), 2) << "the old account is still there";
}

// Both files are whole, yet they name different accounts, and nothing tells which one is right.
// Neither may be overwritten or set aside; the choice is left to the player.
TEST_F(MachineFaults, TwoIdFilesThatDisagreeAreToldAndLeftAsTheyAre) {
    Prepare(saves::Level12);
    const std::string account = AccountId();
    const std::string primary = ReadFile(profile.Path() / "device-id").value();
    // A whole copy from another machine's profile.
    const TemporaryFolder elsewhere;
    // Asking for the id in an empty profile makes its files, and the result itself is not needed.
    // The test's own profile must be opened again before the launch, or the game would run on the
    // other folder.
    Profile::Open(elsewhere.Path());
    Device::UniqueId();
    const std::string copy = ReadFile(elsewhere.Path() / "device-id.copy").value();
    Profile::Open(profile.Path());
    WriteFileAtomically(profile.Path() / "device-id.copy", copy);

    Launch();
    WaitFor(Target::Showing(MachineTexts::Get(GuestLost)));
    EXPECT_THAT(LostAccountText(), HasSubstr(Unbroken("device-id.copy")));
    Shot("title-guest-ids-disagree");
    // The launch has changed neither file.
    EXPECT_EQ(ReadFile(profile.Path() / "device-id"), primary);
    EXPECT_EQ(ReadFile(profile.Path() / "device-id.copy"), copy);
    EXPECT_FALSE(fs::exists(profile.Path() / "device-id.damaged") ||
                 fs::exists(profile.Path() / "device-id.copy.damaged"));
    EXPECT_TRUE(log.Take("name different accounts"));

    // As the window advises: the wrong one deleted, the game started again.
    fs::remove(profile.Path() / "device-id.copy");
    Launch();
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_EQ(Game::player->backendID, account);
}

// The same name is entered twice, on the full disk and after it. In between, time runs past
// several retries to show that the failed call is not sent again.
TEST_F(MachineFaults, AFullDiskIsToldWithItsFolderAndTheCallIsNotRepeated) {
    PlayOnOwnBackend();
    Launch();
    Tap("GuestLogin");
    WaitForMainScene();

    {
        // SQLite appends its commits to the write-ahead log, so the size is taken after the
        // sign-in has written there. The next commit is the one that no longer fits.
        const FullDisk full(fs::file_size(profile.Path() / "quorvane.db-wal"));
        EnterName("Emberwake");
        ExpectNoticeText(MachineTexts::Get(DiskFull, Unbroken(profile.Path().string())));
        // Counted once the notice is up, as the sum of both calls, so that a repeat of either
        // shows. Three retry times later the sum must be the same.
        const int sent = Network().CountSent("SetDisplayName") + Network().CountSent("NewPlayerData");
        PassTime(Seconds{3 * Game::RetryTime});
        Settle();
        EXPECT_EQ(Network().CountSent("SetDisplayName") + Network().CountSent("NewPlayerData"), sent)
            << "a full disk is not a network to try again";
        EXPECT_FALSE(IsLoading());
        EXPECT_TRUE(log.Take("The disk is full"));
    }
    Shot("name-disk-full");
    // The disk has room again from the end of the block on, and the same name now goes through.
    EnterName("Emberwake");
    WaitUntil([] { return Game::player->name == "Emberwake"; });
}

TEST_F(MachineFaults, ADiskThatTurnsReadOnlyWhilePlayingIsToldAsReadOnly) {
    server::FailingWrites disk;
    PlayOnOwnBackend();
    Launch();
    Tap("GuestLogin");
    WaitForMainScene();

    // Set only after the sign-in, so the fault falls on a write in the middle of play.
    disk.FailWith(EROFS);
    EnterName("Emberwake");
    ExpectNoticeText(MachineTexts::Get(ReadOnlyDisk, Unbroken(profile.Path().string())));
    EXPECT_TRUE(log.Take("the disk has turned read-only"));
    EXPECT_TRUE(OnOneLine(Named("NotificationText"), profile.Path().string()));
    Shot("name-read-only-disk");
    // Zero ends the failures.
    disk.FailWith(0);
    EnterName("Emberwake");
    WaitUntil([] { return Game::player->name == "Emberwake"; });
}

/// Whatever the width of the line, a folder in a notice lies whole on one line.
TEST(MachinePaths, AFolderIsNeverBrokenInside) {
    // Spaces, slashes, dots and a hyphen: places where a line might be broken.
    const std::string folder = "/home/player one/.local/share/quorvane-2";
    const std::string text =
        MachineTexts::ForError({.code = BackendError::Code::ReadOnlyDisk, .message = {}, .details = folder});
    const TextStyle style{.size = 30};
    // From a line that just holds the folder to one that holds the whole text.
    for (float width = 650; width <= 2000; width += 10) {
        // The height is unbounded, so the width alone decides the breaks. From 650 to 2000 in
        // steps of 10 makes 136 widths.
        const TextLayout layout = TextLayout::Fit(text, style, {width, TextLayout::Unbounded});
        EXPECT_TRUE(std::ranges::any_of(layout.shaped->lines, [&](const ShapedText::Line& line) {
            return Joined(line.text).find(folder) != std::string::npos;
        })) << width;
    }
}

TEST_F(MachineFaults, AFaultToldOnTheTitleGivesWayToTheNextNotice) {
    PlayOnOwnBackend();
    Launch();
    {
        // Taken before the login, so the very first write of the new guest meets the full disk.
        const FullDisk full(fs::file_size(profile.Path() / "quorvane.db-wal"));
        Tap("GuestLogin");
        ExpectNoticeText(MachineTexts::Get(DiskFull, Unbroken(profile.Path().string())));
        EXPECT_TRUE(log.Take("The disk is full"));
    }
    // The title's notices stay until the next one, so a long one must not keep the next out.
    Network().SetOffline(true);
    // A second fault of another kind, whose text must replace the one still on show.
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(NoAnswer));
}

TEST_F(MachineFaults, TheWayToTheServerIsToldAsWhatGoesWrong) {
    const TemporaryFolder keys;
    // The host serves with a certificate written just now, which the first connection is not told
    // about. The folder is declared first and so outlives the host.
    const server::HttpHost host(Server(), server::WriteCertificate(keys.Path()));
    PlayOn(ConnectTo(host.Url()));
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(UntrustedServer));
    EXPECT_TRUE(log.Take("SSL_CERT_FILE=chain.pem (")) << "the warning reads as one line, its details in brackets";
    Shot("title-untrusted");
    EXPECT_TRUE(CanTap("GuestLogin"));

    // A port on this machine where no server is expected to listen, so the connection itself
    // fails.
    PlayOn(ConnectTo("http://127.0.0.1:1"));
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(NoAnswer));
    EXPECT_TRUE(CanTap("GuestLogin"));

    // The host is the same as at first; the only difference is the certificate handed to the
    // connection.
    PlayOn(ConnectTo(host.Url(), server::CertificateIn(keys.Path())));
    StartAsNewGuest();
    EXPECT_TRUE(Objects::setNamePanel.IsShown()) << "the same host, once its certificate is trusted";
}

}  // namespace
}  // namespace quorvane
