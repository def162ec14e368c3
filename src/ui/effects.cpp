#include "ui/effects.hpp"

#include <array>
#include <stdexcept>

#include "data/chance.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/image.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

struct Looks {
    std::string_view plain;
    std::string_view lit;
};

constexpr Looks ButtonLooks{"button1/unselect", "button1/colored"};
constexpr std::array SelectableLooks{
    ButtonLooks,
    Looks{"button3/unselect", "button3/colored"},
    Looks{"tab/normal", "tab/selected"},
    Looks{"panel/row", "panel/rowSelected"},
    Looks{"cell/off", "cell/on"},
};

bool MayShakeScreen() {
    return !Game::simplifyMode && !Game::doNotPlayShakeScreen;
}

const ComponentType<ObjectInformation> ObjectInformationType{"ObjectInformation"};

}  // namespace

void ObjectInformation::Record() {
    beforePosition = Owner().Position();
    beforeScale = Owner().Scale();
    recorded_ = true;
}

void ObjectInformation::RecordOnce() {
    if (!recorded_) {
        Record();
    }
}

void ObjectInformation::GoBack(float seconds) {
    RecordOnce();
    Tween::Move(Owner(), beforePosition, seconds);
    Tween::Scale(Owner(), beforeScale, seconds);
}

Routine Calculator::ShakeBattleScreen(float duration, float strength) {
    if (MayShakeScreen()) {
        co_await Tween::Shake(Objects::battleRoom, strength, duration);
    }
}

void Calculator::ShakeMainScreen(float duration, float strength) {
    if (MayShakeScreen()) {
        Tween::Shake(Objects::mainPanel, strength, duration);
    }
}

void Calculator::ShakeObject(float duration, float strength, Node object, int vibrato) {
    if (!Game::doNotPlayShakeScreen) {
        Tween::Shake(object, strength, duration, {.vibrato = vibrato});
    }
}

Routine Calculator::ReboundEffect(Node what, float reboundForce, float delay, bool sound) {
    if (Game::powerSavingMode) {
        co_return;
    }
    if (sound) {
        SoundManager::Add(SoundManager::thud);
    }
    co_await Tween::MoveBy(what, {0, reboundForce}, delay, Space::World).Ease(Ease::OutCubic);
    if (what.IsShown()) {
        Tween::MoveBy(what, {0, -reboundForce}, delay, Space::World).Ease(Ease::InCubic);
    }
}

void Calculator::FadeAllUIComponents(Node object, float endValue, float duration) {
    Tween::FadeTree(object, endValue, duration);
}

Node Calculator::MyObjectPulling(Node original, Node parent, int indexStart) {
    const std::string name = original.Name() + "(Clone)";
    for (int index = indexStart; index < parent.ChildCount(); ++index) {
        const Node child = parent.ChildAt(index);
        if (!child.IsShown() && !child.IsBeingDestroyed() && child.Name() == name) {
            return child;
        }
    }
    return original.Clone(parent);
}

void Calculator::ResetObjectList(Node contents) {
    contents.DestroyChildren(1);
}

Vec2 Calculator::GetRandomPositionInUIObject(Node object) {
    return object.LocalRect().At({GetRandom(0.0F, 1.0F), GetRandom(0.0F, 1.0F)});
}

Sprite Calculator::ColoredButtonImage() {
    return Sprite::Load(ButtonLooks.lit);
}

Sprite Calculator::NormalButtonImage() {
    return Sprite::Load(ButtonLooks.plain);
}

void ShowSelected(Node object, bool selected) {
    if (!object) {
        return;
    }
    const std::string& now = object.Get<Image>().GetSprite().Path();
    for (const auto& [plain, lit] : SelectableLooks) {
        if (now == plain || now == lit) {
            object.SetSprite(selected ? lit : plain);
            return;
        }
    }
    throw std::runtime_error(object.Path() + " has no selected look");
}

Node AddRow(Node contents) {
    return contents.ChildAt(0).Clone(contents).Show();
}

}  // namespace quorvane
