/*
 * Runs the game against a back end in the same process. The back end, the transport and the game
 * are made in that order, each on first need; Shutdown drops the last two and keeps the back end,
 * so a player's records outlive a restart. The waiting helpers play frames until the game and its
 * requests have come to rest.
 */
#include "support/game/journey.hpp"

#include <cstdlib>
#include <map>

#include "backend/get_server_data.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/text/rich_text.hpp"
#include "platform/device.hpp"
#include "support/game/notice_cover.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

/// The title's five seconds pass in few frames.
constexpr int TitleFrameRate = 15;

// Throws std::out_of_range for a language that is not in the table.
const char* LanguageCodeOf(const std::string& language) {
    static const std::map<std::string, const char*> Codes{
        {"Korean", "ko"}, {"English", "en"}, {"Japanese", "ja"}, {"Chinese", "zh"}, {"Spanish", "es"}};
    return Codes.at(language);
}

}  // namespace

Journey::Journey() {
    setenv("LANGUAGE", LanguageCodeOf(ShotLanguage()), 1);
}

void Journey::StartAs(const Save& save, const Change& change) {
    Prepare(save, change);
    Boot();
}

void Journey::Prepare(const Save& save, const Change& change) {
    server::CreatePlayer(Server(), Device::UniqueId(), std::string{saves::PlayerName}, [&](server::Player& player) {
        // The save goes in first, so that `change` can override parts of it.
        Apply(save, player);
        if (change) {
            change(player);
        }
    });
}

void Journey::Launch() {
    if (game_) {
        Shutdown();
    }
    // Called for its effect: it makes the transport if there is none, and the next line hands that
    // to the game.
    Network();
    game_.emplace(network_);
    GameTime::SetFrameRate(TitleFrameRate);
}

void Journey::Boot() {
    Launch();
    Tap("GuestLogin");
    WaitForMainScene();
}

void Journey::WaitForMainScene() {
    WaitUntil([] { return Objects::isInitialized; });
    WaitUntilGone(Objects::firstBlackPanel);
    Settle();
}

void Journey::Shutdown() {
    // The answers still on their way have nobody left to hear them.
    network_.reset();
    game_.reset();
    PlayTest::Shutdown();
}

void Journey::UseComputerAccounts(int count) {
    // A failed assertion returns at once and leaves the running back end as it is. Server() and
    // Network() both start one without computer accounts, so a later call comes too late.
    ASSERT_FALSE(server_) << "the back end is already running";
    server::Backend::Options options = server::TestOptions();
    options.computerAccounts = count;
    server_ = std::make_shared<server::Backend>(std::move(options));
}

server::Backend& Journey::Server() {
    if (!server_) {
        UseComputerAccounts(0);
    }
    return *server_;
}

SimulatedTransport& Journey::Network() {
    if (!network_) {
        Server();
        // The endpoint is looked up just here, which is why PlayOn has no effect on a transport
        // that already exists.
        network_ = std::make_shared<SimulatedTransport>(endpoint_ ? endpoint_ : server_);
    }
    return *network_;
}

void Journey::Settle() {
    WaitUntil([this] { return Network().Idle(); });
}

std::string Journey::AccountId() {
    return Server().AccountOfDevice(Device::UniqueId());
}

PlayerData Journey::Stored() {
    return server::StoredPlayer(Server(), AccountId());
}

void Journey::ChangeStored(const Change& change) {
    Server().WithPlayer(AccountId(), change);
    GetServerData::GetAllData();
    // The reload travels as requests, so the game holds the new records only after they are
    // answered.
    Settle();
}

void Journey::PassTime(Seconds time) {
    clock.Advance(time);
    Frames(1);
}

std::vector<std::string> Journey::OwnScreenProblems() {
    return HeaderPartsUnderNotice();
}

std::string Journey::Notice() {
    const Node text = Named("NotificationText");
    return text.IsVisible() ? WithoutTags(text.GetText()) : "";
}

void Journey::ExpectNotice(std::string_view key, Place place) {
    // Of a pattern, the longest of the pieces that stand between its values.
    std::string expected;
    // "Bought {} for {} gold" splits into "Bought ", " for " and " gold", and the first, with
    // seven characters, is looked for. Of equally long pieces the earlier wins.
    for (const std::string& piece : Split(WithoutTags(Localize::Get(key)), "{}")) {
        expected = piece.size() > expected.size() ? piece : expected;
    }
    ExpectNoticeText(expected, place);
}

void Journey::ExpectNoticeText(const std::string& text, Place place) {
    // Counted in real time, so the wait ends even if the notice never comes.
    const double deadline = GameTime::RealNow() + 2 * Patience;
    while (!Contains(Notice(), text) && GameTime::RealNow() < deadline) {
        Frames(1);
    }
    if (!Contains(Notice(), text)) {
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line()))
            << "No notice said \"" << text << "\"; the last was \"" << Named("NotificationText").GetText() << '"';
    }
}

bool Journey::IsLoading() {
    return Named("LoadingPanel").IsShown();
}

}  // namespace quorvane
