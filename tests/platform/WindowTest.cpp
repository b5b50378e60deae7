/*
 * Runs the main loop with a real window on an X server started for the test, while xdotool plays
 * the user from another thread. Callbacks at the end of each frame watch the window or the
 * server's screen file, send the next command and ask the loop to quit. The VirtualDisplay has to
 * exist before the Window, because its constructor sets the environment by which SDL finds the
 * server, and declaring it first also makes it the last to go.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <thread>

#include "platform/base/Resources.hpp"
#include "platform/base/Utils.hpp"
#include "platform/device/MainLoop.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {
namespace {

/// An X server of the test's own, whose screen is a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "640x360") {
        std::filesystem::create_directories(m_folder);
        // The shell prints its process number and then becomes the server through exec, so that
        // number is the server's own. The server adds the display number it picked to the same
        // pipe.
        const std::string command =
            "echo $$; exec Xvfb -displayfd 1 -screen 0 " + size + "x24 -fbdir " + m_folder.string();
        m_server = popen(command.c_str(), "r");
        int number = 0;
        // Blocks until both numbers have arrived, so the server has chosen its display by then; if
        // it exits early, the pipe ends and fewer than two are read.
        if (std::fscanf(m_server, "%d %d", &m_process, &number) != 2)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay() {
        kill(m_process, SIGTERM);
        // A server that is resetting as its last client leaves may let the signal pass unheeded, and would
        // then hold the test up for ever: it gets a few seconds, then is killed.
        constexpr auto kGrace = std::chrono::seconds(5);
        constexpr auto kPoll = std::chrono::milliseconds(20);
        const auto deadline = std::chrono::steady_clock::now() + kGrace;
        // Zero means the server is still running. The call that sees it gone also reaps it.
        while (waitpid(m_process, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_process, SIGKILL);
                waitpid(m_process, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(kPoll);
        }
        pclose(m_server);  // the server is reaped already; this closes the pipe
        std::filesystem::remove_all(m_folder);
    }

    /// The file ends with the screen's pixels.
    std::uint32_t bottomRightPixel() const {
        const std::string screen = readFile(m_folder / "Xvfb_screen0").value();
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, screen.data() + screen.size() - sizeof pixel, sizeof pixel);
        // At 24 bits of depth the top byte holds no colour.
        return pixel & 0xFFFFFF;
    }

private:
    // The process number keeps test programs that run side by side apart. Two displays in one
    // process would share the folder, so a test holds one at a time.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("ozm-x-" + std::to_string(getpid()));
    std::FILE* m_server = nullptr;
    int m_process = 0;
};

// Layout units are twice the window's pixels here, 1280 to 640. The input covers the pixel rows 0
// to 100 and the button 100 to 200, so clicks at y = 50 and y = 150 hit their middles. Below them
// only the column's fill shows, which is why the bottom right pixel tells its colour.
constexpr const char* kLayout = R"(
<column class="Form" fill="0000FF">
  <input name="input" height="200"/>
  <button literal="Paint" height="200" click="OnClickPaint"/>
</column>)";

/// Paints the screen in the colour that was typed.
struct Form : Component {
    Form() { on("OnClickPaint", &Form::OnClickPaint); }
    void OnClickPaint() { Widget::of(object())->setColor(Utils::HexToColor(input->text())); }

    Handle<TextInput> input = part("input");
};

TEST(Window, RealClicksAndKeysChangeWhatTheDisplayShows) {
    constexpr std::uint32_t kTyped = 0xC8F03C;
    constexpr float kPatience = 60;
    const VirtualDisplay display;
    Window window(WindowKind::Desktop, {640, 360}, "Window test");
    Stage stage;
    Scene& scene = stage.scene();
    Layouts::current().registerClasses<Form>();
    Layouts::current().files().define("Form", kLayout);
    const Form& form = *Layouts::current().instantiate("Form", scene.root()).get<Form>();

    std::future<int> user;
    const auto act = [&](const char* command) {
        // Assigning a new future first waits for the command before it, so two commands never
        // overlap. The last one is waited for when the future is destroyed, while window and
        // display still exist.
        user = std::async(std::launch::async, std::system, command);
    };
    act("xdotool search --name 'Window test' windowfocus --sync mousemove 320 50 click 1");
    bool hasTyped = false;
    scene.atFrameEnd([&] {
        // Focus proves that the first click has arrived. The exchange is reached only then and
        // lets the typing start once.
        if (form.input->hasFocus() && !std::exchange(hasTyped, true)) {
            // The surplus x is typed to be deleted, which shows that Backspace reaches the field
            // too.
            act("xdotool type C8F03Cx && xdotool key BackSpace mousemove 320 150 click 1");
        }
        // The time limit turns a lost click or key into failed expectations instead of an endless
        // loop.
        if (display.bottomRightPixel() == kTyped || scene.time() > kPatience) scene.requestQuit();
    });
    runMainLoop(window, stage);

    EXPECT_EQ(form.input->text(), "C8F03C");
    EXPECT_EQ(display.bottomRightPixel(), kTyped);
}

TEST(Window, AltEnterSwitchesBetweenTheWindowAndFullScreen) {
    constexpr float kPatience = 30;
    // Larger than the window, so that going to full screen shows as a change of size.
    const VirtualDisplay display("1280x720");
    Window window(WindowKind::Desktop, {640, 360}, "Full screen test");
    Stage stage;
    Scene& scene = stage.scene();
    std::future<int> user;
    const auto switchOver = [&] {
        user = std::async(std::launch::async, std::system,
                          "xdotool search --name 'Full screen test' windowfocus --sync key alt+Return");
    };
    std::vector<PixelSize> sizes{window.pixelSize()};
    switchOver();
    scene.atFrameEnd([&] {
        if (window.pixelSize() != sizes.back()) {
            sizes.push_back(window.pixelSize());
            // Full screen has been reached, so the same keys are sent once more to go back; the
            // third size ends the loop.
            if (sizes.size() == 2) switchOver();
        }
        if (sizes.size() == 3 || scene.time() > kPatience) scene.requestQuit();
    });
    runMainLoop(window, stage);

    EXPECT_EQ(sizes, (std::vector<PixelSize>{{640, 360}, {1280, 720}, {640, 360}}));
    EXPECT_FALSE(window.isFullScreen());
}

}  // namespace
}  // namespace ozm
