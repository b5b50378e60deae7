// Layout files. The input is a layout's markup; it is read, expanded with the shared templates and
// styles, built into widgets, stepped, drawn and torn down again, as a screen is.

#include "platform/toolkit/layout/Layouts.hpp"
#include "Sandbox.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PictureLibrary.hpp"
#include "platform/toolkit/Canvas.hpp"

namespace ozm::fuzz {
namespace {

/// A scene with the toolkit and nothing of the game. The shared templates are read only once.
struct Toolkit {
    Toolkit() {
        scene.provide<TextEngine>(std::make_shared<PangoTextEngine>());
        scene.provide<Pictures>(std::make_shared<PictureLibrary>());
        canvas = &Canvas::install(scene);
    }

    LogCapture quiet{[](LogLevel, const std::string&) {}};
    Scene scene;
    Canvas* canvas = nullptr;
};

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm;
    static fuzz::Toolkit toolkit;
    const std::string name = "fuzz";
    Layouts& layouts = Layouts::current();
    // A file is expanded only once, so each input starts from the templates as they were read.
    static const LayoutFiles pristine = layouts.files();
    layouts.files() = pristine;
    layouts.files().define(name, std::string(fuzz::textOf(data, size)));
    try {
        SceneObject& built = layouts.instantiate(name, toolkit.scene.root());
        toolkit.scene.step();
        toolkit.canvas->draw();
        built.destroy();
    } catch (const LayoutError&) {
        // A layout that the game would refuse to build.
    }
    toolkit.scene.step();
    return 0;
}
