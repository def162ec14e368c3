/*
 * Finds the parts of a battler's card and writes the battler's looks on them. CardOf gives every
 * battler a card object on first request, but it stays empty until one is built from a scene node,
 * and SetBattlerUI does nothing before that. Once there is a node, SetBattlerUI fills in texts,
 * portrait and class stripes, lets a monster's grade override some of the colours, and finally has
 * the view place the card and its gauges. The smaller functions settle names, colours and widths
 * for it and for other callers.
 */
#include "battleflow/view/battler_card.hpp"

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

using Grade = Character::MonsterGrade;

/// From Warrior to Holy.
constexpr std::array ClassColors{
    Color::FromBytes(93, 32, 12), Color::FromBytes(47, 115, 130), Color::FromBytes(102, 160, 77),
    Color::FromBytes(255, 33, 0), Color::FromBytes(15, 15, 112),  Color::FromBytes(255, 231, 211),
    Color::FromBytes(193, 0, 95), Color::FromBytes(234, 236, 78),
};
constexpr Color ColorDefault{0.1F, 0.1F, 0.1F};

// Overrides for one grade of monster. A battler whose grade is not in the table keeps the
// background and name colour it has.
struct MonsterLook {
    Grade grade;
    std::string_view background;
    Color name;
};

constexpr std::array MonsterLooks{
    MonsterLook{Grade::NormalMonster, "BgNebula/gray", Colors::White},
    MonsterLook{Grade::Weak, "BgNebula/gray", Color::FromBytes(191, 191, 191)},
    MonsterLook{Grade::Elite, "BgNebula/green", Colors::Yellow},
    MonsterLook{Grade::Named, "BgNebula/blue", Color::FromBytes(255, 175, 0)},
    MonsterLook{Grade::Boss, "BgNebula/purple", Color::FromBytes(255, 52, 0)},
};

/// A bust is cropped at the chest; a monster is shown whole.
constexpr float BustSize = 180;
constexpr float MonsterSize = 148;
constexpr float NarrowestFullCard = 240;
constexpr float BannerMargin = 16;

// A bust's name starts with a digit from 1 to 5 and a space, as in "2 (11)". The size test comes
// first, so that face[1] exists.
bool IsBust(std::string_view face) {
    return face.size() > 1 && face[1] == ' ' && face[0] >= '1' && face[0] <= '5';
}

void ShowPortrait(Node holder, const Battler& battler) {
    // The frame and background follow faceReal, while the picture and its size follow face, so the
    // two may differ.
    const int level = Calculator::GetFaceFrameColorLevelGrade(battler.faceReal);
    const float size = IsBust(battler.face) ? BustSize : MonsterSize;
    holder.Child("portraitImage").SetSprite(Calculator::GetFace(battler.face)).SetSize({size, size});
    holder.Child("faceFrame").SetColor(Calculator::ShowFaceFrameColor(level));
    holder.Child("imgbg").SetSprite(Calculator::GetFaceGradeBackground(level));
    Calculator::ShowClassIcons(battler, holder.Child("class/classIcon"), holder.Child("class/classIcon2"));
}

void ShowClassBars(Node banner, const Battler& battler) {
    using Class = Skill::Class;
    // Without a main class the highest one is used, and without a subclass both stripes take the
    // first colour.
    const Class first = battler.mainClass != Class::None ? battler.mainClass : Calculator::GetHighestClass(battler);
    const Class second = battler.GetSubClass();
    banner.Child("ClassColorBar (1)").SetColor(Battle::GetClassColor(first));
    banner.Child("ClassColorBar (2)").SetColor(Battle::GetClassColor(second != Class::None ? second : first));
}

}  // namespace

