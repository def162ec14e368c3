/*
 * Checks pictures from the file to the pixel: finding sprites, placing and tinting them, blending,
 * clipping, repainting and caching. Some tests build scenes and sample colours at canvas points,
 * where y grows upwards from the middle; others call the renderer directly and read pixels, where
 * y grows downwards from the top. The tests of changed areas and of the cache need no scene at
 * all.
 */
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/sprite_cache.hpp"
#include "engine/graphics/sprite_source.hpp"
#include "engine/widgets/image.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Drawing = PresentationTest;

TEST_F(Drawing, SpritesAreFoundMeasuredAndListedButNeverOutsideTheirFolder) {
    EXPECT_EQ(Sprite::Load("probe", "quarters"), Sprite::Load("probe/quarters"));
    EXPECT_EQ(Sprite::Load("probe/quarters").Size(), (Vec2{40, 20}));
    EXPECT_EQ(Sprite::Load("probe/frame").Slice(), (Insets{6, 8, 10, 12}));
    EXPECT_THAT(Sprite::LoadAll("probe"),
                ElementsAre(Sprite::Load("probe/frame"), Sprite::Load("probe/quarters"), Sprite::Load("probe/torn")));

    EXPECT_FALSE(Sprite::Exists("probe/absent"));
    // Neither a way through the parent folder nor a full path is accepted, even though both spell
    // out the folder of a sprite that exists.
    EXPECT_FALSE(Sprite::Exists("../sprites/probe/frame"));
    EXPECT_FALSE(Sprite::Exists(QUORVANE_TESTS_FOLDER "/engine/presentation/assets/sprites/probe/frame"));
    EXPECT_THAT(Sprite::LoadAll("../sprites/probe"), testing::IsEmpty());
}

