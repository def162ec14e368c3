// What a card shows of its battler's state: health, mana, the action gauge, status icons and stealth.

#include <algorithm>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/view_cc.hpp"
#include "data/game.hpp"
#include "engine/scene/layout.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/image.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Battle::CcType;
using Battle::state;

constexpr float HpVerticalMovingOnePercent = 3.95F;
constexpr float HpVerticalMovingDuration = 1.6F;
constexpr float GaugeSeconds = 0.3F;
constexpr float MpSeconds = 0.5F;

constexpr float IconSettleSeconds = 2.5F;
constexpr float IconShrinkSeconds = 0.6F;
constexpr float IconDelay = 0.1F;
constexpr std::string_view LeavingTag = "Leaving";

constexpr float StealthAlpha = 205.0F / 255;
constexpr float HideSeconds = 2;
constexpr float UnhideSeconds = 0.8F;

// Before maxGauge is set the bar is empty, which also avoids dividing by zero. A gauge of 250 out
// of 1000 gives 0.25.
float GaugeFill(const Battler& battler) {
    return state.maxGauge > 0 ? battler.gauge / static_cast<float>(state.maxGauge) : 0;
}

/// An enemy's mana is a secret: its bar is always full.
void TweenMp(Battler& battler) {
    if (battler.isAlly) {
        Tween::Fill(CardOf(battler).mpImage, battler.GetMpPercent() / 100, MpSeconds).Ease(Ease::OutExpo);
    }
}

// The icon stays a child of the bar until it has shrunk away. The tag, set first, keeps
// SetIconCount from counting it or removing it twice.
void DisappearAndDestroyObject(Node icon) {
    Tween::Scale(icon.SetTag(std::string{LeavingTag}), 0, IconShrinkSeconds).OnComplete([icon] { icon.Destroy(); });
}

/// New icons enter at the top and surplus ones leave from the bottom. Many icons close up to stay on the portrait.
void SetIconCount(Node bar, Node original, int count) {
    int kept = 0;
    for (const Node icon : bar.Children()) {
        // The first icons up to count stay and the rest go. With five icons and a count of 3, the
        // fourth and fifth leave, kept ends at 5, and no new icon is added below.
        if (icon.Tag() != LeavingTag && ++kept > count) {
            DisappearAndDestroyObject(icon);
        }
    }
    if (kept == count) {
        return;
    }
    for (; kept < count; ++kept) {
        Tween::Scale(original.Clone(bar).SetSiblingIndex(0).Show(), 1, IconSettleSeconds).Ease(Ease::InCubic);
    }
    // Icons that are still shrinking count here, as they take up room too.
    const auto icons = static_cast<float>(bar.ChildCount());
    const float spare = bar.Parent().Size().y - (icons * original.Size().y);
    // A negative gap makes icons overlap just enough. Six icons of height 30 on a portrait of 150
    // leave -30 to spare, shared by five gaps of -6. A lone icon that is too tall would divide by
    // zero, so icons are expected to be smaller than the portrait.
    bar.Get<ColumnLayout>().SetGap({0, spare < 0 ? spare / (icons - 1) : 0});
}

void SetCcIcon(Battler& battler) {
    const BattlerCard& card = CardOf(battler);
    // A battler without a card on the field has an empty buffBar and is passed over.
    if (card.buffBar && Battle::ShowsEffects()) {
        SetIconCount(card.buffBar, Objects::buffIcon, Battle::CheckCcCount(battler, CcType::Buff));
        SetIconCount(card.debuffBar, Objects::debuffIcon, Battle::CheckCcCount(battler, CcType::Debuff));
        ViewCc::RenderViewCc(battler);
    }
}

// Takes the shared pointer by value, so the battler outlives the wait even if it leaves the fight.
Routine SetCcIconLater(BattlerPtr battler) {
    co_await WaitSeconds{IconDelay};
    SetCcIcon(*battler);
}

}  // namespace

void CardView::GaugesFilled() {
    if (Game::powerSavingMode) {
        return;
    }
    for (const BattlerPtr& battler : state.battlers) {
        CardOf(*battler).gaugeImage.SetFill(GaugeFill(*battler));
    }
}

void CardView::RenderGauge(Battler& battler) {
    if (!Game::powerSavingMode) {
        TweenMp(battler);
        TweenGauge(battler, false);
        TweenBattlerObjectHpPosition(battler);
    }
}

// On a reduction the main bar drops at once, while the bar behind it takes the old fill and
// shrinks after it, so the loss stays visible for a moment. From 0.8 to 0.3, the follower runs
// from 0.8 to 0.3 and is then emptied. Otherwise the follower is cleared and the main bar glides
// to its fill.
void CardView::TweenGauge(Battler& battler, bool reduction) {
    const BattlerCard& card = CardOf(battler);
    const float fill = GaugeFill(battler);
    if (reduction) {
        // The old fill has to be read before the next line changes it.
        card.gaugeFollow.SetFill(card.gaugeImage.Get<Image>().GetFill());
        Tween::Fill(card.gaugeImage, fill, 0);
        Tween::Fill(card.gaugeFollow, fill, GaugeSeconds).Ease(Ease::InExpo).OnComplete([follow = card.gaugeFollow] {
            follow.SetFill(0);
        });
    } else {
        Tween::Fill(card.gaugeFollow, 0, 0);
        Tween::Fill(card.gaugeImage, fill, GaugeSeconds).Ease(Ease::OutExpo);
    }
}

void CardView::TweenBattlerObjectHpPosition(Battler& battler) {
    const BattlerCard& card = CardOf(battler);
    // The clamp keeps a card within its track when health is outside 0 to 100 percent.
    const float lost = 100 - std::clamp(battler.GetHpPercent(), 0.0F, 100.0F);
    // Cards fall back from the front as they lose health. At 60 percent, 40 x 3.95 = 158 units are
    // lost: an ally moves to -158 and an enemy to 158.
    Tween::MoveY(card.body, -card.forward * lost * HpVerticalMovingOnePercent, HpVerticalMovingDuration)
        .Ease(Ease::OutExpo);
}

void CardView::AllSetCcIcon() {
    for (const BattlerPtr& battler : state.battlers) {
        SetCcIcon(*battler);
    }
}

void CardView::SetCcIconDelay(Battler& battler) {
    // shared_from_this needs a battler that is already owned by a shared pointer.
    CardOf(battler).battlerObject.Start(SetCcIconLater(battler.shared_from_this()));
}

void CardView::OnHideEffect(Battler& battler) {
    const Node smoke = CardOf(battler).hideEffect;
    // A fade-out still under way would hide the smoke again when it completes.
    Tween::KillAll(smoke);
    Tween::Fade(smoke.SetAlpha(0).Show(), StealthAlpha, HideSeconds);
}

void CardView::OffHideEffect(Battler& battler) {
    const Node smoke = CardOf(battler).hideEffect;
    // Hidden only after the fade, so the smoke does not vanish abruptly.
    Tween::Fade(smoke, 0, UnhideSeconds).OnComplete([smoke] { smoke.Hide(); });
}

}  // namespace quorvane
