/*
 * Draws small 3D scenes into an offscreen window and examines the pixels. WorldTest sets up a
 * world and a camera, addSquare() fills it, and draw() must run before colorAt(), which reads the
 * frame that draw() stored. Other tests cover the magnification of actors and the smoothing of
 * movement made in fixed steps, which need no drawing.
 */
#include <gtest/gtest.h>

#include "platform/device/Stage.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/three/ActorSheet.hpp"
#include "platform/render/three/Camera.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "platform/render/three/WorldView.hpp"

namespace ozm::three {
namespace {

constexpr PixelSize kFrame{1280, 720};
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        auto& view = root.addChild("View").add<WorldView>();
        view.show(world);
        // The camera looks along +z from here, so a smaller z is nearer to it.
        camera.object().position.z = -10;
    }

    /// A square of side 2 that faces the camera.
    SceneObject& addSquare(Vec3 position, std::uint32_t rgb, RenderPass pass) {
        SceneObject& square = root.addChild("Square");
        square.position = position;
        const MeshPtr mesh = makeMesh([] {
            MeshData data;
            data.addQuad({-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, kWhite);
            return data;
        });
        // The mesh is white, so the tint alone decides the colour.
        square.add<MeshRenderer>(mesh, Material{.tint = Color::rgb(rgb), .pass = pass},
                                 Bounds{{-1, -1, 0}, {1, 1, 0}});
        return square;
    }

    void draw() {
        renderer.draw(stage.drawList(), kFrame);
        frame = readFrame(kFrame);
    }

    std::uint32_t colorAt(Vec3 point) const {
        const Vec3 seen = camera.viewportPoint(point);
        // Viewport y grows upwards while the frame's rows run downwards, hence 1 - y. The middle
        // of the view, (0.5, 0.5), is row 360 and column 640, index 461440. A point at y = 0 would
        // give row 720, one past the last, so points have to lie inside the view.
        return frame.pixels[static_cast<int>((1 - seen.y) * kFrame.height) * kFrame.width +
                            static_cast<int>(seen.x * kFrame.width)] &
               0xFFFFFF;
    }

    Window window{WindowKind::Offscreen, kFrame};
    Renderer renderer;
    Stage stage;
    // These references point into the stage's scene, so stage has to be declared before them.
    SceneObject& root = stage.scene().root().addChild("World");
    World& world = root.add<World>();
    Camera& camera = root.addChild("Camera").add<Camera>();
    Bitmap frame;
};

TEST_F(WorldTest, NearThingsHideFarOnesAndAnActorsOutlineIsSmooth) {
    // The tilt makes the actor's edge cross the pixel rows at a slant, where a smooth outline has
    // to mix its red with the blue behind.
    addSquare({3, 2, 0}, kRed, RenderPass::Actor).rotation.z = 10;
    addSquare({4, 2, -0.1f}, kGreen, RenderPass::Solid);
    // Added last but farthest away: at x = 2.5 red must still cover it, so depth decides and not
    // the order of adding.
    addSquare({2, 2, 0.1f}, kBlue, RenderPass::Solid);
    addSquare({-3, 0, 0}, kRed, RenderPass::Solid).rotation.y = 180;
    draw();

    EXPECT_GT(camera.viewportPoint({3, 2, 0}).x, 0.5f) << "+x is to the right";
    EXPECT_EQ(colorAt({1.4f, 2, 0}), kBlue);
    EXPECT_EQ(colorAt({2.5f, 2, 0}), kRed);
    EXPECT_EQ(colorAt({3.5f, 2, 0}), kGreen);
    EXPECT_EQ(colorAt({-3, 0, 0}), 0u) << "a back face";
    EXPECT_GT(std::ranges::count_if(frame.pixels,
                                    [](std::uint32_t pixel) { return (pixel & 0xFF0000) && (pixel & 0xFF); }),
              40)
        << "pixels that are part red and part blue";
}

TEST(ActorSheetTest, TheLargerAnActorTheLessItIsMagnified) {
    EXPECT_EQ(ActorSheet::magnificationFor(20, 50), ActorSheet::kMostMagnification) << "a distant figure";
    // An empty size must not lead to a division by zero.
    EXPECT_EQ(ActorSheet::magnificationFor(0, 0), ActorSheet::kMostMagnification);

    const float closeUp = ActorSheet::magnificationFor(420, 420);
    EXPECT_GT(closeUp, 1);
    EXPECT_LT(closeUp, ActorSheet::kMostMagnification);
    // A tile has a budget of pixels: 420 * 420 is 176,400, times the square of the magnification.
    // The factor 1.001 allows for rounding.
    EXPECT_LE(420 * closeUp * 420 * closeUp, ActorSheet::kMostTilePixels * 1.001f) << "the tile's pixels";

    EXPECT_EQ(ActorSheet::magnificationFor(1280, 720), 1) << "never smaller than on screen";
}

TEST_F(WorldTest, WhatFixedStepsMoveIsShownAtAnEvenPace) {
    struct Mover : Component {
        // One unit per second, but moved in fixed steps, of which frames need not all hold the
        // same number.
        void fixedUpdate() override { object().position.x += kFixedStep; }
    };
    SceneObject& object = root.addChild("Mover");
    object.add<StepSmoother>();
    object.add<Mover>();
    // Lets the smoother settle before the pace is measured.
    for (int i = 0; i < 3; ++i) stage.step();
    for (int i = 0; i < 20; ++i) {
        const float before = shownPosition(object).x;
        stage.step();
        // What is shown has to advance by one frame's worth in each frame.
        EXPECT_NEAR(shownPosition(object).x - before, kFrameTime, 0.0001f);
    }
}

}  // namespace
}  // namespace ozm::three
