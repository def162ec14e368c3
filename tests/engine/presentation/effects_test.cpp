/*
 * Runs particles, trails and lines for set spans of time and samples the picture for what should
 * be lit. Time moves only through Pass, so each expectation follows from the delays and lifetimes
 * in the XML.
 */
#include "engine/effects/particle_system.hpp"
#include "engine/effects/ribbon.hpp"
#include "engine/tween/tween.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

using Effects = PresentationTest;

TEST_F(Effects, AnEffectHidesItselfWhenAllOfItHasDiedAndReplaysWhenShown) {
    const Node effect = Scene::Build(R"(<particles burst="5" lifetime="0.1" start-size="200" when-done="hide">
        <particles delay="0.2" rate="100" duration="0.2" lifetime="0.5"/></particles>)");
    // At 0.04 s the burst of 5 is alive. At 0.54 s the child has emitted 100 * 0.2 = 20 particles,
    // which die by 0.9 s, so at 1.04 s the effect has hidden itself. The second round shows that
    // Show replays it.
    for (int round = 0; round < 2; ++round) {
        Pass(0.04F);
        EXPECT_EQ(effect.Get<ParticleSystem>().ParticleCount(), 5);
        EXPECT_GT(Lit(), 100);
        Pass(0.5F);
        EXPECT_NEAR(effect.ChildAt(0).Get<ParticleSystem>().ParticleCount(), 20, 1);
        Pass(0.5F);
        EXPECT_FALSE(effect.IsShown());
        effect.Show();
    }
}

TEST_F(Effects, WorldParticlesStayBehindAndLocalOnesFollow) {
    const Node local = Scene::Build(R"(<particles burst="9" lifetime="9" start-size="200" color="#ff0000">
        <particles burst="9" lifetime="9" start-size="200" color="#0000ff" space="world"/></particles>)");
    Pass(0.02F);
    local.SetPosition({600, 0});
    EXPECT_EQ(ColorAt({600, 0}), "#ff0000");
    EXPECT_EQ(ColorAt({0, 0}), "#0000ff");
}

TEST_F(Effects, ATrailFollowsFadesAndDoesNotStreakWhenReused) {
    const Node trail = Scene::Build(R"(<trail thickness="100" softness="0" seconds="0.3"/>)");
    Tween::MoveX(trail, 800, 0.2F).Ease(Ease::Linear);
    Pass(0.2F);
    EXPECT_EQ(ColorAt({500, 0}), "#ffffff");
    Pass(0.4F);
    EXPECT_EQ(Lit(), 0);

    // The jump while reused must not draw a streak from the old place to the new one.
    trail.Hide().Show().SetPosition({-800, 0});
    Pass(0.04F);
    EXPECT_EQ(Lit(), 0);
}

TEST_F(Effects, ALineJoinsWorldPointsWithoutDoubleBlendedSeams) {
    Scene::Build(R"(<line thickness="60" color="#404040" blend="additive"/>)")
        .Get<LineRenderer>()
        .SetPoints({{-4, -2}, {0, 0}, {4, 2}});
    // The points lie on y = x / 2. A joint painted twice would add up to #808080.
    for (float x = -500; x < 500; x += 20) {
        ASSERT_EQ(ColorAt({x, x / 2}), "#404040") << x;
    }
    EXPECT_EQ(ColorAt({0, 100}), "#000000");
}

}  // namespace
}  // namespace quorvane
