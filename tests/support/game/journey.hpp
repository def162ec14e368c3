#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.hpp"
#include "data/game.hpp"
#include "protocol/simulated_transport.hpp"
#include "support/engine/play_test.hpp"
#include "support/game/saves.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane {

/// The real game on the real back end, played as `PlayTest` plays, in the language that QUORVANE_LANGUAGE names.
///
///     TEST_F(Journey, GoldIsStillThereAfterARestart) {
///         StartAs(saves::Level12, [](server::Player& player) { player.SendGifts("Hello", {...}); });
///         Tap("MailBoxButton");
///         ...
///         Restart();
///         EXPECT_EQ(Stored().money, Game::player->money);
///     }
class Journey : public PlayTest {
protected:
    using Change = std::function<void(server::Player&)>;
    using Fault = SimulatedTransport::Fault;

    Journey();

    /// Prepares this device's account, lets `change` alter it, signs in and waits for the home screen.
    void StartAs(const Save& save, const Change& change = {});
    /// Signs in without an account and waits for the main scene, where the name entry opens.
    void StartAsNewGuest() { Boot(); }
    /// The steps of those, for journeys of the title scene. `Launch` ends a game that is running.
    void Prepare(const Save& save, const Change& change = {});
    void Launch();
    void WaitForMainScene();

    /// `Restart` runs this: it launches the game and signs in as the guest.
    void Boot() override;
    void Shutdown() override;

    /// The back end outlives restarts. It has computer-run accounts only if this is called before anything else.
    void UseComputerAccounts(int count = 20);
    server::Backend& Server();
    /// From the next launch on, the game plays on this back end and not on `Server()`.
    void PlayOn(std::shared_ptr<Endpoint> endpoint) { endpoint_ = std::move(endpoint); }
    /// Between the two: `Network().Inject("BuyItem", Fault::LoseAnswer)`, `SetOffline`, `CountSent`.
    SimulatedTransport& Network();
    /// Waits until every request has been answered, and those that the answers cause. Retries do not count.
    void Settle();

    /// This device's guest account, and its records as the server has them.
    std::string AccountId();
    PlayerData Stored();
    /// Changes those records and reloads them into the running game.
    void ChangeStored(const Change& change);
    /// Moves the date, for game and server alike, without playing the frames in between.
    void PassTime(Seconds time);

    /// A character as the game holds it.
    static Character& Hero(std::size_t index = 0) { return *Game::player->characters.at(index); }
    /// What the notification line says, without tags; empty while it is hidden.
    static std::string Notice();
    /// Wait until the line contains the text of a language key (of a pattern, its longest fixed piece), or a text as it
    /// stands.
    void ExpectNotice(std::string_view key, Place place = Place::current());
    void ExpectNoticeText(const std::string& text, Place place = Place::current());
    static bool IsLoading();

    /// A notice over the counters or tools in the header of the screen in front.
    std::vector<std::string> OwnScreenProblems() override;

private:
    std::shared_ptr<server::Backend> server_;
    std::shared_ptr<Endpoint> endpoint_;
    std::shared_ptr<SimulatedTransport> network_;
    std::optional<Application> game_;
};

}  // namespace quorvane
