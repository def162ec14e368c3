#include "ui/transitions.hpp"

#include <array>

#include "data/game.hpp"
#include "engine/tween/tween.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// How far above and below its closed place an open piece waits.
constexpr Vec2 OpenOffset{0, 7 * UnitsPerWorldUnit};
constexpr Vec2 SlideOffset{40 * UnitsPerWorldUnit, 0};
constexpr float CloseSeconds = 1;
constexpr float OpenSeconds = 0.5F;
constexpr float SlideSeconds = 0.9F;

struct StripPair {
    const Node* top;
    const Node* bottom;
    /// Seconds from this pair's slide to the next step of the opening.
    float pause;
};

/// From the middle outward.
constexpr std::array Strips{
    StripPair{&Objects::transitionTop2, &Objects::transitionBottom2, 0.3F},
    StripPair{&Objects::transitionTop21, &Objects::transitionBottom21, 0.3F},
    StripPair{&Objects::transitionTop22, &Objects::transitionBottom22, 0.225F},
    StripPair{&Objects::transitionTop23, &Objects::transitionBottom23, 0.225F},
    StripPair{&Objects::transitionTop24, &Objects::transitionBottom24, 1.8F},
};

Vec2 ClosedPlace(Node piece) {
    return piece.Get<ObjectInformation>().beforePosition;
}

void Close(Node piece, Vec2 from) {
    Tween::KillAll(piece);
    piece.SetPosition(ClosedPlace(piece) + from).Show();
    Tween::Move(piece, ClosedPlace(piece), CloseSeconds / Game::fxSpeed).Ease(Ease::OutExpo);
}

/// An open piece is hidden, so that no shape of window reveals it.
Tween Open(Node piece, Vec2 to, float seconds) {
    return Tween::Move(piece, ClosedPlace(piece) + to, seconds).OnComplete([piece] { piece.Hide(); });
}

}  // namespace

Routine Calculator::OnTransition() {
    constexpr float SoundDelay = 0.05F;
    if (Game::powerSavingMode) {
        co_return;
    }
    Close(Objects::transitionTop, OpenOffset);
    Close(Objects::transitionBottom, -OpenOffset);
    co_await WaitSeconds{SoundDelay};
    SoundManager::Add(SoundManager::transitionClose);
}

Routine Calculator::OffTransition() {
    constexpr float SoundLead = 0.3F;
    SoundManager::Add(SoundManager::transitionOpen);
    co_await WaitSeconds{SoundLead};
    Open(Objects::transitionTop, OpenOffset, OpenSeconds / Game::fxSpeed).Ease(Ease::InExpo);
    Open(Objects::transitionBottom, -OpenOffset, OpenSeconds / Game::fxSpeed).Ease(Ease::InExpo);
}

void Calculator::OnTransition2() {
    if (Game::powerSavingMode) {
        return;
    }
    for (const StripPair& pair : Strips) {
        Close(*pair.top, OpenOffset);
        Close(*pair.bottom, -OpenOffset);
    }
}

Routine Calculator::OffTransition2() {
    constexpr float BottomLag = 0.15F;
    // Every slide is set off now, so the curtain opens whatever becomes of this routine.
    float start = 0;
    for (const auto& [top, bottom, pause] : Strips) {
        Open(*top, SlideOffset, SlideSeconds).Delay(start);
        Open(*bottom, -SlideOffset, SlideSeconds).Delay(start + (BottomLag / Game::fxSpeed));
        start += pause / Game::fxSpeed;
    }
    co_await WaitSeconds{start};
}

}  // namespace quorvane
