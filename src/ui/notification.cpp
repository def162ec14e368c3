#include "ui/notification.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/localize.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layout.hpp"
#include "engine/scene/registry.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/text.hpp"
#include "platform/preferences.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float ShortSeconds = 4;
constexpr float LongSeconds = 10;
constexpr float FullSeconds = 3600;
constexpr std::ptrdiff_t MaxLine = 300;

constexpr std::string_view FontSizeKey = "NotificationFontSize";
constexpr float DefaultFontSize = 36;
constexpr float FontSizeStep = 3;

/// The line of the scene that is up; the title scene has one too.
Node line;
/// Real seconds that its message has left.
float duration = 0;
RoutineHandle shrink;
const ResetAtShutdown Reset{duration};

/// Places in windows where their notices show instead of the top centre, which their own buttons fill.
std::vector<Node> spots;

/// Marks the place, in its window's header, where notices show while that window is in front.
class NoticeSpot : public Component {
public:
    void Configure(Attributes& /*attributes*/) override { spots.push_back(Owner()); }
    void OnDestroy() override { std::erase(spots, Owner()); }
};

/// The covers that stop the pointer while the game waits hide no window from the player.
bool Waiting() {
    return Objects::loadingPanel.IsVisible() || Objects::blockPanel.IsVisible();
}

/// The spot of the window in front, if it has one: nothing of another window lies over the spot's middle.
Node FrontSpot() {
    for (const Node spot : spots) {
        if (!spot.IsVisible()) {
            continue;
        }
        Node window = spot;
        while (window && window.Tag() != "Window") {
            window = window.Parent();
        }
        const Node hit = Input::HitTest(Canvas::ToScreen(spot.CanvasRect().Center()));
        if (hit && hit.IsInside(window)) {
            return spot;
        }
    }
    return {};
}

class NotificationLine : public Component {
public:
    void Configure(Attributes& /*attributes*/) override { line = Owner(); }

    /// Until the main scene has booted, a message stays: it says why the game cannot go on.
    void Update() override {
        if (Owner().IsShown()) {
            Place();
        }
        if (!Objects::notificationObject || duration <= 0) {
            return;
        }
        duration -= GameTime::RealDelta();
        if (duration <= 0) {
            shrink = StartRoutine(SetActiver::DownSizingEffect(Owner()));
        }
    }

    void OnHide() override { spot_ = {}; }

    /// At the top centre, as high as its text needs, or in the spot of the window in front. There it keeps to the band
    /// of the window's header and its text shrinks to fit; a text that fits there at no size shows at the top centre.
    /// While the game waits behind a cover, the line keeps to the spot that it has.
    void Place() {
        if (width_ == 0) {
            width_ = Owner().Size().x;
        }
        if (!Waiting()) {
            spot_ = FrontSpot();
        }
        const Node text = Owner().Child("NotificationText");
        const Vec2 padding = Owner().Find<Layout>()->Padding().Total();
        std::optional<Rect> spot = spot_.IsVisible() ? std::optional{spot_.CanvasRect()} : std::nullopt;
        const Vec2 band = spot ? spot->Size() - padding : Vec2{};
        if (spot && TextLayout::Fit(text.GetText(), text.Get<Text>().Style(), band).overflows) {
            spot.reset();
        }
        const float width = spot ? spot->width : width_;
        const float x = spot ? spot->Center().x : 0;
        const float height = spot ? band.y : text.Get<Text>().PreferredSize(width - padding.x).y;
        if (Owner().Size().x != width || Owner().Position().x != x) {
            Owner().SetWidth(width).SetPosition({x, Owner().Position().y});
        }
        if (text.Size().y != height) {
            text.SetHeight(height);
        }
    }

private:
    /// As the scene has it.
    float width_ = 0;
    /// Where the line stands, if not at the top centre.
    Node spot_;
};

void NoticeData(std::string_view what, bool notRecord, float seconds) {
    duration = seconds;
    shrink.Stop();
    Tween::KillAll(line);
    line.Child("NotificationText").SetText(std::string{what});
    line.SetScale(1).Show().Get<NotificationLine>().Place();
    if (!notRecord) {
        Notification::AddRecords(what);
    }
}

void ChangeFontSize(float step) {
    SoundManager::Click();
    const float size = Objects::notificationRecordText.Get<Text>().GetFontSize() + step;
    if (size >= 1) {
        Preferences::SetFloat(FontSizeKey, size);
        NotificationFontSize::Set();
    }
}

void ClickThenNotify(std::string_view key) {
    SoundManager::Click();
    Notification::Show(Localize::Get(key), true);
}

const ComponentType<NotificationLine> LineType{"Notification"};
const ComponentType<NoticeSpot> SpotType{"NoticeSpot"};
const Handlers NotificationHandlers{
    {"Notification.NotifyErrorSound", Notification::NotifyErrorSound},
    {"Notification.LongNotifyErrorSound", Notification::LongNotifyErrorSound},
    {"NotificationFontSize.Up", [] { ChangeFontSize(FontSizeStep); }},
    {"NotificationFontSize.Down", [] { ChangeFontSize(-FontSizeStep); }},
    {"ButtonClickThenNotification.OnClick", ClickThenNotify},
};

}  // namespace

void Notification::Show(std::string_view what, bool notRecord) {
    if (!line.IsShown() || duration <= ShortSeconds) {
        NoticeData(what, notRecord, ShortSeconds);
    }
}

void Notification::LongRender(std::string_view what, bool notRecord) {
    NoticeData(what, notRecord, LongSeconds);
}

void Notification::FullRender(std::string_view what, bool notRecord) {
    NoticeData(what, notRecord, FullSeconds);
}

void Notification::AddRecords(std::string_view what) {
    if (!Objects::notificationRecordText) {
        return;
    }
    std::string record = Objects::notificationRecordText.GetText() + '\n';
    record += what;
    std::size_t firstKept = 0;
    for (auto lines = std::ranges::count(record, '\n') + 1; lines > MaxLine; --lines) {
        firstKept = record.find('\n', firstKept) + 1;
    }
    Objects::notificationRecordText.SetText(record.substr(firstKept));
}

void Notification::NotifyErrorSound(std::string_view key) {
    SoundManager::Error();
    Show(Localize::Get(key), true);
}

void Notification::LongNotifyErrorSound(std::string_view key) {
    SoundManager::Error();
    LongRender(Localize::Get(key), true);
}

void NotificationFontSize::Set() {
    Objects::notificationRecordText.Get<Text>().SetFontSize(Preferences::GetFloat(FontSizeKey, DefaultFontSize));
}

}  // namespace quorvane
