/*
 * Runs battles on the real battle panel and checks what stands on it: cards, numbers, skill names,
 * effects and the tug-of-war crystal. A test either lets the battle from Begin run and waits on
 * the global battle state, or stops it with BeginPaused, calls View() by hand and moves time on
 * with Advance. State and scene nodes are globals shared with the battle code, so Begin fills the
 * state before it hands over to the battle process. The geometry checks compare rects in canvas
 * units, whose origin is the middle of the screen, while heights of numbers are compared in world
 * units.
 */
#include "battle/battle_view.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/endings.hpp"
#include "battle/headless.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/skill_run.hpp"
#include "battle/skills/summons.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "battleflow/view/battler_card.hpp"
#include "data/game.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/widgets/text.hpp"
#include "platform/random.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using Battle::CardOf;
using Battle::Enemy;
using Battle::Outcome;
using Battle::state;
using Battle::TrailEffect;
using Battle::View;
using testing::ElementsAre;
using testing::IsEmpty;

/// Battles started straight on the panel, without the way in or the result screen.
class BattleField : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level30); }

    // Goes round the player's characters, so a party larger than the roster repeats them: with 8
    // characters, index 8 is character 0 again. The account needs at least one character, as the
    // modulo would otherwise divide by zero.
    static std::vector<Battle::PartyMember> Party(std::size_t size = 5) {
        std::vector<Battle::PartyMember> party;
        for (std::size_t index = 0; index < size; ++index) {
            party.push_back({Game::player->characters.at(index % Game::player->characters.size())});
        }
        return party;
    }

    // Each call draws at random, so a test that fights the same enemies twice has to keep the list
    // and pass it again.
    static Wave Monsters(int count, int level = 30) {
        return EnemyDB::RandomMonsterList(level, level + 2, Character::MonsterGrade::NamedAndElite, count);
    }

    void Begin(std::vector<Wave> waves, std::size_t partySize = 5, BattleType type = BattleType::Stage) {
        // A test may begin several battles in a row, and the result of an earlier one must not
        // pass for that of the next.
        outcome.reset();
        state.battleType = type;
        state.nowBattleNumber = 0;
        // The count has to be taken before the next line moves the waves away. A tower starts with
        // no waves and gets 0 here.
        state.finalBattleNumber = static_cast<int>(waves.size());
        state.enemyCharacters = std::move(waves);
        mainPanel.Hide();
        battlePanel.Show();
        battlePanelBattleNameText.SetText(Localize::Get("stageGroup2") + " 3-7");
        // The callback holds the fixture and writes to its member, so the fixture has to outlive
        // the battle.
        Battle::Process({.party = Party(partySize), .onEnd = [this](Outcome end) { outcome = end; }});
    }

    /// The cards are in place and nobody acts.
    void BeginPaused(std::vector<Wave> waves, std::size_t partySize = 5) {
        Begin(std::move(waves), partySize);
        // The flag is cleared only once the start has set it. Cleared any earlier, it would be set
        // again and the battlers would act during the test.
        WaitUntil([] { return state.battling; });
        state.battling = false;
        // Gives movements that are already under way the time to finish, so that positions can be
        // compared.
        Advance(2.1F);
    }

    // Writes the health directly instead of dealing damage, so the gauge, the disappearing of the
    // dead and the crystal each have to be told here. The product is formed before the division
    // and the result rounds down: 1 percent of 1234 is 12, and a battler with less than 100 health
    // drops to 0 at 1 percent.
    static void SetHpPercent(Battler& battler, int percent) {
        // The disappearing effect is given the health from before the change, so it must be read
        // before the overwrite.
        const int before = battler.hp;
        battler.hp = battler.maxHp * percent / 100;
        View().RenderGauge(battler);
        Battle::DisappearBattlerEffect(battler, before);
        Battle::FlagTugOfWar(true);
    }

    // Numbers, banners and effects are hidden after use but may stay in their pool as children.
    // Filtering them tells what is on the screen now, whereas ChildCount also counts the nodes
    // that wait for reuse.
    static std::vector<Node> Shown(Node pool) {
        std::vector<Node> shown = pool.Children();
        std::erase_if(shown, [](Node child) { return !child.IsShown(); });
        return shown;
    }

    static std::vector<Node> LiveEffects() { return Shown(battleEffects.Child("Pool")); }

    /// Watches the wave counter until it has gone: no skill name announced meanwhile may lie under it.
    void ExpectCounterClearOfSkillNames() {
        int namesSeen = 0;
        // The checks sit inside the condition, so they run each time that it is polled and one
        // banner is counted again and again. They are EXPECTs because an ASSERT returns without a
        // value, which a lambda that returns bool does not allow.
        WaitUntil([&namesSeen] {
            for (const Node banner : Shown(skillNameTexts)) {
                ++namesSeen;
                EXPECT_FALSE(banner.Child("text").CanvasRect().Overlaps(nowBattleNumberText.CanvasRect()))
                    << banner.Child("text").GetText();
            }
            return !nowBattleNumberText.IsShown();
        });
        // Without this the test would also pass if no banner had come up and nothing had been
        // compared.
        EXPECT_GT(namesSeen, 0) << "no skill name was announced while the counter passed";
    }

    /// The room holds the cards of just these battlers, from left to right, on the screen and side by side.
    static void ExpectRow(Node room, const Battlers& side) {
        // The number of cards is compared first, so a card left over from a battler that is gone
        // fails even if the listed ones stand well.
        EXPECT_EQ(room.ChildCount(), std::ssize(side));
        // The left border of the screen serves as the right edge of a card before the first. From
        // there each card must begin where the one before ended or further right, with 0.1 of
        // slack for rounding, and the last may end at 1200.
        float edge = -1200;
        for (const BattlerPtr& battler : side) {
            const Rect head = CardOf(*battler).head.Parent().CanvasRect();
            EXPECT_GE(head.x, edge - 0.1F) << battler->name;
            // Half the height of the screen is 675, so the whole head must fit in: one that is 200
            // high may have its centre at most 575 above or below the middle.
            EXPECT_LE(std::abs(head.Center().y), 675 - (head.height / 2) + 0.1F) << battler->name;
            edge = head.Max().x;
        }
        EXPECT_LE(edge, 1200);
    }

    // Empty while the battle runs, set by its end callback and emptied again by Begin.
    std::optional<Outcome> outcome;
};

