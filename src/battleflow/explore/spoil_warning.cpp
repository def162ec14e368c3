// The tab at the edge of an exploration's battle screen that warns what a defeat costs.

#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// Slides the tab out far enough to read its warning, and back.
Routine PeekAtSpoilWarning() {
    constexpr float OutSeconds = 0.4F;
    constexpr float ReadingSeconds = 3;
    constexpr float BackSeconds = 0.2F;
    constexpr float RestSeconds = 1;
    const Node tab = Objects::exploreLoseSpoilWarning;
    tab.SetInteractable(false);
    Tween::MoveBy(tab, {-Objects::exploreLoseSpoilWarningText.Size().x, 0}, OutSeconds);
    co_await WaitSeconds{ReadingSeconds};
    tab.Get<ObjectInformation>().GoBack(BackSeconds);
    co_await WaitSeconds{RestSeconds};
    tab.SetInteractable(true);
}

void ShowSpoilWarning() {
    SoundManager::Click();
    StartRoutine(PeekAtSpoilWarning());
}

const Handlers WarningHandlers{{"LoseSpoilWarningRenderEffect.OnClick", ShowSpoilWarning}};

}  // namespace
}  // namespace quorvane
