/*
 * Fills the window shown after a defeat with one row for each tip, and lets a row's button lead to
 * the page of the characters panel where the remedy is. Show clears the old rows, adds the new
 * ones and opens the panel, then leaves the height to a routine that waits for the layout. The
 * buttons keep their own copy of the character's id, so they do not depend on the tips, which are
 * gone once Show returns.
 */
#include "battleflow/advice/after_lose_panel.hpp"

#include <algorithm>

#include "battleflow/advice/defeat_advice.hpp"
#include "characters/set_character_data.hpp"
#include "data/game.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/log.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

constexpr float PageDelay = 0.5F;
constexpr float TallestList = 940;

/// The character is found by its id, because every reload replaces the records.
Routine OnCharacterPanel(std::string id, std::string_view page) {
    // Must come before the search, so that the position found below belongs to the records that
    // the panel has just loaded.
    SetCharacterData::LoadPanel();
    const auto& roster = Game::player->characters;
    const auto found = std::ranges::find(roster, id, &Character::id);
    if (found == roster.end()) {
        Log::Error("캐릭터를 찾을 수 없습니다.");
        co_return;
    }
    SetCharacterData::Select(static_cast<int>(found - roster.begin()));
    co_await WaitRealSeconds{PageDelay};
    // An empty page means that the panel itself is the goal. The panel may also have been closed
    // during the delay.
    if (!page.empty() && Objects::charactersPanel.IsShown()) {
        Objects::charactersPanel.Descendant(page).Click();
    }
}

std::string RenderProblemCharactersName(const DefeatTip& tip) {
    const std::string name = Inert(tip.problemCharacterName);
    // For three characters this is the first one's name followed by the word for the others. A
    // count of 0 also gets here, but AddTip hides that label.
    return tip.problemCharacterCount == 1 ? name : name + " " + Localize::Get("외");
}

void AddTip(Node list, const DefeatTip& tip) {
    const Node row = AddRow(list);
    row.Child("Icon").SetSprite(Sprite::Load("emblem", tip.symbol));
    row.Child("text1").SetText("<color=yellow>" + Localize::Get(tip.title) + "</color>");
    row.Child("text2").SetText(Localize::Get(tip.explanation));
    row.Child("Names").SetText(RenderProblemCharactersName(tip)).SetShown(tip.problemCharacterCount > 0);
    row.Child("Button")
        .SetShown(tip.page.has_value())
        .OnClick(
            [id = tip.problemCharacterId, page = tip.page.value_or("")] { StartRoutine(OnCharacterPanel(id, page)); });
}

/// As high as its tips, once the old ones are gone and the window is laid out.
Routine FitList(Node view) {
    co_await WaitUntil{[view] { return view.IsVisible(); }};
    co_await WaitEndOfFrame{};
    auto& scroll = view.Get<ScrollView>();
    // A content height of 400 is used as it is, while 1200 is cut to 940 and the rest is reached
    // by scrolling.
    view.SetHeight(std::min(scroll.Content().Size().y, TallestList));
    scroll.SetPosition(ScrollView::Top);
}

}  // namespace

void AfterLosePanel::Show(const Defeat& defeat) {
    const Node view = Objects::afterLosePanel.Child("Scroll View");
    const Node list = view.Get<ScrollView>().Content();
    Calculator::ResetObjectList(list);
    for (const DefeatTip& tip : AdviseOn(defeat)) {
        AddTip(list, tip);
    }
    Calculator::OnPanel(Objects::afterLosePanel);
    StartRoutine(FitList(view));
}

}  // namespace quorvane
