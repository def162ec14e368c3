// The help window, and the buttons that explain the game or lead out of it.

#include <array>
#include <string>

#include "data/game.hpp"
#include "data/growth.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/device.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

// The message key in ExplainClosedFaceDraw contains the same 20, so a new level needs a new text
// as well.
constexpr int FaceDrawLevel = 20;

/// The title is a language key, and the body names its keys in brackets.
struct Topic {
    std::string_view icon;
    std::string_view title;
    std::string_view body;
};

// The click handlers in RenderInfoPanel keep references to these elements, so the table has to
// outlive the rows. The first topic is the one shown when the window opens.
constexpr auto Topics = std::to_array<Topic>({
    {"emblem/str", "스탯", "[help:스탯자세히]"},
    {"emblem/skill", "Skill", "[help:스킬]"},
    {"emblem/jewel", "Jewel",
     "[help:보석]\n\n[help:보석강화]\n\n\n[help:Jewel1]\n\n[help:Jewel2]\n\n[help:Jewel3]\n\n[help:Jewel4]\n\n"
     "[help:Jewel5]\n\n[help:Jewel6]"},
    {"emblem/skull", "몬스터", "[help:몬스터]"},
    {"emblem/magic", "특수효과", "[help:버프]\n[help:디버프]\n\n[help:디버프2]"},
    {"emblem/exp", "레벨", "[help:레벨]"},
});

// Lights the entry, unlights its siblings and writes the topic on the board. There is one board
// for all topics, so each call replaces the previous text.
void OnInformation(Node entry, const Topic& topic) {
    for (const Node other : entry.Parent().Children()) {
        ShowSelected(other, other == entry);
    }
    const Node board = Objects::infoPanel.Child("board");
    board.Child("boardTitle").SetText(Localize::Get(topic.title));
    board.Descendant("boardText").SetText(Localize::Get(topic.body));
    // The scroll position would otherwise stay where the last topic was left, and a new text could
    // open in its middle.
    board.Child("Scroll View").Get<ScrollView>().SetPosition(ScrollView::Top);
}

// Runs at each opening, so the titles are looked up again in the language then in force.
void RenderInfoPanel() {
    const Node list = Objects::infoPanel.Child("infoScrollView/Viewport/Content");
    Calculator::ResetObjectList(list);
    for (const Topic& topic : Topics) {
        const Node entry = AddRow(list);
        entry.Child("Icon").SetSprite(topic.icon);
        entry.Child("itemName").SetText(Localize::Get(topic.title));
        // The entry is copied because the loop variable is gone by the time of the click, while
        // the topic can be a reference into the static table.
        entry.OnClick([entry, &topic] {
            SoundManager::Click();
            OnInformation(entry, topic);
        });
        // Compares addresses rather than contents, which works because the loop variable refers to
        // the table's own element.
        if (&topic == &Topics.front()) {
            OnInformation(entry, topic);
        }
    }
}

void OpenHelp() {
    RenderInfoPanel();
    Calculator::OnPanel(Objects::infoPanel);
}

/// On a button that opens the window for long texts; it holds their language keys.
class LoadBigPanel : public Component {
public:
    void Configure(Attributes& attributes) override {
        attributes.Read("title-key", title_);
        attributes.Read("contents-key", contents_);
    }

    // The texts are looked up at the click, not in Configure, so the component stores nothing but
    // keys.
    void OnClick() const {
        SoundManager::Click();
        // The qualification is needed: inside this class the bare name means the class itself.
        Calculator::LoadBigPanel(Localize::Get(title_), Localize::Get(contents_));
    }

private:
    std::string title_;
    std::string contents_;
};

// The address is looked up by key at each press. If it is empty, the click still sounds but no
// link opens.
void OpenTunableLink(std::string_view key) {
    SoundManager::Click();
    if (const std::string address = Calculator::GetVariousData(key); !address.empty()) {
        Device::OpenLink(address);
    }
}

void OpenChat() {
    if (GameEvent::discordButtonAvailable) {
        OpenTunableLink("disclink");
    }
}

// Gives the first reason that applies, so a player of level 19 is not told to level up while the
// draw is closed to everyone. At level 20 with the draw available it does nothing.
void ExplainClosedFaceDraw() {
    if (!GameEvent::getFaceAvailable) {
        Notification::NotifyErrorSound("베타불가");
    } else if (Calculator::GetCharactersHighestLevel() < FaceDrawLevel) {
        Notification::NotifyErrorSound("캐렙20요구");
    }
}

const ComponentType<LoadBigPanel> LoadBigPanelType{"LoadBigPanel"};
const Handlers InfoHandlers{
    {"InfoPanel.OnClick", OpenHelp},
    {"LoadBigPanel.OnClick", &LoadBigPanel::OnClick},
    {"GotoStoreLink.GotoStore", [] { OpenTunableLink("addressPS"); }},
    {"Discord.OnClick", OpenChat},
    {"GetFaceButtonAtSimplizedPanel.OnClick", ExplainClosedFaceDraw},
};

}  // namespace
}  // namespace quorvane