TEST_F(BattleField, AStageIsFoughtWaveByWaveAndEndsAsItWouldUnseen) {
    // Drawn before the seed is set and passed to Begin as a copy, so the same monsters can be
    // fought again at the end.
    const std::vector<Wave> waves{Monsters(5, 17), Monsters(3, 17)};
    // Both fights must start at the same point of the random sequence. A random draw added between
    // the seed and only one of the fights would make their numbers differ.
    SeedRandom(7);
    Begin(waves);
    WaitUntil([] { return state.battling; });
    Advance(0.9F);
    EXPECT_EQ(nowBattleNumberText.GetText(), "1/2");
    Shot("battle_first_wave");
    ExpectCounterClearOfSkillNames();
    WaitUntil([] { return !Shown(skillNameTexts).empty() && !Shown(dealTexts).empty(); }, 60);
    Shot("battle_skill");

    WaitUntil([] { return !state.battling; }, 300);
    // The fighting flag also falls between two waves, and with one of two waves fought there must
    // be no result yet.
    ASSERT_FALSE(outcome);
    Advance(3.4F);
    Shot("battle_march");
    WaitUntil([] { return state.battling; });
    EXPECT_EQ(nowBattleNumberText.GetText(), "2/2");
    ExpectRow(enemyRoom, Enemy());
    ExpectRow(allyRoom, state.ally);
    EXPECT_EQ(std::ranges::count(PlayedSounds(), "Sound/nextBattleSwoosh", &PlayedSound::path), 1);

    WaitUntil([this] { return outcome.has_value(); }, 300);
    Advance(4);
    EXPECT_NEAR(tugOfWarCrystal.Position().y, 361.39F, 0.1F);
    EXPECT_THAT(LiveEffects(), IsEmpty());
    EXPECT_THAT(Shown(dealTexts), IsEmpty());

    // Kept as a copy, because the second fight writes to the same global state.
    const std::vector<int> deals = state.averageAllyDeal;
    SeedRandom(7);
    // Repeats the fight without the panel. The deals must agree one by one, so showing a battle
    // may neither use up random numbers of the fight nor change the order in which battlers act.
    Battle::PlayBattle({.party = Party(), .waves = waves, .tables = &Game::tables});
    EXPECT_EQ(state.averageAllyDeal, deals);
}

