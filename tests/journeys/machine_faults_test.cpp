// Faults of the player's own machine, and of the way to the server, as the player meets them.

#include <gmock/gmock.h>

#include "backend/machine_texts.hpp"
#include "data/game.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/host/http_host.hpp"
#include "support/full_disk.hpp"
#include "support/game/journey.hpp"
#include "support/server/certificate.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using enum MachineTexts::Text;

class MachineFaults : public Journey {
protected:
    void Damage(std::string_view file) { WriteFileAtomically(profile.Path() / file, "not an id\n"); }

    /// The game's own back end, on its profile as it is played.
    void PlayOnOwnBackend() {
        PlayOn(std::make_shared<server::Backend>(server::Backend::Options{.folder = profile.Path(),
                                                                          .content = server::SharedContent(),
                                                                          .computerAccounts = 0,
                                                                          .tellsStorageFaults = true}));
    }

    void EnterName(const std::string& name) {
        Type("SetNameInputField", name);
        Tap("SetNameButton");
    }
};

TEST_F(MachineFaults, ALostIdIsToldBeforeANewStartIsOffered) {
    Prepare(saves::Level12);
    const std::string account = AccountId();
    Damage("device-id");
    Damage("device-id.copy");
    Launch();
    WaitFor(Target::Showing(MachineTexts::Get(GuestLost, profile.Path().string())));
    Shot("title-guest-lost");
    EXPECT_FALSE(CanTap("GuestLogin") || CanTap("EmailLogin")) << "nothing starts before the player has read it";
    EXPECT_EQ(ReadFile(profile.Path() / "device-id.damaged"), "not an id\n");

    Tap("StartAnew");
    Tap("GuestLogin");
    WaitForMainScene();
    EXPECT_NE(Game::player->backendID, account);
    EXPECT_TRUE(Objects::setNamePanel.IsShown()) << "a new guest";
    EXPECT_EQ(Server().HumanAccounts().size(), 2) << "the old account is still there";

    Damage(Device::GameServicesFile);
    Launch();
    Tap("GameServicesLogin");
    WaitFor(Target::Showing(MachineTexts::Get(GameServicesLost, profile.Path().string())));
    Tap("StartAnew");
    WaitForMainScene();
}

TEST_F(MachineFaults, AFullDiskIsToldWithItsFolderAndTheCallIsNotRepeated) {
    PlayOnOwnBackend();
    Launch();
    Tap("GuestLogin");
    WaitForMainScene();

    {
        const FullDisk full(fs::file_size(profile.Path() / "quorvane.db-wal"));
        EnterName("Emberwake");
        ExpectNoticeText(MachineTexts::Get(DiskFull, profile.Path().string()));
        const int sent = Network().CountSent("SetDisplayName") + Network().CountSent("NewPlayerData");
        PassTime(Seconds{3 * Game::RetryTime});
        Settle();
        EXPECT_EQ(Network().CountSent("SetDisplayName") + Network().CountSent("NewPlayerData"), sent)
            << "a full disk is not a network to try again";
        EXPECT_FALSE(IsLoading());
        EXPECT_TRUE(log.Take("The disk is full"));
    }
    Shot("name-disk-full");
    EnterName("Emberwake");
    WaitUntil([] { return Game::player->name == "Emberwake"; });
}

TEST_F(MachineFaults, AFaultToldOnTheTitleGivesWayToTheNextNotice) {
    PlayOnOwnBackend();
    Launch();
    {
        const FullDisk full(fs::file_size(profile.Path() / "quorvane.db-wal"));
        Tap("GuestLogin");
        ExpectNoticeText(MachineTexts::Get(DiskFull, profile.Path().string()));
        EXPECT_TRUE(log.Take("The disk is full"));
    }
    // The title's notices stay until the next one, so a long one must not keep the next out.
    Network().SetOffline(true);
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(NoAnswer));
}

TEST_F(MachineFaults, TheWayToTheServerIsToldAsWhatGoesWrong) {
    const TemporaryFolder keys;
    const server::HttpHost host(Server(), server::WriteCertificate(keys.Path()));
    PlayOn(ConnectTo(host.Url()));
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(UntrustedServer));
    Shot("title-untrusted");
    EXPECT_TRUE(CanTap("GuestLogin"));

    PlayOn(ConnectTo("http://127.0.0.1:1"));
    Launch();
    Tap("GuestLogin");
    ExpectNoticeText(MachineTexts::Get(NoAnswer));
    EXPECT_TRUE(CanTap("GuestLogin"));

    PlayOn(ConnectTo(host.Url(), server::CertificateIn(keys.Path())));
    StartAsNewGuest();
    EXPECT_TRUE(Objects::setNamePanel.IsShown()) << "the same host, once its certificate is trusted";
}

}  // namespace
}  // namespace quorvane
