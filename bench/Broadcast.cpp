/*
 * Plays broadcast matches on a BroadcastRig in an offscreen window and holds their speed and
 * memory against targets. wholeMatch() plays one match under a given camera, timing each frame
 * with two nested clocks while SlowestSpell keeps the worst run of frames. twentyMatches() keeps
 * one rig and one renderer through all its matches and reads the memory after each, so that growth
 * from match to match shows. Both report to the shared bench::targets() after their loops.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <deque>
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
/// Two seconds of play.
constexpr std::size_t kFramesPerSpell = 2 * 60;

/// The slowest run of frames of a given length, as each frame comes.
class SlowestSpell {
public:
    explicit SlowestSpell(std::size_t frames) : m_frames(frames) {}

    void add(double milliseconds) {
        m_spell.push_back(milliseconds);
        m_sum += milliseconds;
        if (m_spell.size() > m_frames) {
            m_sum -= m_spell.front();
            m_spell.pop_front();
        }
        // Nothing counts until the spell is full, so fewer than m_frames frames leave the result
        // at 0. With a length of 3, times of 10, 20, 30 and 5 give sums of 60 and then 55, and 60
        // stays.
        if (m_spell.size() == m_frames) m_slowest = std::max(m_slowest, m_sum);
    }
    double milliseconds() const { return m_slowest; }

private:
    std::size_t m_frames;
    std::deque<double> m_spell;
    double m_sum = 0;
    double m_slowest = 0;
};

/// A whole match, every frame drawn and timed as the player's screen would. "Own CPU" is a frame's logic,
/// layout and posing, without the graphics driver.
void wholeMatch(benchmark::State& state, std::string_view name, eLiveCamMode camera) {
    const Window window(WindowKind::Offscreen, kFrame);
    Renderer renderer;
    BroadcastRig rig(1);
    rig.state().SetCurCamera(camera);
    const auto draw = [&] {
        renderer.draw(rig.stage.drawList(), kFrame);
        glFinish();
    };
    // One frame is stepped and drawn before the clocks start, which keeps its first-use work out
    // of the figures.
    rig.stage.step();
    draw();

    double own = 0;
    double all = 0;
    SlowestSpell slowest(kFramesPerSpell);
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (; !rig.state().m_bEndMatch; ++frames) {
            const double frame = bench::timed(CLOCK_MONOTONIC, [&] {
                // The inner clock counts this thread's processor time alone, while the outer one
                // also covers draw() and its wait in glFinish().
                own += bench::timed(CLOCK_THREAD_CPUTIME_ID, [&] {
                    rig.stage.step();
                    benchmark::DoNotOptimize(rig.stage.drawList());
                    benchmark::DoNotOptimize(rig.state().object().get<three::World>()->film(16.0f / 9));
                });
                draw();
            });
            all += frame;
            slowest.add(frame);
        }
    }
    bench::Targets& targets = bench::targets();
    targets.heading(fmt::format("the broadcast of a whole match at 1280 by 720, {}", name));
    targets.atMost("own CPU a frame, ms", own / frames, 2);
    targets.atLeast("frames a second", 1000 * frames / all, 30);
    // A spell of 120 frames that took 3,000 ms gives 40 frames a second.
    targets.atLeast("frames a second in the slowest two seconds",
                    1000 * static_cast<double>(kFramesPerSpell) / slowest.milliseconds(), 30);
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
        // The first match is number 1, and afterwards the count serves the heading.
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