// Most parts are looked up from one set before them: body from the card, head from body, figures
// from head. Members are initialised in the order the class declares them, not in the order of
// this list, so that declaration order must be kept.
BattlerCard::BattlerCard(Node card, bool isAlly)
    : forward(isAlly ? 1 : -1),
      battlerObject(card),
      body(card.Child("Body")),
      head(body.Child("Head/Zoom")),
      banner(body.Child("background")),
      figures(head.Child("Figures")),
      mpBarObject(figures.Child("MPBar")),
      mpImage(mpBarObject.Child("Fill")),
      gaugeBarObject(figures.Child("GaugeBar")),
      gaugeImage(gaugeBarObject.Child("Fill")),
      gaugeFollow(gaugeBarObject.Child("Follow")),
      buffBar(head.Child("PortraitImage/BuffBar")),
      debuffBar(head.Child("PortraitImage/DebuffBar")),
      hitEffectImage(head.Child("HitGradient")),
      healEffectImage(head.Child("HealGradient")),
      healEffectImage2(head.Child("HealGradient2")),
      hideEffect(head.Child("PortraitImage/HideEffect")),
      battlerLightEffect(head.Child("Light")),
      shroud(head.Child("Shroud")),
      deadBar(head.Child("DeadBar")) {}

// The head sits inside the body, so this point moves along as the card falls back with lost
// health.
Vec2 BattlerCard::Center() const {
    return head.WorldPosition();
}

// Never fails: a battler without a card gets an empty one. Callers that need the scene node must
// test it themselves.
BattlerCard& Battle::CardOf(Battler& battler) {
    if (!battler.card) {
        battler.card = std::make_shared<BattlerCard>();
    }
    return *battler.card;
}

void Battle::SetBattlerUI(Battler& battler) {
    const BattlerCard& card = CardOf(battler);
    if (!card.battlerObject) {
        return;
    }
    const Node portrait = card.head.Child("PortraitImage");
    const Node name = card.figures.Child("NameText").SetText(CardName(battler));
    card.figures.Child("LevelObject").SetText(std::to_string(battler.level));
    ShowPortrait(portrait, battler);
    ShowClassBars(card.banner, battler);
    // Comes after ShowPortrait, which sets the same background from the face's level and would
    // otherwise win.
    if (const auto* look = std::ranges::find(MonsterLooks, battler.monsterGrade, &MonsterLook::grade);
        look != MonsterLooks.end()) {
        portrait.Child("imgbg").SetSprite(look->background);
        name.SetColor(look->name);
    }
    // Set directly, without a tween, so the bar is right at once. An enemy's is full whatever its
    // mana.
    card.mpImage.SetFill(battler.isAlly ? battler.GetMpPercent() / 100 : 1);
    // RenderGauge does nothing in power-saving mode, so the card's position is asked for
    // separately.
    View().TweenBattlerObjectHpPosition(battler);
    View().RenderGauge(battler);
}

void Battle::SetCardWidth(Node card, float width) {
    // A card narrower than 240 has no room for the name, level and class icons, so they are
    // hidden. They return when it widens.
    const bool full = width >= NarrowestFullCard;
    card.SetWidth(width);
    for (const std::string_view detail : {"NameText", "LevelObject", "class"}) {
        card.Descendant(detail).SetShown(full);
    }
    // The banner's picture is squeezed with the card, and its stripes must stay on the rails.
    card.Child("Body/background").SetScale({(width - BannerMargin) / (BattlerCard::FullWidth - BannerMargin), 1});
}

// Class values count from 1 and the table from 0, so the class with value 1 takes the first
// colour. Anything that is not a player class gets the dark default.
Color Battle::GetClassColor(Skill::Class skillClass) {
    return IsPlayerClass(skillClass) ? ClassColors.at(static_cast<std::size_t>(skillClass) - 1) : ColorDefault;
}

std::string Battle::CardName(const Battler& battler) {
    // Only a battler without a name is called by its highest class. If that is no player class
    // either, ShowName decides.
    const Skill::Class calling = battler.name.empty() ? Calculator::GetHighestClass(battler) : Skill::Class::None;
    return IsPlayerClass(calling) ? Calculator::GetClassName(calling) : battler.ShowName();
}

// Effects are left out in power-saving mode and while a fight is being skipped.
bool Battle::ShowsEffects() {
    return !Game::powerSavingMode && !state.skipping;
}

}  // namespace quorvane
