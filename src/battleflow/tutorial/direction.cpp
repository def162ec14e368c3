#include "battleflow/tutorial/direction.hpp"

#include <algorithm>

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/lifecycle.hpp"
#include "battleflow/view/rooms.hpp"
#include "data/enemy_db.hpp"
#include "data/localize.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/text.hpp"
#include "ui/components.hpp"
#include "ui/dialogs.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane::Tutorial {

using Battle::state;

Routine Say(Keys lines) {
    for (const std::string_view line : lines) {
        DialogPanel::clicked = false;
        DialogPanel::ShowObject(nullptr, {Localize::Get(line)});
        co_await WaitUntil{[] { return DialogPanel::clicked; }};
    }
}

namespace {

/// A ring round a card's bar would run through the level just left of it, so it reaches round the level's digits too.
void TakeInTheLevel(Node frame, Node bar) {
    // The ring is drawn a little outside its frame; the digits keep this much room inside it.
    constexpr float Room = 12;
    const Node row = bar.Parent().Parent();
    const Node level = row ? row.FindChild("LevelObject") : Node{};
    if (!level || bar.Size().x <= 0) {
        return;
    }
    const float digits = level.Get<Text>().CurrentLayout().Size().x;
    const float digitsLeft = level.CanvasRect().Center().x - (digits / 2);
    const float scale = bar.CanvasRect().width / bar.Size().x;
    const float wider = (frame.CanvasRect().x - digitsLeft) / scale + Room;
    if (wider <= 0) {
        return;
    }
    frame.SetWidth(frame.Size().x + wider).SetPosition(frame.Position() - Vec2{wider / 2, 0});
    frame.Parent().LayOutNow();
}

/// A frame around a card's bar reaches over the level and the name beside it, so it goes beneath the card's figures,
/// where it still rings the bar and covers no text.
Node Frame(Node target, bool enlarged) {
    const Node frame = EmphasisObjectUse::Use(target, enlarged);
    Node figures = target;
    while (figures && figures.Name() != "Figures") {
        figures = figures.Parent();
    }
    if (figures) {
        frame.Parent().LayOutNow();
        TakeInTheLevel(frame, target);
        frame.SetParent(figures.Parent()).SetSiblingIndex(figures.SiblingIndex());
    }
    return frame;
}

}  // namespace

Routine PointAt(std::vector<Node> targets, bool enlarged, std::string_view line) {
    std::vector<Node> frames(targets.size());
    std::ranges::transform(targets, frames.begin(), [enlarged](Node target) { return Frame(target, enlarged); });
    co_await Say({line});
    std::ranges::for_each(frames, &Node::Destroy);
}

// A box that is still shrinking cannot be opened again, so both are waited for.

Routine CloseDialog() {
    Calculator::OffDialogPanel();
    co_await WaitUntil{[] { return !Objects::dialogPanel.IsShown(); }};
}

Routine Ask(std::string_view question, Keys answers, int hiddenAnswer) {
    std::vector<std::string> texts(answers.size());
    std::ranges::transform(answers, texts.begin(), Localize::Get);
    SelectDialogPanel::clicked = -1;
    co_await SelectDialogPanel::ShowObject(Localize::Get(question), std::move(texts), hiddenAnswer);
    co_await WaitUntil{[] { return SelectDialogPanel::clicked != -1; }};

    const int firstAnswer = SelectDialogPanel::clicked;
    co_await SetActiver::DownSizingEffect(Objects::selectDialogPanel);
    SelectDialogPanel::clicked = firstAnswer;
}

bool IsDecided() {
    return state.ally.empty() || Battle::Enemy().empty();
}

Routine FightUntil(std::function<bool()> condition) {
    state.battling = true;
    co_await WaitUntil{[&condition] { return IsDecided() || condition(); }};
    state.battling = false;
    co_await WaitUntil{[] { return !state.isAct; }};
}

Routine FightToTheEnd() {
    return FightUntil(IsDecided);
}

BattlerPtr Join(const Character& character, bool isFront) {
    const BattlerPtr newcomer = MakeBattler(character);
    const std::size_t position = isFront ? 0 : state.ally.size();
    newcomer->SetAddBattler();
    state.ally.insert(isFront ? state.ally.begin() : state.ally.end(), newcomer);
    Battle::AddBattlerSetting();
    Battle::View().InstantiateNewBattler(*newcomer, position);
    return newcomer;
}

void SetEnemySide(const std::vector<std::string_view>& names) {
    Battlers& side = state.enemy.emplace();
    for (const std::string_view name : names) {
        side.push_back(MakeBattler(*EnemyDB::GetData(name)));
        side.back()->SetAddBattler();
    }
}

Routine ClearField() {
    constexpr float FadeSeconds = 1;

    Battle::ClearCharacterList();
    for (const Node room : {Objects::allyRoom, Objects::enemyRoom}) {
        for (const Node card : room.Children()) {
            Tween::Opacity(card, 0, FadeSeconds);
        }
    }
    Tween::MoveY(Objects::tugOfWarCrystal, 0, FadeSeconds);
    co_await WaitSeconds{FadeSeconds};
    Battle::DestroyAllAlly();
    Battle::DestroyAllEnemy();
}

}  // namespace quorvane::Tutorial
