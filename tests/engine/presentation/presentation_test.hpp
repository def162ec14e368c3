#pragma once

#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "engine/frame_loop.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/resources.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/scene/scene.hpp"
#include "engine/window/input_event.hpp"
#include "platform/random.hpp"
#include "support/log_watch.hpp"

namespace quorvane {

/// An empty scene with the probe sprites and sounds, drawn at a fifth of the canvas's size.
class PresentationTest : public testing::Test {
protected:
    static constexpr int Width = 480;
    static constexpr int Height = 270;

    PresentationTest() {
        Resources::AddFolder(QUORVANE_TESTS_FOLDER "/engine/presentation/assets");
        SeedRandom(1);
    }
    ~PresentationTest() override { FrameLoop::Shutdown(); }

    static void Pass(float seconds) {
        constexpr float Frame = 0.02F;
        for (long left = std::lround(seconds / Frame); left > 0; --left) {
            FrameLoop::Step(Frame, {});
        }
    }

    /// Draws the scene and counts the pixels in which a channel is more than half lit.
    int Lit(float Color::* channel = &Color::r) {
        DrawScene(renderer);
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                count += renderer.PixelAt(x, y).*channel > 0.5F ? 1 : 0;
            }
        }
        return count;
    }

    /// Draws the scene and tells the colour at a point of the canvas.
    std::string ColorAt(Vec2 canvas) {
        DrawScene(renderer);
        const Vec2 screen = Canvas::ToScreen(canvas);
        return renderer.PixelAt(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y)).ToHex();
    }

    LogWatch log;
    Renderer renderer{Width, Height};
};

}  // namespace quorvane
