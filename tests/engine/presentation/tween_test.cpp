/*
 * Checks the ease curves, then tweens acting on a real node. A tween plays from the moment it is
 * made, without a separate start; Pass steps the frame loop 0.02 s at a time, and the tests read
 * the outcome from the node. Time scale, competing tweens, sequences, kills and destroyed nodes
 * are covered.
 */
#include "engine/tween/tween.hpp"

#include "engine/routines/game_time.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

constexpr float Close = 1e-3F;

class Tweens : public PresentationTest {
protected:
    const Node node = Scene::Build(R"(<image size="100" color="#ffffff"/>)");
};

TEST(Eases, MatchTheStandardCurvesAndHaveNoJumps) {
    const std::map<Ease, float> atAQuarter{
        {Ease::Linear, 0.25F},     {Ease::InSine, 0.0761F},   {Ease::OutQuad, 0.4375F}, {Ease::InOutCubic, 0.0625F},
        {Ease::OutExpo, 0.8232F},  {Ease::InCirc, 0.0318F},   {Ease::InBack, -0.0641F}, {Ease::OutElastic, 0.9116F},
        {Ease::OutQuint, 0.7627F}, {Ease::OutBounce, 0.4727F}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25F), expected, Close) << static_cast<int>(ease);
    }
    // Walks the enum by number, so the eases must run without gaps and InOutBounce must stay last.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const auto at = [=](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(at(step), at(step + 1), 0.05F) << ease << " at " << step;
        }
    }
}

TEST_F(Tweens, RunInGameOrRealTimeAndEndExactly) {
    GameTime::SetScale(2);
    const Tween move = Tween::Move(node, {100, 0.3F}, 2);
    Tween::Scale(node, 3, 1).Ease(Ease::Linear).RealTime();
    Tween::Fade(node, 0, 1).Delay(1);
    // At double speed this is 1 game second: half the move's time, in which its default ease
    // covers 75 of 100. The scaling runs on real time and goes linearly from 1 to 2. The delayed
    // fade is only about to begin.
    Pass(0.5F);
    EXPECT_NEAR(node.Position().x, 75, Close);
    EXPECT_NEAR(node.Scale().x, 2, Close);
    EXPECT_NEAR(node.GetColor().a, 1, Close);
    Pass(0.5F);
    EXPECT_EQ(node.Position(), (Vec2{100, 0.3F}));
    EXPECT_EQ(node.GetColor().a, 0);
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(Tweens, TheLaterOneDecidesButOnlyItsOwnChannel) {
    Tween::Move(node, {100, 100}, 1);
    Tween::Tint(node, Colors::Red, 1);
    Tween::Fade(node, 0.5F, 0);
    EXPECT_EQ(node.GetColor().a, 0.5F);
    Pass(0.2F);
    // Takes over x alone, while the first move still carries y to 100. It ends well before that
    // move, yet x stays at -50: the earlier tween does not get the channel back.
    Tween::MoveX(node, -50, 0.2F);
    Pass(1);
    EXPECT_EQ(node.Position(), (Vec2{-50, 100}));
    EXPECT_EQ(node.GetColor(), Colors::Red.WithAlpha(0.5F));
}

TEST_F(Tweens, SequencesLoopAndPlayBackwardsWithoutSkippingSteps) {
    int calls = 0;
    const auto sequence = [&] {
        return Tween::Sequence({Tween::MoveX(node, 100, 1), Tween::Wait(0).OnComplete([&] { ++calls; }),
                                Tween::MoveX(node, 500, 0), Tween::MoveX(node, 600, 1)})
            .Ease(Ease::Linear);
    };
    const auto expectEvery = [&](float seconds, const std::vector<float>& places) {
        for (const float place : places) {
            Pass(seconds);
            EXPECT_NEAR(node.Position().x, place, 0.01F);
        }
    };
    sequence().Yoyo(2);
    EXPECT_EQ(node.Position().x, 0);
    // The sequence lasts 2 s, so steps of 0.8 s read it at 0.8 and 1.6, then backwards at 1.6, 0.8
    // and 0. The call is counted on the way forth but not on the way back.
    expectEvery(0.8F, {80, 560, 560, 80, 0});
    EXPECT_EQ(calls, 1);

    sequence().Loop(2);
    // The third reading is at 2.4 s, or 0.4 s into the second round: 40. Each round counts once,
    // so calls goes from 1 to 3.
    expectEvery(0.8F, {80, 560, 40, 520, 600});
    EXPECT_EQ(calls, 3);
}

Routine HideAfter(Tween tween, Node node) {
    co_await tween;
    node.Hide();
}

TEST_F(Tweens, EndByKillOrTheLossOfTheirObject) {
    int completed = 0;
    const auto count = [&] { ++completed; };
    const Node waiter = Node::Create("waiter");
    StartRoutine(HideAfter(Tween::MoveX(node, 100, 1).OnComplete(count), waiter));
    Pass(0.5F);
    EXPECT_TRUE(waiter.IsShown());
    // Leaves the node where it is and skips OnComplete, but still wakes the routine that awaits
    // the tween.
    Tween::KillAll(node);
    Pass(1);
    EXPECT_FALSE(waiter.IsShown());
    EXPECT_NEAR(node.Position().x, 75, Close);

    const Tween endless = Tween::Sequence({Tween::Fade(node, 0, 1), Tween::Wait(1)}).Loop();
    Tween::Fill(node, 0, 1).OnComplete(count);
    node.Destroy();
    Pass(2);
    EXPECT_FALSE(endless.IsPlaying());
    EXPECT_FALSE(Tween::Fill(node, 1, 0).IsPlaying());
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, AFailingOneIsLoggedAndTheOthersGoOn) {
    Tween::Value(0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
    Tween::MoveX(node, 1, 0.1F).OnComplete([this] { Tween::MoveY(node, 2, 0.1F); });
    Pass(0.3F);
    EXPECT_TRUE(log.Take("bad setter"));
    EXPECT_EQ(node.Position(), (Vec2{1, 2}));
}

TEST_F(Tweens, ShakesAreOffsetsThatAlwaysReturnToRest) {
    const Tween shake = Tween::Shake(node, {15, 0}, 0.18F);
    Pass(0.08F);
    EXPECT_GT(std::abs(node.Offset().x), 10);
    EXPECT_EQ(node.Offset().y, 0);
    EXPECT_EQ(node.Position(), Vec2{});
    shake.Kill();
    EXPECT_EQ(node.Offset(), Vec2{});

    Tween::Shake(node, 20, 2);
    Pass(0.3F);
    Tween::Shake(node, 20, 0.2F);
    Pass(0.3F);
    // The second shake has replaced the first, which lasts 2 s and would otherwise still be moving
    // the node.
    EXPECT_EQ(node.Offset(), Vec2{});
}

TEST_F(Tweens, FadeTreeReachesShownDescendantsOnly) {
    const Node label = Scene::Build("<text>a</text>", Node::Create("wrapper", node));
    const Node hidden = Scene::Build(R"(<image hidden="true"/>)", node);
    Tween::FadeTree(node, 0, 0);
    EXPECT_EQ(label.GetColor().a, 0);
    Tween::FadeTree(node, 1, 1).Ease(Ease::Linear);
    Pass(0.5F);
    EXPECT_NEAR(node.GetColor().a, 0.5F, Close);
    EXPECT_NEAR(label.GetColor().a, 0.5F, Close);
    // Had the hidden node been reached, it would stand at 0.5 like the others.
    EXPECT_EQ(hidden.GetColor().a, 1);
}

}  // namespace
}  // namespace quorvane