TEST_F(BattleField, ACasterThatLosesItsCardFinishesItsSkill) {
    BeginPaused({Monsters(2)});
    const BattlerPtr caster = Enemy()[0];
    // A copy of its own, so that the changed special effect does not stay in the shared skill list
    // for later tests.
    const auto skill = std::make_shared<Skill>(*SkillList::GetSkillData("자가 치유"));
    skill->specialEffect = "liberation";
    state.testBattle = state.doNotResist = true;
    state.trailDuration = 0.3F;
    Battle::Start(Battle::RunSkill(caster, skill));
    Advance(3);
    // The stun on each ally shows that the skill went on working although its caster was lost on
    // the way.
    EXPECT_THAT(state.ally, testing::Each(testing::Pointee(testing::Field(&Battler::stun, 1))));

    // A paused battle does not sort out its dead by itself. Only after this call does the caster
    // stand in the list of dead enemies and no longer need a card in the row.
    Battle::CheckDead();
    EXPECT_THAT(state.deadEnemies, ElementsAre(caster));
    EXPECT_EQ(Enemy().back()->name, "해방된 파프니르[");
    ExpectRow(enemyRoom, Enemy());
}

TEST_F(BattleField, CardsShowHealthDeathAndStatuses) {
    Wave wave = Monsters(4);
    wave.push_back(EnemyDB::GetData("바람늑대"));
    BeginPaused({wave});
    Battler& hurt = *Enemy()[1];
    Battler& dead = *Enemy()[3];
    Battler& cursed = *state.ally[0];
    SetHpPercent(hurt, 50);
    SetHpPercent(dead, 0);
    SetHpPercent(*state.ally[4], 1);
    // Two kinds of buff and, on the next line, one of debuff: the icon counts further down start
    // from these.
    cursed.attackUp = cursed.speedUp = 2;
    cursed.stun = 3;
    hurt.turnDamage.assign(9, {10, 10});
    View().AllSetCcIcon();
    View().OnHideEffect(*state.ally[3]);
    View().SetActing(*state.ally[2], true);
    Advance(2.2F);
    // A card's body slides by 3.95 for each percent of health lost: 50 percent gives 197.5, and
    // the dead one stands at 395. The tolerance of 1 leaves room for the health that was rounded
    // down.
    EXPECT_NEAR(CardOf(hurt).body.Position().y, 197.5F, 1);
    EXPECT_NEAR(CardOf(dead).body.Position().y, 395, 0.1F);
    // The expected height is the allies' mean share of health minus the enemies', times 361.39.
    // The allies have (4 x 1.00 + 0.01) / 5 = 0.802 and the enemies (3 x 1.00 + 0.50 + 0) / 5 =
    // 0.7, which puts the crystal about 36.9 above the middle.
    EXPECT_NEAR(tugOfWarCrystal.Position().y, (0.802F - 0.7F) * 361.39F, 1);
    EXPECT_FALSE(CardOf(dead).mpBarObject.IsVisible());
    ShotInEveryShape("battle_cards");

    Tap(CardOf(cursed).head);
    WaitFor(Target::Showing(Localize::Labelled(Localize::Get("기절"), "3")));
    Shot("battle_statuses");

    // An icon that is already shrinking is neither counted nor removed again.
    cursed.attackUp = 0;
    View().AllSetCcIcon();
    Advance(0.3F);
    View().AllSetCcIcon();
    cursed.defenseUp = cursed.evadeUp = 1;
    View().AllSetCcIcon();
    Advance(1);
    // Two buffs less attackUp plus the two new ones make three. An icon counted or removed twice
    // while it shrinks would give another number.
    EXPECT_EQ(CardOf(cursed).buffBar.ChildCount(), 3);
    EXPECT_EQ(CardOf(cursed).debuffBar.ChildCount(), 1);

    // The list of statuses opened by the tap above must close by itself when its battler dies.
    SetHpPercent(cursed, 0);
    WaitUntilGone(ccObjectPanel);
}

