/*
 * Creates, arranges and removes the cards of the ally and enemy rooms. A card is cloned from its
 * side's template, linked weakly to its battler and stored on that battler as a set of handles.
 * Nobody tells a room about this: it compares its children with the last arranged list and lays
 * out the row again when they differ. A death only covers the card, and a separate call destroys
 * it, so a room can hold cards of the living and the dead together.
 */
#include "battleflow/view/rooms.hpp"

#include <algorithm>
#include <array>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/effect_pool.hpp"
#include "battleflow/view/view_cc.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/effects.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Battle::state;
using Battle::Who;

constexpr float InvisiblePosition = 680;
constexpr float GlideSeconds = 0.5F;

/// The space between two full cards, from 4 cards on. Where it is negative, the cards are narrowed to fit.
constexpr std::size_t FewestSpaced = 4;
// The index is the count less 4: 4 cards take 111.06, and 7 take -51.04, the first to be narrowed.
// The last entry serves 31 cards and more.
constexpr std::array Spacings{111.06F, 95.54F,  3.8F,    -51.04F, -88.46F, -119.1F, -143.3F, -162.0F, -178.2F, -191.2F,
                              -202.3F, -212.2F, -219.7F, -226.8F, -233.2F, -238.6F, -244.0F, -248.7F, -252.0F, -256.7F,
                              -259.9F, -263.1F, -266.6F, -269.0F, -271.0F, -273.5F, -275.6F, -285.0F};
constexpr float WidestRow = 2100;

/// From the middle of one card to that of the next.
float PitchOf(std::size_t count) {
    // The count is raised to 4 before the subtraction, which is unsigned: 2 - 4 would wrap to a
    // huge number and pick the last spacing.
    const std::size_t row = std::min(std::max(count, FewestSpaced) - FewestSpaced, Spacings.size() - 1);
    const float pitch = BattlerCard::FullWidth + Spacings[row];
    // Seven cards get 335 - 51.04 = 283.96, below the cap of 2100 / 7 = 300. The cap first bites
    // at 43 cards, where 2100 / 43 is less than the last pitch of 50.
    return pitch < BattlerCard::FullWidth ? std::min(pitch, WidestRow / static_cast<float>(count)) : pitch;
}

/// Keeps its cards side by side, in the order of its children. A new card starts in its place; the others glide.
class Room : public Component {
    void LateUpdate() override {
        std::vector<Node> cards = Owner().Children();
        // Dying cards may still be among the children. Leaving them out closes the gap at once,
        // and keeps old cards from being counted with the new ones when a room is refilled.
        std::erase_if(cards, [](Node card) { return card.IsBeingDestroyed(); });
        if (cards != arranged_) {
            // `arranged_` must still hold the old list here, since Arrange uses it to tell
            // newcomers from cards that were there. A mere change of order also counts as a
            // difference.
            Arrange(cards);
            arranged_ = std::move(cards);
        }
    }

    void Arrange(const std::vector<Node>& cards) const {
        const float pitch = PitchOf(cards.size());
        // Centres the row on 0: three cards at a pitch of 446.06 stand at -446.06, 0 and 446.06.
        // The size becomes a float before 1 is taken off, so an empty room does not wrap.
        float x = -pitch * (static_cast<float>(cards.size()) - 1) / 2;
        for (const Node card : cards) {
            const bool glides = !Game::powerSavingMode && std::ranges::find(arranged_, card) != arranged_.end();
            Tween::MoveX(card, x, glides ? GlideSeconds : 0);
            Battle::SetCardWidth(card, std::min(pitch, BattlerCard::FullWidth));
            x += pitch;
        }
    }

    std::vector<Node> arranged_;
};

const ComponentType<Room> RoomType{"Room"};

/// The card goes last in its room.
BattlerCard& CreateCard(Battler& battler) {
    const Node card = battler.isAlly ? Objects::allyBattlerObject.Clone(Objects::allyRoom)
                                     : Objects::enemyBattlerObject.Clone(Objects::enemyRoom);
    card.Show().Get<ViewCc>().battler = battler.weak_from_this();
    battler.card = std::make_shared<BattlerCard>(card, battler.isAlly);
    Battle::SetBattlerUI(battler);
    return *battler.card;
}

/// The body starts off the screen, and its health draws it in.
void SlideIn(Battler& battler) {
    const BattlerCard& card = CreateCard(battler);
    // A card with `forward` 1 starts at y = -680 and one with -1 at 680, each on the side away
    // from its opponents.
    card.body.SetPosition({0, -card.forward * InvisiblePosition});
}

