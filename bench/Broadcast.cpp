#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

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

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

template <class Work>
double timed(clockid_t clock, Work work) {
    const double start = milliseconds(clock);
    work();
    return milliseconds(clock) - start;
}

double residentMegabytes() {
    constexpr double kPagesPerMegabyte = 256;
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident / kPagesPerMegabyte;
}

/// A whole match. "own_ms" is a frame's logic, layout and posing, without the graphics driver.
/// "worst_fps" is that of the slowest two seconds.
void wholeMatch(benchmark::State& state, eLiveCamMode camera) {
    const Window window(WindowKind::Offscreen, kFrame);
    Renderer renderer;
    BroadcastRig rig(1);
    rig.state().SetCurCamera(camera);
    const auto draw = [&] {
        rig.stage.step();
        renderer.draw(rig.stage.drawList(), kFrame);
        glFinish();
    };
    state.counters["first_frame_ms"] = timed(CLOCK_MONOTONIC, draw);

    double own = 0;
    double all = 0;
    double spell = 0;
    double slowestSpell = 0;
    int pictures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (; !rig.state().m_bEndMatch; ++pictures) {
            for (int frame = 2; frame < kFramesPerPicture; ++frame) rig.stage.step();
            own += timed(CLOCK_THREAD_CPUTIME_ID, [&] {
                rig.stage.step();
                benchmark::DoNotOptimize(rig.stage.drawList());
                benchmark::DoNotOptimize(rig.state().object().get<three::World>()->film(16.0f / 9));
            });
            const double drawn = timed(CLOCK_MONOTONIC, draw);
            all += drawn;
            spell = (pictures % kPicturesPerSpell ? spell : 0) + drawn;
            slowestSpell = std::max(slowestSpell, spell);
        }
    }
    state.counters["own_ms"] = own / pictures;
    state.counters["fps"] = 1000 * pictures / all;
    state.counters["worst_fps"] = 1000 * kPicturesPerSpell / slowestSpell;
    state.counters["resident_MB"] = residentMegabytes();
}

/// Twenty matches with the same models, with a picture every ten seconds.
void twentyMatches(benchmark::State& state) {
    const Window window(WindowKind::Offscreen, kFrame);
    Renderer renderer;
    BroadcastRig rig(1);
    int match = 0;
    for ([[maybe_unused]] auto iteration : state) {
        rig.kickOff(++match);
        while (!rig.state().m_bEndMatch) {
            rig.play(10);
            renderer.draw(rig.stage.drawList(), kFrame);
        }
        if (match == 3) state.counters["after_3_MB"] = residentMegabytes();
    }
    state.counters["after_20_MB"] = residentMegabytes();
}

BENCHMARK_CAPTURE(wholeMatch, following_camera, eLiveCamMode::Dynamic1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeMatch, sliding_camera, eLiveCamMode::Static1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(twentyMatches)->Iterations(20)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ozm