TEST_F(BattleField, NumbersTellWhatKindOfHitItWas) {
    BeginPaused({Monsters(1)}, 1);
    // The recent deals are what a new number is measured against; the size is the usual one unless
    // a case gives another.
    struct Case {
        std::vector<int> recent;
        BattleView::DealText deal;
        std::string text;
        std::string color;
        float size = 98.88F;
    };
    // A number grows to 130 only if it stands out. Without earlier deals even 9000 stays small.
    // After 1000 and 2000 the limit is 3600, which is 2.4 times their average of 1500, so 3601 is
    // the first large one. After a single 1 that limit would be tiny, yet 1299 stays small and
    // 1300 grows. The colour of healing goes before that of a critical hit, and a miss goes before
    // invincibility, which alone turns the 5 into a 0.
    for (const auto& [recent, deal, text, color, size] : std::vector<Case>{
             {{}, {.value = 9000}, "9000", "#ffffff"},
             {{1}, {.value = 1299, .critical = true}, "1299", "#f0ff49"},
             {{1}, {.value = 1300}, "1300", "#ffffff", 130},
             {{1000, 2000}, {.value = 3600}, "3600", "#ffffff"},
             {{1000, 2000}, {.value = 3601}, "3601", "#ffffff", 130},
             {{1, 2}, {.value = 500, .critical = true, .heal = true}, "500", "#4fffc2"},
             {{}, {.value = 5, .miss = true, .targetInvincible = true}, Localize::Get("전투:빗나감"), "#ff8b8b"},
             {{}, {.value = 5, .targetInvincible = true}, "0", "#ffffff"},
         }) {
        // The target is an ally, so the enemies' deals are the ones to compare with. Tests that
        // hit an enemy fill averageAllyDeal instead.
        state.averageEnemyDeal = recent;
        View().RenderDealText(*state.ally[0], deal);
        const Node number = Shown(dealTexts).at(0);
        EXPECT_EQ(number.GetText(), text);
        EXPECT_EQ(number.GetColor().ToHex(), color) << text;
        EXPECT_EQ(number.Get<Text>().GetFontSize(), size) << text;
        // The next case takes the first number shown, so this one has to be gone before. The wait
        // also lets its node be used again, which is why the pool still holds a single child after
        // all the cases.
        WaitUntil([number] { return !number.IsShown(); });
    }
    EXPECT_EQ(dealTexts.ChildCount(), 1);
}

TEST_F(BattleField, NumbersThatComeTogetherNeitherHideEachOtherNorTheWholeCard) {
    BeginPaused({Monsters(1)}, 1);
    Battler& target = *Enemy()[0];
    // A big hit shows for longer than the others, and keeps its place while it does.
    state.averageAllyDeal = {100, 100};
    // Far above both the usual deal of 100 and the 1300 that a large number needs; the two that
    // follow stay below 1300.
    View().RenderDealText(target, {.value = 2690});
    Advance(1.5F);
    for (const int value : {274, 388}) {
        View().RenderDealText(target, {.value = value});
    }
    const std::vector<Node> numbers = Shown(dealTexts);
    ASSERT_EQ(numbers.size(), 3U);
    // Heights in world units.
    const float number = 98.88F / UnitsPerWorldUnit;
    const float head = 232 / UnitsPerWorldUnit;
    const float middle = CardOf(target).Center().y;
    std::vector<std::pair<float, float>> covered;
    for (const Node text : numbers) {
        const float y = text.WorldPosition().y;
        // Compares the centre of the new number with that of each one before it; a full height
        // between them means that they do not overlap.
        for (const auto& [low, high] : covered) {
            EXPECT_GE(std::abs(y - ((low + high) / 2)), number) << "one number stands on another";
        }
        covered.emplace_back(y - (number / 2), y + (number / 2));
    }
    float hidden = 0;
    for (const auto& [low, high] : covered) {
        // Adds the part of each number that lies over the head. The lower bound of 0 keeps a
        // number beside the head from reducing the sum. In canvas units the limit is 0.75 x 232 =
        // 174, and two numbers wholly on the head would cover 197.76.
        hidden += std::max(0.0F, std::min(high, middle + (head / 2)) - std::max(low, middle - (head / 2)));
    }
    EXPECT_LT(hidden, head * 0.75F) << "the numbers cover the whole head";
}