TEST_F(Drawing, PicturesFollowTheirPlacementTintAndFill) {
    // The colours seen in the upper left, upper right, lower left and lower right.
    const std::map<std::string, std::string> cases{
        {R"(size="400")", "#ff0000 #00ff00 #0000ff #ffffff"},
        {R"(size="400" scale="-1 1")", "#00ff00 #ff0000 #ffffff #0000ff"},
        {R"(size="400" rotation="90")", "#00ff00 #ffffff #ff0000 #0000ff"},
        {R"(size="400" color="#ffff0080")", "#800000 #008000 #000000 #808000"},
        {R"(size="300 400" keep-aspect="true")", "#000000 #000000 #000000 #000000"},
        {R"(size="400" fill="0.5")", "#ff0000 #000000 #0000ff #000000"},
        {R"(size="400" fill="0.5" fill-from="top")", "#ff0000 #00ff00 #000000 #000000"},
        {R"(size="400" fill="0.75" fill-from="clockwise")", "#000000 #00ff00 #0000ff #ffffff"},
        {R"(size="400" fill="0.25" fill-from="anticlockwise")", "#ff0000 #000000 #000000 #000000"},
    };
    // With keep-aspect, the 40 by 20 picture in a 300 by 400 box becomes 300 by 150. It reaches
    // only 75 up and down from the middle, so all four samples at 100 miss it. The
    // half-transparent yellow tint halves red and green over black and removes blue, so white
    // becomes #808000.
    for (const auto& [attributes, expected] : cases) {
        const Node image = Scene::Build(fmt::format(R"(<image sprite="probe/quarters" {}/>)", attributes));
        const std::string seen = fmt::format("{} {} {} {}", ColorAt({-100, 100}), ColorAt({100, 100}),
                                             ColorAt({-100, -100}), ColorAt({100, -100}));
        EXPECT_EQ(seen, expected) << attributes;
        // Hidden so that it cannot show through in the samples of the next case.
        image.Hide();
    }
}

TEST_F(Drawing, AHugeScaleIsDrawnWithoutAHugeBitmap) {
    Scene::Build(R"(<image sprite="probe/frame" size="200" scale="99999"/>)");
    Scene::Build(R"(<text size="400 200" font-size="100" scale="99999">far</text>)");
    EXPECT_EQ(ColorAt({}), "#0000ff");
    // However large the transform, the bitmap must be rasterised at less than full scale and
    // stretched when drawn.
    EXPECT_LT(renderer.RasterScale(Transform::From({}, 0, {99999, 99999})), 1);
}

TEST_F(Drawing, NineSliceKeepsItsBordersAndHasNoSeams) {
    renderer.Begin(1);
    // The fractions test the snapping to pixels. With the middle at 240, 135 the left edge falls
    // on 139.7 and the top on 85.3, so the picture must fill x from 140 to 339 and y from 85 to
    // 184, with no blended edge. The red rim keeps its widths of 4, 6, 8 and 10 on the left, top,
    // right and bottom.
    renderer.DrawSprite(Sprite::Load("probe/frame"), {-100.3F, -50.3F, 200, 100}, {});
    renderer.End();

    for (int y = 85; y < 185; ++y) {
        for (int x = 140; x < 340; ++x) {
            const bool inside = x >= 144 && x < 332 && y >= 91 && y < 175;
            ASSERT_EQ(renderer.PixelAt(x, y), inside ? Colors::Blue : Colors::Red) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, BlendingAndClipping) {
    renderer.Begin(1);
    renderer.DrawRect({-240, -135, 480, 270}, {.color = Color::FromRgb(0x8040C0)});
    // The clip spans x from -100 to 100, which is pixels 140 to 339; the samples on both sides of
    // each edge show that it cuts exactly there.
    renderer.PushClip({-100, -100, 200, 200}, {});
    renderer.DrawRect({-240, 0, 240, 50}, {.color = Color::FromRgb(0x404080), .blend = Blend::Additive});
    renderer.DrawRect({0, 0, 240, 50}, {.color = Colors::Black.WithAlpha(0.5F)});
    renderer.PopClip();
    renderer.End();

    EXPECT_EQ(renderer.PixelAt(139, 120).ToHex(), "#8040c0");
    // Adding goes channel by channel and stops at the maximum: 80 + 40 = c0, 40 + 40 = 80, and c0
    // + 80 would exceed ff.
    EXPECT_EQ(renderer.PixelAt(140, 120).ToHex(), "#c080ff");
    EXPECT_EQ(renderer.PixelAt(339, 120).ToHex(), "#402060");
    EXPECT_EQ(renderer.PixelAt(340, 120).ToHex(), "#8040c0");
}

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAll) {
    const Node back = Scene::Build(R"(<image sprite="probe/frame" size="1500 900"/>)");
    const Node mover = Scene::Build(R"(<image sprite="probe/quarters" size="300" color="#ffffff80"/>)");
    const Node label = Scene::Build(R"(<text font-size="90" size="900 200" pos="0 -300">first</text>)");
    EXPECT_TRUE(DrawScene(renderer));
    EXPECT_FALSE(DrawScene(renderer));

    const std::vector<std::function<void()>> changes{[&] { mover.SetPosition({700, 300}); },
                                                     [&] { label.SetText("second"); }, [&] { back.BringToFront(); },
                                                     [&] { back.Hide(); }};
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(DrawScene(renderer));
        // This renderer has no earlier picture and must paint everything, while the other one
        // keeps its pixels from change to change. A spot that the partial repaint forgot shows up
        // as a difference.
        Renderer fresh(Width, Height);
        DrawScene(fresh);
        for (int pixel = 0; pixel < Width * Height; ++pixel) {
            ASSERT_EQ(renderer.PixelAt(pixel % Width, pixel / Width), fresh.PixelAt(pixel % Width, pixel / Width));
        }
    }
}

TEST_F(Drawing, ChangesFarApartRepaintOnlyTheTilesThatTheyTouch) {
    const PixelBox output{0, 0, 1280, 720};
    // The commands differ in nothing but their boxes, so only place and order can count as a
    // change.
    const auto shape = [](PixelBox box) { return DrawCommand{.box = box}; };
    const DrawCommand back = shape(output);
    const DrawCommand corner = shape({0, 0, 10, 10});
    const DrawCommand far = shape({1200, 650, 1210, 660});
    const DrawCommand tall = shape({100, 10, 110, 100});
    struct Case {
        std::vector<DrawCommand> before;
        std::vector<DrawCommand> after;
        std::vector<PixelBox> changed;
    };
    // Areas are made of tiles of 64 pixels. The corner moves from x = 0 to 20 and stays within the
    // first tile, while the far shape lies in the tile from 1152, 640. The tall one, from y = 10
    // to 100, touches two tiles, which are joined into one area. At the rim the tile is cut to the
    // output, so it ends at 720 and not 768. A changed background repaints everything.
    const std::vector<Case> cases{
        {{back, corner, far}, {back, corner, far}, {}},
        {{back, corner, far},
         {back, shape({20, 0, 30, 10}), shape({1200, 640, 1210, 650})},
         {{0, 0, 64, 64}, {1152, 640, 1216, 704}}},
        {{back, tall}, {back}, {{64, 0, 128, 128}}},
        {{back, shape({1270, 710, 1300, 760})}, {back}, {{1216, 704, 1280, 720}}},
        {{back}, {shape({0, 0, 1280, 719})}, {output}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ChangedAreas(test.before, test.after, output), test.changed);
    }
}

TEST_F(Drawing, MissingAndBrokenPicturesAreReported) {
    // The absent sprite is set from code, because naming it in the XML would already fail the
    // build.
    Scene::Build(R"(<image size="100"/>)").SetSprite("probe/absent");
    Scene::Build(R"(<image size="100" sprite="probe/torn"/>)");
    EXPECT_EQ(Lit(), 0);
    EXPECT_THAT(renderer.Problems(), ElementsAre(HasSubstr("probe/absent"), HasSubstr("probe/torn")));
    EXPECT_TRUE(log.Take("probe/torn"));
}

TEST_F(Drawing, CacheLendsAStandInUntilASizeSettlesAndKeepsToItsBudget) {
    SpriteSource source{"frame", Resources::Locate("sprites", "probe/frame", ".svg")};
    source.GetShape();
    SpriteCache cache(true);
    // Plays one frame of the cache: ask for a size, wait for the work, then trim to the budget. It
    // returns a weak pointer so that the test itself keeps no bitmap alive and can see which ones
    // the cache has dropped.
    const auto frame = [&](int size, std::size_t budget) {
        const std::weak_ptr<const Bitmap> bitmap = cache.Get(source, size, size);
        cache.Wait(std::nullopt);
        cache.EndFrame(budget);
        return bitmap;
    };
    constexpr std::size_t Plenty = 1 << 20U;

    const auto first = frame(40, Plenty);
    // The size changes in each frame, so the bitmap of size 40 is lent every time instead of a new
    // one.
    for (int size = 41; size < 60; ++size) {
        EXPECT_EQ(frame(size, Plenty).lock(), first.lock());
    }
    // The same size in frame after frame counts as settled, so its own bitmap gets made.
    for (int waited = 0; waited < 5; ++waited) {
        frame(60, Plenty);
    }
    EXPECT_FALSE(first.expired());
    // Even with no budget, the bitmap used in this frame survives its end; the unused first one
    // goes.
    EXPECT_EQ(frame(60, 0).lock()->width, 60);
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace quorvane
