// Numbers and words over the cards, the skill-name banner and the wave counter.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/view/battler_card.hpp"
#include "battleflow/view/card_view.hpp"
#include "data/game.hpp"
#include "data/localize.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/text.hpp"
#include "platform/random.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::CardOf;
using Battle::state;
using DealText = BattleView::DealText;

constexpr Color CriticalTextColor = Color::FromBytes(240, 255, 73);
constexpr Color MissTextColor = Color::FromBytes(255, 139, 139);
constexpr Color HealTextColor = Color::FromBytes(73, 255, 125);
constexpr Color HealCriticalTextColor = Color::FromBytes(79, 255, 194);

constexpr float NumberSize = 98.88F;
constexpr float BigNumberSize = 130;
constexpr float AlertSize = 50;

constexpr float DealTextMovingDuration = 1.1F;
constexpr float NotDealTextMovingDuration = 1.5F;
constexpr float BigDealTextMovingDuration = 3;

// Distances are in world units.
constexpr float Jitter = 0.3F;
constexpr float HealRise = 1.5F;
/// From the middle of a head towards the other side. Texts that come together take different lanes, each more than
/// a number's height from the next, and the first two lie mostly beyond the head's inner end, so that three at once
/// still leave part of the card in sight.
constexpr std::array TextLanes{0.8F, 1.75F, -0.15F};
constexpr float ScreenMargin = 0.5F;
/// How far from the middle of the head a text may stand when the lanes are taken: towards the other side, and away.
constexpr float FarReach = 2.4F;
constexpr float SideReach = 1.1F;
/// A little more than touching.
constexpr float BesideSlack = 1.05F;

Color ColorOf(const DealText& deal) {
    if (deal.miss) {
        return MissTextColor;
    }
    if (deal.heal) {
        return deal.critical ? HealCriticalTextColor : HealTextColor;
    }
    return deal.critical ? CriticalTextColor : Colors::White;
}

/// Whether a hit stands out from the attacking side's recent ones.
bool IsBigHit(const Battler& target, int value) {
    constexpr int BigFirstHit = 1300;
    constexpr double BigFactor = 2.4;

    const std::vector<int>& recent = target.isAlly ? state.averageEnemyDeal : state.averageAllyDeal;
    if (recent.size() < 2) {
        return !recent.empty() && value >= BigFirstHit;
    }
    const std::int64_t average = std::accumulate(recent.begin(), recent.end(), std::int64_t{0}) / std::ssize(recent);
    return static_cast<double>(average) * BigFactor < value;
}

/// How far apart two texts must stand, in world units, for neither to lie on the other.
float Spacing(Node shown, float size) {
    const float height = shown.Get<Text>().GetFontSize() * shown.Scale().y;
    return (height + size) / 2 / UnitsPerWorldUnit;
}

/// The first lane that is clear of the texts already over the card, else the nearest clear place beside one of those,
/// else the least crowded lane. The lanes follow the head, which slides as the battler is hurt, so the texts are
/// weighed where they are now, not by the lanes they took.
Vec2 TakeLane(BattlerCard& card, float size) {
    std::erase_if(card.floatingTexts, [](const BattlerCard::FloatingText& each) {
        return GameTime::Now() >= each.gone || !each.text.IsShown();
    });
    const float edge = (Canvas::Size().y / 2 / UnitsPerWorldUnit) - ScreenMargin;
    const Vec2 head = card.Center();
    const auto clearance = [&card, size](float y) {
        float least = std::numeric_limits<float>::max();
        for (const auto& [text, gone] : card.floatingTexts) {
            least = std::min(least, std::abs(text.WorldPosition().y - y) / Spacing(text, size));
        }
        return least;
    };
    const auto onScreen = [edge](float y) { return std::clamp(y, -edge, edge); };

    float best = head.y;
    float bestClearance = -1;
    for (const float lane : TextLanes) {
        const float y = onScreen(head.y + (card.forward * lane));
        const float clear = clearance(y);
        if (clear >= 1) {
            return {head.x, y};
        }
        if (clear > bestClearance) {
            std::tie(best, bestClearance) = std::pair{y, clear};
        }
    }
    // Just above or below a text that is there, within reach of the head, the nearer to the first lane the better.
    const float firstLane = head.y + (card.forward * TextLanes.front());
    const float reachFrom = std::min(head.y - SideReach, head.y + (card.forward * FarReach));
    const float reachTo = std::max(head.y + SideReach, head.y + (card.forward * FarReach));
    std::optional<float> beside;
    for (const auto& [text, gone] : card.floatingTexts) {
        for (const float way : {-1.0F, 1.0F}) {
            const float y = text.WorldPosition().y + (way * Spacing(text, size) * BesideSlack);
            if (y >= reachFrom && y <= reachTo && onScreen(y) == y && clearance(y) >= 1 &&
                (!beside || std::abs(y - firstLane) < std::abs(*beside - firstLane))) {
                beside = y;
            }
        }
    }
    return {head.x, beside.value_or(best)};
}