TEST_F(BattleField, NumbersStayApartOnACardThatSlidesBetweenThem) {
    BeginPaused({Monsters(5)});
    state.averageAllyDeal = {100, 100};
    // In world units.
    const float number = 98.88F / UnitsPerWorldUnit;
    const float top = Canvas::Size().y / 2 / UnitsPerWorldUnit;
    // A hit slides the card up before the next numbers come; at 1 % its head is at the top edge.
    for (const auto& [index, healthLeft] :
         std::vector<std::pair<std::size_t, int>>{{0, 80}, {1, 62}, {2, 45}, {3, 20}, {4, 1}}) {
        // Each step takes another enemy, whose card still stands at full health. The slide is then
        // as long as the health lost: about 79 for 80 percent, about 391 for 1 percent.
        Battler& target = *Enemy()[index];
        View().RenderDealText(target, {.value = 300});
        Advance(0.2F);
        SetHpPercent(target, healthLeft);
        // Long enough for the card to move and short enough for the first number to be still
        // there, as the count of three below requires.
        Advance(0.4F);
        View().RenderDealText(target, {.value = 310});
        View().RenderDealText(target, {.value = 320});
        std::vector<float> heights;
        for (const Node text : Shown(dealTexts)) {
            heights.push_back(text.WorldPosition().y);
        }
        ASSERT_EQ(heights.size(), 3U) << healthLeft << " %";
        // Once sorted, only neighbours need to be compared, and the last height is the one closest
        // to the top edge.
        std::ranges::sort(heights);
        EXPECT_LE(heights.back() + (number / 2), top) << healthLeft << " %: a number leaves the screen";
        for (std::size_t lower = 0; lower + 1 < heights.size(); ++lower) {
            EXPECT_GE(heights[lower + 1] - heights[lower], number) << healthLeft << " %: one number stands on another";
        }
        if (healthLeft == 62) {
            Shot("battle_numbers_on_a_sliding_card");
        }
        // The numbers of all cards share one pool, so one left over would be counted with the next
        // enemy's.
        WaitUntil([] { return Shown(dealTexts).empty(); });
    }
}

TEST_F(BattleField, SkillNamesComeInWhollyOnTheScreen) {
    BeginPaused({Monsters(5)});
    const auto skill = SkillList::GetSkillData("자가 치유");
    const float halfWidth = Canvas::Size().x / 2;
    const Rect caption = battlePanelBattleNameText.Parent().CanvasRect();
    const Rect balance = tugOfWarCrystal.Parent().CanvasRect();
    const Rect crystal = tugOfWarCrystal.CanvasRect();
    // An empty caption would make the overlap check below say nothing about readable text.
    ASSERT_FALSE(WithoutTags(battlePanelBattleNameText.GetText()).empty());
    for (const bool allies : {true, false}) {
        // The whole side announces its skill at the same moment, which gives the most crowded
        // banners.
        for (const BattlerPtr& caster : allies ? state.ally : Enemy()) {
            View().SkillNameMessage(*caster, *skill);
        }
        // Halfway through coming in, and as it comes to rest.
        for (const float seconds : {0.3F, 0.3F}) {
            Advance(seconds);
            for (const Node banner : Shown(skillNameTexts)) {
                const Rect place = banner.CanvasRect();
                EXPECT_GE(place.x, -halfWidth) << (allies ? "ally" : "enemy");
                EXPECT_LE(place.Max().x, halfWidth) << (allies ? "ally" : "enemy");
                EXPECT_FALSE(place.Overlaps(caption)) << "the stage's caption stays readable";
                EXPECT_FALSE(place.Overlaps(balance) || place.Overlaps(crystal)) << "and the balance of health too";
            }
        }
        // The banners of one side must be gone before the other side speaks, or a failure would
        // name the wrong side.
        WaitUntil([] { return Shown(skillNameTexts).empty(); });
    }
    View().SkillNameMessage(*Enemy().front(), *skill);
    View().SkillNameMessage(*state.ally.back(), *skill);
    Advance(0.6F);
    Shot("battle_skill_names_at_the_ends");
}

