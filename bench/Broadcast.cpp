#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "live/BroadcastRig.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/three/Visual.hpp"

namespace ozm {
namespace {

constexpr PixelSize kFrame{1280, 720};
/// Drawing every frame of a match would take as long as the match.
constexpr int kFramesPerPicture = 15;
constexpr int kPicturesPerSpell = 8;

/// A whole match. "Own CPU" is a frame's logic, layout and posing, without the graphics driver.
void wholeMatch(benchmark::State& state, std::string_view name, eLiveCamMode camera) {
    const Window window(WindowKind::Offscreen, kFrame);
    Renderer renderer;
    BroadcastRig rig(1);
    rig.state().SetCurCamera(camera);
    const auto draw = [&] {
        rig.stage.step();
        renderer.draw(rig.stage.drawList(), kFrame);
        glFinish();
    };
    draw();

    double own = 0;
    double all = 0;
    double spell = 0;
    double slowestSpell = 0;
    int pictures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (; !rig.state().m_bEndMatch; ++pictures) {
            for (int frame = 2; frame < kFramesPerPicture; ++frame) rig.stage.step();
            own += bench::timed(CLOCK_THREAD_CPUTIME_ID, [&] {
                rig.stage.step();
                benchmark::DoNotOptimize(rig.stage.drawList());
                benchmark::DoNotOptimize(rig.state().object().get<three::World>()->film(16.0f / 9));
            });
            const double drawn = bench::timed(CLOCK_MONOTONIC, draw);
            all += drawn;
            spell = (pictures % kPicturesPerSpell ? spell : 0) + drawn;
            slowestSpell = std::max(slowestSpell, spell);
        }
    }
    bench::Targets& targets = bench::targets();
    targets.heading(fmt::format("the broadcast of a whole match at 1280 by 720, {}", name));
    targets.atMost("own CPU a frame, ms", own / pictures, 2);
    targets.atLeast("frames a second", 1000 * pictures / all, 30);
    targets.atLeast("frames a second in the slowest two seconds", 1000 * kPicturesPerSpell / slowestSpell,
                    30);
    targets.atMost("resident, MB", bench::residentMegabytes(), bench::kMostResident);
}

/// Twenty matches with the same models, with a picture every ten seconds.
void twentyMatches(benchmark::State& state) {
    const Window window(WindowKind::Offscreen, kFrame);
    Renderer renderer;
    BroadcastRig rig(1);
    int match = 0;
    std::vector<double> resident;
    for ([[maybe_unused]] auto iteration : state) {
        rig.kickOff(++match);
        while (!rig.state().m_bEndMatch) {
            rig.play(10);
            renderer.draw(rig.stage.drawList(), kFrame);
        }
        resident.push_back(bench::residentMegabytes());
    }
    bench::Targets& targets = bench::targets();
    targets.heading(fmt::format("the broadcast of {} matches in a row", match));
    targets.residentOverMatches(resident);
}

BENCHMARK_CAPTURE(wholeMatch, following_camera, "following camera", eLiveCamMode::Dynamic1)->Iterations(1);
BENCHMARK_CAPTURE(wholeMatch, sliding_camera, "sliding camera", eLiveCamMode::Static1)->Iterations(1);
BENCHMARK(twentyMatches)->Iterations(20);

}  // namespace
}  // namespace ozm