template <typename Test>
void DestroyCards(Who who, Test isDue) {
    for (const auto& [side, room] : {std::pair{Who::Ally, Objects::allyRoom}, {Who::Enemy, Objects::enemyRoom}}) {
        for (const Node card : room.Children()) {
            const BattlerPtr battler = card.Get<ViewCc>().battler.lock();
            // A card whose battler no longer exists is due without a test, so `isDue` may
            // dereference what it gets.
            if ((who == side || who == Who::All) && (!battler || isDue(battler))) {
                card.Destroy();
            }
        }
    }
}

void LayToRest(const BattlerCard& card) {
    card.figures.Hide();
    card.banner.Hide();
    card.shroud.SetOpacity(1);
}

// The card is taken by value, because the routine outlives the call and a reference to the
// battler's own copy could dangle.
Routine DeadBarEffect(BattlerCard card) {
    constexpr float DropHeight = 60;
    constexpr float Beat = 1;
    constexpr float ReboundForce = 0.02F;
    constexpr float ReboundSeconds = 0.03F;
    constexpr float FadeSeconds = 2.5F;

    // The shroud closes during the first second, the bar falls during the next, and after one more
    // it fades for 2.5 s, ending 5.5 s after the start.
    Tween::Opacity(card.shroud, 1, Beat);
    co_await WaitSeconds{Beat};
    card.deadBar.SetPosition({0, DropHeight}).Show();
    if (!state.battling) {
        SoundManager::Add(SoundManager::disappearEnemies);
    }
    co_await Tween::MoveY(card.deadBar, 0, Beat);
    StartRoutine(Calculator::ReboundEffect(card.deadBar, ReboundForce, ReboundSeconds, false));
    LayToRest(card);
    co_await WaitSeconds{Beat};
    Tween::Opacity(card.deadBar, 0, FadeSeconds);
}

}  // namespace

void Battle::DestroyAllAlly() {
    Objects::allyRoom.DestroyChildren();
}

void Battle::DestroyAllEnemy() {
    Objects::enemyRoom.DestroyChildren();
}

void Battle::ClearDeadBattlerObjects() {
    // Goes by membership and not by health: a card is due when its battler has left its side's
    // list.
    DestroyCards(Who::All,
                 [](const BattlerPtr& battler) { return std::ranges::count(OwnSide(*battler), battler) == 0; });
}

Routine Battle::NewEnemyEffectBossImpact(BattlerPtr boss) {
    constexpr float StartScale = 45;
    constexpr float FallSeconds = 0.35F;
    constexpr float QuakeSeconds = 0.6F;
    constexpr float QuakeStrength = 32;

    // The pointer parameter keeps the boss alive over this wait. Quake, sound and burst follow it
    // so that they come with the landing.
    co_await Tween::Scale(CreateCard(*boss).body.SetScale(StartScale), 1, FallSeconds);
    StartRoutine(Calculator::ShakeBattleScreen(QuakeSeconds, QuakeStrength));
    SoundManager::Add(SoundManager::bossAppear);
    ShowEffectOn(*boss, Objects::hitCritical);
}

void CardView::SetUI() {
    Battle::DestroyAllAlly();
    Battle::DestroyAllEnemy();
    for (const BattlerPtr& ally : state.ally) {
        SlideIn(*ally);
    }
    InstantiateAllEnemy();
}

void CardView::InstantiateAllEnemy() {
    for (const BattlerPtr& enemy : Battle::Enemy()) {
        SlideIn(*enemy);
    }
}

void CardView::InstantiateNewBattler(Battler& newcomer, std::size_t position) {
    SlideIn(newcomer);
    // The room may also hold cards of the dead, so the place is found through the battler behind the newcomer.
    const Battlers& side = Battle::OwnSide(newcomer);
    // In a side of four, a newcomer at 1 takes the place of the card of battler 2. With no battler
    // behind, or one without a card, it stays last.
    if (const Node behind = position + 1 < side.size() ? CardOf(*side[position + 1]).battlerObject : Node{}) {
        CardOf(newcomer).battlerObject.SetSiblingIndex(behind.SiblingIndex());
    }
    SummonEffect(newcomer);
}

void CardView::DestroyDeadBattlerObjects(Who who) {
    DestroyCards(who, [](const BattlerPtr& battler) { return battler->hp <= 0; });
}

void CardView::ShowDeath(Battler& battler) {
    constexpr float BleachSeconds = 0.3F;

    const BattlerCard& card = CardOf(battler);
    if (!Battle::ShowsEffects()) {
        // With effects off the body still moves to where its health puts it, and the card takes
        // its final look at once, without the falling bar.
        TweenBattlerObjectHpPosition(battler);
        LayToRest(card);
        return;
    }
    Tween::Tint(card.mpImage, Colors::White, BleachSeconds);
    Battle::ShowEffectOn(battler, Battle::EffectNamed("Death Burst"));
    Objects::battlePanel.Start(KillSound());
    card.battlerObject.Start(DeadBarEffect(card));
}

}  // namespace quorvane
