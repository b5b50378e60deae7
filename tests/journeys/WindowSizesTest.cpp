/*
 * Checks how the screen's own units follow the shape of the window, and takes pictures of the
 * screens at common sizes. The layout is made for 1280 by 720: a wider window gets more width and
 * a narrower one more height, so neither side falls below that.
 */
#include <fmt/core.h>

#include "harness/ClubJourney.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/toolkit/Widget.hpp"

namespace ozm {
namespace {

class WindowSizes : public ClubJourney {};

TEST_F(WindowSizes, AWideWindowWidensTheScreenAndKeepsItsHeight) {
    resize({2560, 1080});
    // The height stays 720 and the width becomes 720 * 2560 / 1080, about 1707.
    EXPECT_EQ(scene().screenSize(), Vec2(720.0f * 2560 / 1080, 720));
    const Rect emblem = rectOf("showcase/emblem");
    for (const char* button : {"btnShuffle", "btnInvite", "btnCommunity", "btnMusic"}) {
        EXPECT_FALSE(emblem.overlaps(rectOf(button))) << button;
    }
    shot("wide-home");

    open(eOzmPanel::Squad);
    // The last substitute's own place, whether or not the bench's panel leaves it in sight.
    SceneObject& lastSubstitute = *find("bench").find("32");
    // The whole place has to lie beyond the chat strip along y, not merely avoid touching it.
    EXPECT_GT(Widget::of(lastSubstitute)->screenRect().min.y, rectOf("OzmCtrlChat/sprBG").max.y);
    shot("wide-squad");
}

TEST_F(WindowSizes, ANarrowWindowKeepsTheWidthAndGrowsTheHeight) {
    resize({1024, 768});
    // 1024 by 768 is narrower than 16:9, so the width stays 1280 and the height becomes 1280 * 768
    // / 1024 = 960.
    EXPECT_EQ(scene().screenSize(), Vec2(1280, 960));
    resize({1920, 1080});
    EXPECT_EQ(scene().screenSize(), Vec2(1280, 720));
}

TEST_F(WindowSizes, EveryScreenIsPicturedAtTheCommonWindowSizes) {
    using enum eOzmPanel;
    setLevel(30);
    // Four sizes and eighteen screens make 72 pictures. The size is part of each name, so none
    // overwrites another.
    for (const PixelSize size : {PixelSize{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}}) {
        resize(size);
        for (const eOzmPanel screen : {Home, ClubManage, Squad, Player, Mission, Match, MatchArcade,
                                       MatchWorldRaking, MatchAMatch, MatchTournament, MatchLumenLeague,
                                       MatchChallenge, Shop, Mail, Cabinet, Friend, Option, Assosiation}) {
            open(screen);
            shot(fmt::format("window-{}x{}/{}", size.width, size.height, nameOf(screen)));
        }
    }
}

}  // namespace
}  // namespace ozm
