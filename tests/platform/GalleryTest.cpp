/*
 * Fills a screen with widgets and a small 3D scene, draws it offscreen at three window sizes and
 * saves the pictures. The layout is loaded first, since the later steps look its widgets up by
 * name. Afterwards the test checks that a scene in which nothing moves is not drawn again.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/ToolkitFixture.hpp"
#include "platform/base/Resources.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/three/Camera.hpp"
#include "platform/render/three/WorldView.hpp"

namespace ozm {
namespace {

struct Shot {
    const char* file;
    PixelSize size;
};

/// A cup on its stem, turned on a lathe.
three::MeshData trophy() {
    constexpr int kSides = 48;
    // Pairs of radius and height, from the rim at height 1 down to the foot at -1.
    const std::vector<Vec2> outline{{0.72, 1},    {0.7, 0.7},   {0.62, 0.38},  {0.45, 0.1},  {0.2, -0.1},
                                    {0.1, -0.25}, {0.1, -0.55}, {0.22, -0.75}, {0.5, -0.85}, {0.52, -1}};
    const int last = static_cast<int>(outline.size()) - 1;
    three::MeshData mesh;
    mesh.addSheet(kSides, last, [&](int side, int ring) {
        const float angle = 2 * std::numbers::pi_v<float> * side / kSides;
        const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
        // The line between the neighbouring rings, pointing up; the first and last ring use
        // themselves in place of the missing neighbour. The normal is this line turned by a right
        // angle. At ring 4 the neighbours differ by (0.35, 0.35), so the normal points outwards
        // and down at 45 degrees, as it should under the bowl.
        const Vec2 slope = outline[std::max(ring - 1, 0)] - outline[std::min(ring + 1, last)];
        return three::Vertex{.position = outwards * outline[ring].x + Vec3(0, outline[ring].y, 0),
                             .normal = glm::normalize(outwards * slope.y - Vec3(0, slope.x, 0))};
    });
    return mesh;
}

/// A base that comes first, so that the graphics context outlives the scene's meshes.
struct WithWindow : testing::WithParamInterface<Shot> {
    Window window{WindowKind::Offscreen, GetParam().size};
};

/// Every widget on one screen, for a person to look at in build/shots/.
class GalleryTest : public WithWindow, public ToolkitFixture {
protected:
    void showTrophy() {
        const Theme& theme = Layouts::current().theme();
        SceneObject& root = scene.root().addChild("world");
        three::World& world = root.add<three::World>();
        // The lamp stands on the camera's side, at negative z, so the visible face of the cup is
        // lit.
        world.lighting = {.towardsLamp = glm::normalize(Vec3(-1, 0.6, -1)),
                          .background = theme.color("well")};
        root.add<three::MeshRenderer>(three::makeMesh(trophy),
                                      three::Material{.tint = theme.color("gold"), .lit = true});
        root.addChild("camera").add<three::Camera>().object().position.z = -2.9f;
        find<SceneObject>("stage").addChild("view").add<three::WorldView>().show(world);
    }

    void fillGallery() {
        // Tests run from the build, so the layout is found beside the resource folder. value()
        // throws if the file can't be read, rather than going on with an empty screen.
        load(readFile(canonical(Resources::path("")).parent_path() / "tests/platform/Gallery.xml").value());
        find<DropDown>("sort").setItems({"Grade", "Level", "Name"});
        find<TextInput>("password").setText("offside");
        showTrophy();
        // The tap gives the field the focus; text posted before it would not land there.
        tap("club");
        post({TextTyped{"Harbour Rovers"}});
    }
};

TEST_P(GalleryTest, IsSaved) {
    const auto [file, size] = GetParam();
    // The scene gets the same size as the window and the frame, or the layout would not match the
    // pixels read back.
    scene.setWindowSize(size.width, size.height);
    fillGallery();

    Renderer renderer;
    EXPECT_TRUE(renderer.drawIfChanged(scene.service<Canvas>().draw(), size));
    EXPECT_TRUE(savePng(readFrame(size), Resources::programFolder() / "shots" / file));

    // Hiding the stage changes the picture, so the next draw only sets a new frame to compare
    // with. The step then gives the widgets a chance to move before the last check.
    find("stage").setActive(false);
    renderer.drawIfChanged(scene.service<Canvas>().draw(), size);
    scene.step();
    EXPECT_FALSE(renderer.drawIfChanged(scene.service<Canvas>().draw(), size)) << "nothing has moved";
}

// The width names the test, so two shots must not share one.
INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTest,
                         testing::Values(Shot{"toolkit.png", {1280, 720}},
                                         Shot{"toolkit-1920x1080.png", {1920, 1080}},
                                         Shot{"toolkit-1024x768.png", {1024, 768}}),
                         [](const auto& shot) { return std::to_string(shot.param.size.width); });

}  // namespace
}  // namespace ozm
