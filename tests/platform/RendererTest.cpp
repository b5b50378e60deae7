/*
 * Draws lists of items into an offscreen window and reads single pixels back. Positions are in
 * screen units with the origin in the middle and y upwards. Expected values sit right beside an
 * edge, so a shift by one pixel is noticed.
 */
#include <gtest/gtest.h>

#include "platform/device/Window.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PictureLibrary.hpp"
#include "platform/render/Renderer.hpp"

namespace ozm {
namespace {

constexpr PixelSize kFrame{1280, 720};
constexpr Rect kScreen{{-640, -360}, {640, 360}};
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Both colours of the box are the same, which keeps the fill plain and lets a test compare exact
// values.
DrawItem box(Rect rect, std::uint32_t rgb, float radius = 0, float stroke = 0) {
    return {rect, kScreen, 0, DrawBox{Color::rgb(rgb), Color::rgb(rgb), radius, stroke}};
}

class RendererTest : public testing::Test {
protected:
    void draw(const DrawList& items) {
        renderer.draw(items, kFrame);
        frame = readFrame(kFrame);
    }

    /// The colour of the pixel above and right of a point in screen units.
    std::uint32_t at(int x, int y) const {
        // Rows of the frame run from the top: (0, 0) is row 359, column 640. Valid points go from
        // (-640, -360) to (639, 359). The mask drops alpha.
        return frame.pixels[(359 - y) * kFrame.width + 640 + x] & 0xFFFFFF;
    }

    DrawItem plainPicture(Rect rect, std::uint32_t rgb) {
        // One opaque pixel, stretched over the rectangle; the white tint leaves its colour alone.
        const PicturePtr picture = pictures.fromBitmap({1, 1, {0xFF000000 | rgb}});
        return {rect, kScreen, 0, DrawPicture{picture, kWhite, rect.size()}};
    }

    // Comes before the renderer and the pictures, so the graphics context exists before them and
    // outlives them.
    Window window{WindowKind::Offscreen, kFrame};
    Renderer renderer;
    PictureLibrary pictures;
    Bitmap frame;
};

TEST_F(RendererTest, BoxesAreRoundedOutlinedClippedAndBlended) {
    DrawItem clipped = box({{200, 0}, {400, 100}}, kGreen);
    clipped.clip = {{200, 0}, {300, 100}};
    const Color veil = kBlack.withAlpha(0.5f);
    draw({box(kScreen, kBlue),
          box({{0, 0}, {100, 100}}, kRed, 20),
          box({{-200, 0}, {-100, 100}}, kRed, 10, 2),
          clipped,
          {{{0, 50}, {100, 100}}, kScreen, 0, DrawBox{veil, veil}}});

    EXPECT_EQ(at(1, 1), kBlue) << "outside the rounded corner";
    EXPECT_EQ(at(0, 30), kRed);
    EXPECT_EQ(at(-1, 30), kBlue);
    // The stroke is 2 wide, so columns -200 and -199 are red and -198 already shows the
    // background.
    EXPECT_EQ(at(-199, 50), kRed) << "on the outline";
    EXPECT_EQ(at(-198, 50), kBlue) << "inside the outline";
    EXPECT_EQ(at(299, 50), kGreen);
    EXPECT_EQ(at(300, 50), kBlue) << "beyond the clip";
    // Black at half strength over red 255 leaves 127.5, hence the tolerance of 1.
    EXPECT_NEAR(at(50, 70) >> 16, 0x7F, 1) << "under the veil";
}

TEST_F(RendererTest, SkippingHiddenPixelsKeepsTheOrderOfItems) {
    // A lying bar of 600 by 40; turned by 90 degrees it covers x from -20 to 20 and y from -300 to
    // 300.
    DrawItem turned = box({{-300, -20}, {300, 20}}, kGreen);
    turned.angle = 90;
    // Pictures and boxes, straight and turned, overlap here, and the later item must win at the
    // points below: red over both green bars, and the small blue box over red.
    draw({plainPicture(kScreen, kBlue), box({{90, -10}, {400, 10}}, kGreen), turned,
          box({{-200, -100}, {200, 100}}, kRed), box({{-10, -10}, {10, 10}}, kBlue)});

    EXPECT_EQ(at(150, 0), kRed);
    EXPECT_EQ(at(250, 0), kGreen);
    EXPECT_EQ(at(0, 50), kRed);
    EXPECT_EQ(at(0, 200), kGreen);
    EXPECT_EQ(at(0, 0), kBlue);
}

TEST_F(RendererTest, PicturesStayRightWhileTheAtlasFillsAndEmpties) {
    // The pictures of a round are released with its list, so later rounds have to reuse room
    // without showing old content.
    for (std::uint32_t round = 1; round <= 8; ++round) {
        DrawList items;
        for (std::uint32_t i = 0; i < 30; ++i) {
            const float left = -600 + 30.0f * static_cast<float>(i);
            // The colour holds the round in red and the index in blue: round 2, picture 5 gives
            // 0x020005.
            items.push_back(plainPicture({{left, 0}, {left + 300, 300}}, round << 16 | i));
        }
        draw(items);
        // Neighbours start 30 apart and overlap, so the first column of a picture is the place
        // where the next one doesn't cover it yet. For picture 5 that is x = -450.
        for (int i = 0; i < 30; ++i) ASSERT_EQ(at(-600 + 30 * i, 150), round << 16 | i);
    }
}

TEST_F(RendererTest, APartOfAPictureHasRoundedCornersOfItsOwn) {
    const PicturePtr redOverGreen =
        pictures.fromBitmap({1, 4, {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00}});
    // Measured from the bottom, so the lower half is the green one, although the bitmap lists its
    // rows from the top.
    const Rect lowerMiddle{{0.25f, 0}, {0.75f, 0.5f}};
    draw(
        {box(kScreen, kBlue),
         {{{0, 0}, {100, 100}}, kScreen, 0, DrawPicture{redOverGreen, kWhite, {200, 200}, lowerMiddle, 20}}});

    EXPECT_EQ(at(50, 50), kGreen);
    // Blue here means that the corner was cut from the visible part; the whole picture has no
    // corner at this place.
    EXPECT_EQ(at(98, 98), kBlue);
}

TEST_F(RendererTest, ASpanKeepsItsColourInTextOfAnother) {
    PangoTextEngine engine;
    const auto text = engine.shape({.spans = {{"█"}, {"█", Color::rgb(kGreen)}}, .size = 60});
    draw({{Rect::around({0, 0}, text->size()), kScreen, 0, DrawText{text, Color::rgb(kRed)}}});

    EXPECT_EQ(at(-15, 0), kRed);
    EXPECT_EQ(at(15, 0), kGreen);
}

TEST_F(RendererTest, AFrameInWhichNothingMovedIsNotDrawn) {
    const DrawList items{box(kScreen, kBlue)};
    EXPECT_TRUE(renderer.drawIfChanged(items, kFrame));
    EXPECT_FALSE(renderer.drawIfChanged(items, kFrame));
    // The same items at another size count as a change.
    EXPECT_TRUE(renderer.drawIfChanged(items, {640, 360}));
    EXPECT_TRUE(renderer.drawIfChanged({box(kScreen, kRed)}, {640, 360}));
}

}  // namespace
}  // namespace ozm
