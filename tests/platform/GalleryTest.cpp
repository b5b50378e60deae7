#include "platform/ToolkitFixture.hpp"
#include "platform/base/Resources.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"

namespace ozm {
namespace {

struct Shot {
    const char* file;
    PixelSize size;
};

/// Every widget on one screen, for a person to look at in build/shots/.
class GalleryTest : public ToolkitFixture, public testing::WithParamInterface<Shot> {
protected:
    void fillGallery() {
        load(readFile(canonical(Resources::path("")).parent_path() / "tests/platform/Gallery.xml").value());
        find<DropDown>("sort").setItems({"Grade", "Level", "Name"});
        find<TextInput>("password").setText("offside");
        tap("club");
        post({TextTyped{"Harbour Rovers"}});
    }
};

TEST_P(GalleryTest, IsSaved) {
    const auto [file, size] = GetParam();
    const Window window(WindowKind::Offscreen, size);
    scene.setWindowSize(size.width, size.height);
    fillGallery();

    Renderer renderer;
    EXPECT_TRUE(renderer.drawIfChanged(scene.service<Canvas>().draw(), size));
    EXPECT_TRUE(savePng(readFrame(size), Resources::programFolder() / "shots" / file));
    scene.step();
    EXPECT_FALSE(renderer.drawIfChanged(scene.service<Canvas>().draw(), size)) << "nothing has moved";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTest,
                         testing::Values(Shot{"toolkit.png", {1280, 720}},
                                         Shot{"toolkit-1920x1080.png", {1920, 1080}},
                                         Shot{"toolkit-1024x768.png", {1024, 768}}),
                         [](const auto& shot) { return std::to_string(shot.param.size.width); });

}  // namespace
}  // namespace ozm