/// Shows a pooled text that fades and frees itself.
Node FloatText(std::string words, Vec2 place, Color color, float size, float seconds) {
    const Node text = Calculator::MyObjectPulling(Objects::dealText, Objects::dealTexts);
    Tween::KillAll(text);
    text.Get<Text>().SetFontSize(size);
    text.SetText(std::move(words)).SetColor(color).SetScale(1).SetWorldPosition(place).BringToFront().Show();
    Tween::Fade(text, 0, seconds).Ease(Ease::InExpo).OnComplete([text] { text.Hide(); });
    return text;
}

/// A text in a lane of the card, shifted from it by `shift`; the others keep clear of it until it has faded.
Node FloatOver(BattlerCard& card, std::string words, Vec2 shift, Color color, float size, float seconds) {
    const Node text = FloatText(std::move(words), TakeLane(card, size) + shift, color, size, seconds);
    card.floatingTexts.push_back({text, GameTime::Now() + seconds});
    return text;
}

Tween Rise(Node text, float height, float seconds) {
    return Tween::MoveBy(text, {0, height}, seconds, Space::World);
}

bool HasRoomForTexts(const BattlerCard& card) {
    return card.head && Battle::ShowsEffects();
}

/// An ally's banner leaves to the right (`way` 1) and an enemy's to the left (-1).
Routine PlayBanner(Node banner, float way) {
    constexpr Vec2 SkillNameImageLeftPosition{-1764, -87.54F};
    constexpr float RightDestinationPositionMultiple = 1.5F;
    constexpr float TextMoveDuration = 1.1F;
    constexpr float FadeInSeconds = 0.6F;
    constexpr float ExitSeconds = 0.7F;
    constexpr float ExitDistance = 30;

    const Vec2 start = SkillNameImageLeftPosition * Vec2{way, 1};
    const Node slash = banner.Child("image").SetPosition(start);
    Tween::MoveX(slash, -start.x * RightDestinationPositionMultiple, TextMoveDuration).Ease(Ease::InExpo);
    co_await Tween::Opacity(banner.SetOpacity(0), 1, FadeInSeconds).Ease(Ease::OutQuint);
    SoundManager::Add(SoundManager::skillNameSwoosh);
    co_await Tween::MoveBy(banner, {way * ExitDistance, 0}, ExitSeconds, Space::World).Ease(Ease::InExpo);
    banner.Hide();
}

/// Over a card at either end a banner would stand past the screen's edge, over the stage's caption at the left or over
/// the balance of health at the right; it keeps between them until it leaves.
void KeepClear(Node banner) {
    // In canvas units.
    constexpr float Margin = 36;
    const Rect place = banner.CanvasRect();
    float left = (-Canvas::Size().x / 2) + Margin;
    float right = (Canvas::Size().x / 2) - Margin;
    const Node caption = Objects::battlePanelBattleNameText.Parent();
    const Rect captionPlace = caption.CanvasRect();
    if (caption.IsVisible() && captionPlace.y < place.Max().y && place.y < captionPlace.Max().y) {
        left = std::max(left, captionPlace.Max().x + Margin);
    }
    if (const Node balance = Objects::tugOfWarCrystal.Parent(); balance.IsVisible()) {
        right = std::min({right, balance.CanvasRect().x - Margin, Objects::tugOfWarCrystal.CanvasRect().x - Margin});
    }
    const float shift = place.x < left ? left - place.x : std::min(0.0F, right - place.Max().x);
    banner.SetWorldPosition(banner.WorldPosition() + Vec2{shift / UnitsPerWorldUnit, 0});
}

