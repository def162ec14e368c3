#include <gtest/gtest.h>

#include "engine/window/window.hpp"

namespace quorvane {
namespace {

TEST(WindowPlace, OpensAtTheLargestComfortable16By9OrWhereItWas) {
    struct Case {
        std::vector<PixelPlace> areas;
        std::optional<PixelPlace> remembered;
        PixelPlace expected;
    };
    const PixelPlace wide{0, 0, 2560, 1440};
    for (const auto& [areas, remembered, expected] : std::initializer_list<Case>{
             // A tenth of the work area stays free.
             {{wide}, {}, {128, 72, 2304, 1296}},
             // A bar at the top takes from the height; the window stays 16:9 and centred in what is left.
             {{{0, 30, 1920, 1050}}, {}, {120, 82, 1680, 945}},
             // Where nine tenths is below 1280x720 but 1280x720 fits, it is that.
             {{{0, 0, 1366, 768}}, {}, {43, 24, 1280, 720}},
             // A smaller screen gets the largest 16:9 that it holds.
             {{{0, 0, 1024, 768}}, {}, {0, 96, 1024, 576}},
             // The remembered place wins while it lies on a screen, on the second one too.
             {{wide}, PixelPlace{10, 20, 1600, 900}, {10, 20, 1600, 900}},
             {{wide, {2560, 0, 1920, 1080}}, PixelPlace{2700, 100, 1280, 720}, {2700, 100, 1280, 720}},
             // A screen that has gone, a window too large for what is left, or one of no size, are forgotten.
             {{wide}, PixelPlace{3000, 100, 1280, 720}, {128, 72, 2304, 1296}},
             {{{0, 0, 1366, 768}}, PixelPlace{0, 0, 2304, 1296}, {43, 24, 1280, 720}},
             {{wide}, PixelPlace{100, 100, 0, 0}, {128, 72, 2304, 1296}},
             // Without a word from the desktop.
             {{}, {}, {0, 0, 1280, 720}},
         }) {
        const PixelPlace place = OpeningPlace(areas, remembered);
        EXPECT_EQ(place, expected) << "got " << place.x << " " << place.y << " " << place.width << "x" << place.height
                                   << " on " << areas.size() << " screens";
    }
}

}  // namespace
}  // namespace quorvane
