#include <gmock/gmock.h>

#include "live/broadcast/overlay/TagSpacing.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;

constexpr float kGap = 2;
constexpr float kMostLift = 36;

/// A tag 100 wide and 16 high with its lower left corner there.
TagPlace tagAt(float x, float y, float depth, bool inFocus = false) {
    return {Rect{{x, y}, {x + 100, y + 16}}, depth, inFocus};
}

std::vector<TagGiving> spaced(const std::vector<TagPlace>& tags) {
    return spaceTags(tags, kGap, kMostLift);
}

TEST(TagSpacing, TagsApartKeepTheirPlaces) {
    EXPECT_THAT(spaced({tagAt(0, 0, 5), tagAt(120, 0, 9), tagAt(0, 40, 7)}),
                ElementsAre(TagGiving{}, TagGiving{}, TagGiving{}));
}

TEST(TagSpacing, TheFartherOfTwoTagsRisesAboveTheNearer) {
    EXPECT_THAT(spaced({tagAt(0, 0, 20), tagAt(50, 6, 10)}),
                ElementsAre(TagGiving{.lift = 6 + 16 + kGap}, TagGiving{}));
    EXPECT_THAT(spaced({tagAt(0, 0, 10), tagAt(50, 6, 20)}),
                ElementsAre(TagGiving{}, TagGiving{.lift = 16 + kGap - 6}));
}

TEST(TagSpacing, TheTagOfThePlayerOnTheBallNeverMoves) {
    EXPECT_THAT(spaced({tagAt(0, 0, 10), tagAt(50, 6, 20, true)}),
                ElementsAre(TagGiving{.lift = 6 + 16 + kGap}, TagGiving{}));
}

TEST(TagSpacing, APileStacksAndWhatFindsNoRoomFades) {
    // Four players in one spot: two tags rise above the nearest, the fourth would have to go too far.
    EXPECT_THAT(
        spaced({tagAt(0, 0, 40), tagAt(0, 0, 10), tagAt(10, 0, 30), tagAt(5, 0, 20)}),
        ElementsAre(TagGiving{.faded = true}, TagGiving{}, TagGiving{.lift = 36}, TagGiving{.lift = 18}));
    // A rise that clears one tag and meets another goes above that one too.
    EXPECT_THAT(spaced({tagAt(0, 0, 10), tagAt(0, 20, 20), tagAt(30, 4, 30)}),
                ElementsAre(TagGiving{}, TagGiving{}, TagGiving{.lift = 20 + 16 + kGap - 4}));
}

TEST(TagSpacing, ARiseThatRoundingLeavesATouchShortEnds) {
    const std::vector<TagPlace> tags{{Rect{{299.02951f, 15.083284f}, {368.02951f, 31.083284f}}, 39.4f},
                                     {Rect{{252.978699f, 32.963531f}, {330.978699f, 48.963531f}}, 41.2f}};
    const std::vector<TagGiving> giving = spaced(tags);
    EXPECT_FALSE(giving[1].faded);
    EXPECT_NEAR(giving[1].lift, 0.12f, 0.001f);
}

TEST(TagSpacing, AnEasingTagThatWouldCoverAnotherJumpsOrFades) {
    constexpr float kReadable = 0.5f;
    constexpr float kFaded = 0.25f;
    // The nearest keeps its place; the second, halfway up, jumps above it; the third, fading, goes at once;
    // the fourth is too faint to hide anything.
    const std::vector<TagPlace> tags{tagAt(0, 0, 10), tagAt(20, 0, 20), tagAt(40, 0, 30), tagAt(60, 0, 40)};
    const std::vector<TagGiving> giving{{}, {.lift = 18}, {.faded = true}, {.faded = true}};
    std::vector<TagShown> shown{{}, {.lift = 9}, {.alpha = 0.8f}, {.alpha = 0.3f}};
    keepReadableApart(tags, giving, shown, kReadable, kFaded);
    EXPECT_THAT(shown, ElementsAre(TagShown{}, TagShown{.lift = 18}, TagShown{.alpha = kFaded},
                                   TagShown{.alpha = 0.3f}));
    // One whose place is taken by a tag still on its way fades too, and one clear of all stays as it is.
    const std::vector<TagPlace> apart{tagAt(0, 0, 10), tagAt(50, 0, 20), tagAt(300, 0, 30)};
    shown = {{.lift = 9}, {.lift = 4}, {.lift = 4, .alpha = 0.7f}};
    keepReadableApart(apart, std::vector<TagGiving>{{}, {.lift = 18}, {}}, shown, kReadable, kFaded);
    EXPECT_THAT(shown, ElementsAre(TagShown{.lift = 9}, TagShown{.lift = 4, .alpha = kFaded},
                                   TagShown{.lift = 4, .alpha = 0.7f}));
}

}  // namespace
}  // namespace ozm