TEST_F(BattleField, EveryEffectIsDrawnAndThenFreed) {
    BeginPaused({Monsters(6)}, 6);
    // Six lanes show the effects from first to first + 5, so the two rounds cover the values 1 to
    // 11, with 6 in both.
    for (const int first : {1, 6}) {
        const auto forEachLane = [first](auto show) {
            for (std::size_t lane = 0; lane < 6; ++lane) {
                show(*state.ally[lane], *Enemy()[lane], static_cast<TrailEffect>(first + lane));
            }
        };
        forEachLane([](Battler& ally, Battler& enemy, TrailEffect element) {
            SetHpPercent(ally, 30);
            SetHpPercent(enemy, 30);
            View().LoadNormalHitEffect(ally, element);
            View().LoadCriticalHitEffect(enemy, element);
        });
        Advance(0.15F);
        Shot(fmt::format("battle_hits_{}", first));
        Advance(1.5F);
        forEachLane([](Battler& ally, Battler& enemy, TrailEffect element) {
            View().Trail(ally, enemy, element, Battle::TrailType::Circle, 0.33F);
        });
        // The trails take 0.33 seconds, so the picture catches them shortly before they arrive.
        Advance(0.27F);
        Shot(fmt::format("battle_trails_{}", first));
        Advance(1);
    }

    // The effects are spread over the cards so that a single picture shows them together.
    View().HitAndShieldEffect(*Enemy()[0]);
    View().HitAndInvincibleEffect(*Enemy()[1]);
    View().ImmuneAlert(*Enemy()[2], "면역!");
    View().HitAndShortEffect(*Enemy()[3], BattleView::ShortEffect::Stun);
    View().HitAndShortEffect(*Enemy()[4], BattleView::ShortEffect::Taunt);
    View().HitAndShortEffect(*Enemy()[5], BattleView::ShortEffect::Silence);
    View().HealEffect(*state.ally[0], false);
    View().RenderDealText(*state.ally[0], {.value = 386, .heal = true});
    View().ManaHealEffect(*state.ally[1]);
    View().BuffEffect(*state.ally[2]);
    View().DebuffEffect(*state.ally[3]);
    View().ResistText(*state.ally[3], "저항");
    View().RageEffect(*state.ally[4]);
    View().ZoomInEffect2(*state.ally[5]);
    Advance(0.45F);
    Shot("battle_emblems");
    Advance(2);
    // Also covers the hits and trails of the rounds above: one that did not end would still be
    // shown here.
    EXPECT_THAT(LiveEffects(), IsEmpty());
}

TEST_F(BattleField, ASummonTakesItsPlaceAndTheCardThatItClearsAwayIsHarmless) {
    BeginPaused({Monsters(4)}, 3);
    // The shared pointer keeps the battler alive after its side has dropped it.
    const BattlerPtr dead = Enemy()[0];
    SetHpPercent(*dead, 0);
    const BattlerPtr summoned = MakeBattler(*Monsters(1).front());
    summoned->SetAddBattler();
    Battle::AllySummoning(*Enemy()[1], summoned, 2);
    Advance(0.6F);
    Shot("battle_summon");

    // The fallen one is still listed, as it is until the turn ends.
    ASSERT_FALSE(CardOf(*dead).battlerObject);
    View().Trail(*state.ally[0], *dead, TrailEffect::Flame, Battle::TrailType::Straight, 0.3F);
    View().RenderDealText(*dead, {.value = 1});
    View().TweenGauge(*dead, true);
    View().HealEffect(*dead, true);
    View().HitAndShieldEffect(*dead);
    View().AllSetCcIcon();
    // Takes the dead one off the list, so that the row may be compared with the battlers that
    // remain.
    Battle::CheckDead();
    Advance(2);
    ExpectRow(enemyRoom, Enemy());
}

TEST_F(BattleField, TheCrystalCopesWithSidesThatAreGone) {
    BeginPaused({Monsters(1)}, 1);
    state.ally.clear();
    state.enemy.reset();
    Battle::FlagTugOfWar(true);
    Battle::ClearDeadBattlerObjects();
    Advance(2);
    // With nobody left there is no share of health to average, and the crystal has to go to its
    // lower end instead of to an undefined place.
    EXPECT_FLOAT_EQ(tugOfWarCrystal.Position().y, -361.39F);
    EXPECT_EQ(allyRoom.ChildCount() + enemyRoom.ChildCount(), 0);

    // Both calls must also cope with the missing sides. The crystal then ends at -436, beyond the
    // 361.39 that health alone moves it.
    Battle::SetTugOfWarMaxHp();
    View().RaiseEnemyRoom();
    Advance(2);
    EXPECT_FLOAT_EQ(tugOfWarCrystal.Position().y, -436);
}