/// The counter keeps the height of its lane.
Routine PlayWaveCounter(Node counter) {
    constexpr float OffScreen = 2012;

    co_await Tween::MoveX(counter.SetPosition({-OffScreen, counter.Position().y}), 0, 1).Ease(Ease::OutExpo);
    co_await Tween::MoveX(counter, OffScreen, 1).Ease(Ease::InExpo);
    counter.Hide();
}

}  // namespace

void CardView::RenderDealText(Battler& battler, const DealText& text) {
    constexpr float EndScale = 1.5F;

    BattlerCard& card = CardOf(battler);
    if (!HasRoomForTexts(card)) {
        return;
    }
    const bool big = !text.heal && IsBigHit(battler, text.value);
    const float seconds = big ? BigDealTextMovingDuration : DealTextMovingDuration;
    const Vec2 jitter{VisualRandom().Between(-Jitter, Jitter), 0};
    const std::string words =
        text.miss ? Localize::Get("전투:빗나감") : std::to_string(text.targetInvincible ? 0 : text.value);
    const Node number = FloatOver(card, words, jitter, ColorOf(text), big ? BigNumberSize : NumberSize, seconds);
    (text.heal ? Rise(number, HealRise, seconds) : Tween::Scale(number, EndScale, seconds)).Ease(Ease::InExpo);
}

void CardView::Alert(Battler& battler, std::string_view key) {
    constexpr float NameHeight = -0.47F;
    constexpr float Drift = 0.5F;

    const BattlerCard& card = CardOf(battler);
    if (HasRoomForTexts(card)) {
        const Vec2 name = card.Center() + Vec2{0, NameHeight};
        Rise(FloatText(Localize::Get(key), name, Colors::Gray, AlertSize, DealTextMovingDuration), card.forward * Drift,
             DealTextMovingDuration);
    }
}

void CardView::ResistText(Battler& battler, std::string_view key) {
    constexpr float Height = 0.6F;
    constexpr float RiseSeconds = 1.3F;

    BattlerCard& card = CardOf(battler);
    if (HasRoomForTexts(card)) {
        const Node word = FloatOver(card, Localize::Get(key), {0, -Height}, Colors::Cyan, Objects::dealTextFontSize,
                                    NotDealTextMovingDuration);
        Rise(word, Height, RiseSeconds).Ease(Ease::OutExpo);
    }
}

void CardView::SkillNameMessage(Battler& caster, const Skill& skill) {
    // Far enough from the middle of the head to leave the face clear.
    constexpr float NearestBanner = 1.3F;
    constexpr float FarthestBanner = 1.45F;

    const BattlerCard& card = CardOf(caster);
    if (!HasRoomForTexts(card)) {
        return;
    }
    const Node banner = Calculator::MyObjectPulling(Objects::skillNameText, Objects::skillNameTexts);
    const Color color = Battle::GetClassColor(skill.skillClass);
    banner.SetSprite(caster.isAlly ? "SkillNameImage/right" : "SkillNameImage/left");
    banner.Child("text").SetText(skill.GetNameLanguage());
    banner.Child("underline").SetColor(color);
    banner.Child("image").SetColor(color);
    const float height = card.forward * VisualRandom().Between(NearestBanner, FarthestBanner);
    banner.SetWorldPosition({card.Center().x, card.Center().y + height});
    KeepClear(banner);
    banner.BringToFront().Show();
    banner.Start(PlayBanner(banner, card.forward));
}

void CardView::RenderBattleNumberText() {
    if (state.battleType != BattleType::Stage) {
        return;
    }
    ++state.nowBattleNumber;
    if (!Game::powerSavingMode) {
        const Node counter = Objects::nowBattleNumberText.Hide();
        counter.SetText(fmt::format("{}/{}", state.nowBattleNumber, state.finalBattleNumber)).Show();
        counter.Start(PlayWaveCounter(counter));
    }
}

}  // namespace quorvane
