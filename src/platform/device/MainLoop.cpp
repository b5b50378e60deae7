/*
 * Keeps logic at a fixed rate while drawing at most one picture per pass. Input is delivered
 * before the steps that are due, and focus is followed after them, since a step may move it.
 */
#include "platform/device/MainLoop.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/device/WindowEvents.hpp"
#include "platform/render/Renderer.hpp"

namespace ozm {
namespace {

using Time = std::chrono::steady_clock;

constexpr auto kFrameLength =
    std::chrono::duration_cast<Time::duration>(std::chrono::duration<float>(kFrameTime));
/// After a longer stall the lost time is dropped, so the game slows down rather than races.
constexpr int kMostFramesToCatchUp = 8;

}  // namespace

void runMainLoop(Window& window, Stage& stage) {
    Renderer renderer;
    WindowEvents events(window, stage.scene());
    Time::time_point nextFrame = Time::now();

    while (!stage.scene().isQuitRequested()) {
        std::this_thread::sleep_until(nextFrame);
        if (events.deliver()) renderer.invalidate();

        const Time::time_point now = Time::now();
        // Leaves at most eight steps due, from seven frame lengths ago up to now. After a stall of
        // one second, 60 are owed and 52 are dropped.
        nextFrame = std::max(nextFrame, now - kFrameLength * (kMostFramesToCatchUp - 1));
        for (; nextFrame <= now; nextFrame += kFrameLength) stage.step();
        events.followFocus();

        if (!window.isMinimised() && renderer.drawIfChanged(stage.drawList(), window.pixelSize()))
            window.present();
    }
}

}  // namespace ozm