TEST_F(BattleField, CrowdedSidesStayOnTheScreen) {
    // One of the longest names, in most languages: on the narrowest cards that show names it must stay readable.
    constexpr std::string_view LongName = "겨울 여왕 이셀데";
    constexpr float LeastReadableSize = 22;
    // Each round begins over the battle of the round before, without leaving the panel, so the old
    // cards must be cleared as well. The larger parties repeat characters to fill up.
    for (const int count : {8, 20, 50}) {
        Wave wave = Monsters(count);
        // Replaces the last monster instead of adding one, so both sides keep the same count.
        wave.back() = EnemyDB::GetData(LongName);
        Begin({wave}, static_cast<std::size_t>(count));
        Advance(1.9F);
        ExpectRow(allyRoom, state.ally);
        ExpectRow(enemyRoom, Enemy());
        if (count == 8) {
            const auto named = std::ranges::find(Enemy(), LongName, [](const BattlerPtr& each) { return each->name; });
            // Must hold before the iterator is followed below, so it ends the test rather than
            // only noting a failure.
            ASSERT_NE(named, Enemy().end());
            const TextLayout layout = CardOf(**named).figures.Child("NameText").Get<Text>().CurrentLayout();
            EXPECT_GE(layout.fontSize, LeastReadableSize);
            EXPECT_FALSE(layout.overflows);
        }
        WaitUntil([] { return !Shown(dealTexts).empty(); });
        Advance(count == 20 ? 8 : 0.1F);
        Shot(fmt::format("battle_{}_a_side", count));
    }
}

TEST_F(BattleField, PowerSavingShowsNothingButKeepsCountAndCatchesUp) {
    Game::powerSavingMode = true;
    // Two weak waves are over soon; the third is stronger, so that it is still standing, though
    // hurt, when the test looks.
    Begin({Monsters(2, 10), Monsters(2, 10), Monsters(4, 30)});
    WaitUntil([] { return state.nowBattleNumber == 3 && Enemy().front()->GetHpPercent() < 100; }, 300);
    // Counts children rather than shown nodes: in this mode nothing may even be created and
    // hidden.
    EXPECT_EQ(battleEffects.Child("Pool").ChildCount() + dealTexts.ChildCount() + skillNameTexts.ChildCount(), 0);

    state.battling = false;
    // An action that is already under way has to end first, otherwise it would go on with the
    // display switched back on in the middle of it.
    WaitUntil([] { return !state.isAct; });
    Game::powerSavingMode = false;
    Battle::ClearDeadBattlerObjects();
    Advance(2);
    ExpectRow(enemyRoom, Enemy());
    for (const BattlerPtr& enemy : Enemy()) {
        // The cards must catch up with the health lost while nothing was drawn: at 60 percent the
        // body belongs at 40 x 3.95 = 158.
        EXPECT_NEAR(CardOf(*enemy).body.Position().y, (100 - enemy->GetHpPercent()) * 3.95F, 0.1F);
    }
}

TEST_F(BattleField, TheTowerCountsDownAndLeavingClearsTheField) {
    // The tower is given no waves, as it supplies the enemy of each floor itself.
    Begin({}, 5, BattleType::Tower);
    Frames(2);
    EXPECT_EQ(battlePanel.Child("Timer").GetText(), "05:00");
    WaitUntil([] { return state.towerLevel == 3 && state.battling; }, 120);
    Advance(1);
    // Exactly one card, that of the current enemy: those of the floors below must have been
    // removed.
    EXPECT_THAT(enemyRoom.Children(), ElementsAre(CardOf(*Enemy().front()).battlerObject));
    Shot("battle_tower");

    // Hiding the panel is all that is done here; the battle has to clear cards and effects by the
    // next frame.
    battlePanel.Hide();
    Frames(1);
    EXPECT_EQ(allyRoom.ChildCount() + enemyRoom.ChildCount(), 0);
    EXPECT_THAT(LiveEffects(), IsEmpty());
}

}  // namespace
}  // namespace quorvane
