// How the two rooms come and go between waves.

#include "battle/battler.hpp"
#include "battle/gauges.hpp"
#include "battle/state.hpp"
#include "battleflow/view/background.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/rooms.hpp"
#include "battleflow/view/tug_of_war.hpp"
#include "data/game.hpp"
#include "engine/tween/tween.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Objects::allyRoom;
using Objects::enemyRoom;

/// Heights of the rooms, each from its own edge of the screen.
constexpr float AllyRoomInPlay = 282.76F;
constexpr float EnemyRoomInPlay = -282.76F;
// Above the upper edge, where the sign is the opposite of the height in play; DropEnemyRoom brings
// the room down from here.
constexpr float EnemyRoomStartPosition = 636.24F;
constexpr float WithdrawDistance = 600;
constexpr float DeadBarInvisiblePosition = 80;

constexpr float SlowSeconds = 2.5F;
constexpr float QuickSeconds = 1;
constexpr float MarchSeconds = 1.8F;
constexpr float DropSeconds = 1.45F;

}  // namespace

void Battle::WithdrawAllyRoom(float seconds) {
    // Ends at 282.76 - 600 = -317.24, beyond the room's own edge. The target is absolute, so a
    // second call takes the room no further.
    Tween::MoveY(allyRoom, AllyRoomInPlay - WithdrawDistance, seconds);
}

void Battle::ObjectsGoBack(bool slowly) {
    Tween::MoveY(allyRoom, AllyRoomInPlay, slowly ? SlowSeconds : QuickSeconds);
}

void Battle::ResetRooms() {
    DestroyAllAlly();
    DestroyAllEnemy();
    Tween::MoveY(allyRoom, AllyRoomInPlay, 0);
    Tween::MoveY(enemyRoom, EnemyRoomInPlay, 0);
}

void CardView::Run() {
    Battle::WithdrawAllyRoom(SlowSeconds);
}

void CardView::AlliesDeadBarDisappearEffect() {
    if (Game::powerSavingMode) {
        return;
    }
    // The cards of the fallen must still exist here. Body and opacity change over the same 1.8
    // seconds, and the cards are not destroyed by this method.
    for (const BattlerPtr& fallen : Battle::state.deadAllies) {
        const BattlerCard& card = CardOf(*fallen);
        Tween::MoveBy(card.body, {0, -DeadBarInvisiblePosition}, MarchSeconds);
        Tween::Opacity(card.battlerObject, 0, MarchSeconds);
    }
}

// Only makes the card invisible over one second. The object stays until RemoveFriend destroys it,
// so calling that sooner cuts the fade short.
void CardView::FadeOutFriend(Battler& summoned) {
    Tween::Opacity(CardOf(summoned).battlerObject, 0, QuickSeconds);
}

void CardView::RemoveFriend(Battler& summoned) {
    CardOf(summoned).battlerObject.Destroy();
}

void CardView::LeaveWave() {
    if (Game::powerSavingMode) {
        return;
    }
    // A relative move, from -282.76 to -202.76 for a room in play. It would add up over the waves
    // if ClearEnemyRoom and DropEnemyRoom did not set absolute heights afterwards.
    Tween::MoveBy(enemyRoom, {0, DeadBarInvisiblePosition}, MarchSeconds);
    for (const Node card : enemyRoom.Children()) {
        Tween::Opacity(card, 0, MarchSeconds).Ease(Ease::InQuad);
    }
    Battle::BackgroundMovingEffect();
}

// Comes after LeaveWave has had its time to fade the cards, since they are destroyed at once. The
// empty room is then lifted out of view, and the allies return in one second.
void CardView::ClearEnemyRoom() {
    Battle::DestroyAllEnemy();
    // When saving power the room keeps its height, and DropEnemyRoom then takes 0 seconds.
    if (!Game::powerSavingMode) {
        Tween::MoveY(enemyRoom, EnemyRoomStartPosition, 0);
    }
    Battle::BackgroundReverseMovingEffect();
    Battle::ObjectsGoBack(false);
}

// Moves no room: ClearEnemyRoom has already placed it. Only the crystal is set for the new wave.
void CardView::RaiseEnemyRoom() {
    Battle::ResetTugOfWar();
}

void CardView::DropEnemyRoom() {
    Tween::MoveY(enemyRoom, EnemyRoomInPlay, Game::powerSavingMode ? 0 : DropSeconds);
}

/// The rooms keep the cards in their places; only the gauges, which start again, are out of date.
void CardView::SettleCards() {
    Battle::ResetGaugeAllBattlers();
}

// Builds the cards directly, numbered from 0 in the order of Battle::Enemy(), with no movement of
// the rooms.
void CardView::EnterTowerFloor() {
    for (std::size_t position = 0; const BattlerPtr& enemy : Battle::Enemy()) {
        InstantiateNewBattler(*enemy, position++);
    }
    Battle::ResetTugOfWar();
}

}  // namespace quorvane
