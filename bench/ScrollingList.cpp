/*
 * Measures what a long scrolling list costs, with the widgets alone and no game around them. A
 * layout written in this file is defined, instantiated on a bare Stage and drawn once; after that
 * each iteration is one frame that moves the list if asked, steps the stage and draws if something
 * changed. The scrolling cases report processor time, draw calls and frame rate, while the case at
 * rest checks that no frame is redrawn.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "platform/device/Stage.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {
namespace {

constexpr int kFrames = 1200;
/// There and back again, at the speed of a brisk fling.
constexpr int kFramesPerPass = kFrames / 2;

// The outer repeat makes 300 buttons, which the three columns arrange in 100 rows. The star repeat
// names its own variable, apart from the $i that numbers the cards.
constexpr const char* kLayout = R"(
<box>
  <sprite sprite="ground" fit="stretch" anchor="fill"/>
  <scroll name="list" style="sheet" margin="16">
    <grid columns="3" cellHeight="74" gap="8">
      <repeat from="1" to="300">
        <button style="bare tile" flow="row" gap="12" padding="0 12 0 0">
          <sprite sprite="items/Icon_Item_GP" size="74" fill="grade4" fillBottom="panel" radius="10"/>
          <column width="fill" justify="center" gap="6">
            <row><label literal="Ruben Salgado $i" style="name" width="fill"/><sprite sprite="flag/pt" width="24"/></row>
            <row gap="4">
              <label literal="ST" style="badge" fill="ST"/>
              <label literal="Lv.[FFFFFF]$i[-]" style="badge"/>
              <repeat from="1" to="5" var="star"><sprite sprite="icon/star" size="14" color="gold"/></repeat>
              <label literal="Reserve" style="caption" width="fill" align="end"/>
            </row>
          </column>
        </button>
      </repeat>
    </grid>
  </scroll>
</box>)";

/// "Own CPU" is the main thread's processor time a frame, the driver's vertex work included.
void listOf300Cards(benchmark::State& state, std::string_view name, PixelSize size, bool scrolls) {
    const Window window(WindowKind::Offscreen, size);
    Renderer renderer;
    Stage stage;
    // The layout has to be defined under its name before it can be instantiated by that name.
    Layouts::current().files().define("List", kLayout);
    auto& list =
        require<ScrollView>(*Layouts::current().instantiate("List", stage.scene().root()).find("list"));
    // The first picture is drawn before counting starts, so at rest it is not taken for a redraw.
    renderer.draw(stage.drawList(), size);
    glFinish();

    int frame = 0;
    int redraws = 0;
    int mostDrawCalls = 0;
    const double wallStart = bench::milliseconds(CLOCK_MONOTONIC);
    const double own = bench::timed(CLOCK_THREAD_CPUTIME_ID, [&] {
        for ([[maybe_unused]] auto iteration : state) {
            // The position rises from 0 to 1 and falls back: frame 300 gives 0.5, frame 600 gives
            // 1, frame 900 gives 0.5 and frame 1,200 gives 0.
            if (scrolls) list.setPosition(1 - std::abs(1 - static_cast<float>(++frame) / kFramesPerPass));
            stage.step();
            redraws += renderer.drawIfChanged(stage.drawList(), size);
            // Waiting here makes the wall time cover the finished picture and not just the
            // commands handed to the driver.
            glFinish();
            mostDrawCalls = std::max(mostDrawCalls, renderer.drawCalls());
        }
    });
    const double wall = bench::milliseconds(CLOCK_MONOTONIC) - wallStart;

    bench::Targets& targets = bench::targets();
    targets.heading(fmt::format("a list of 300 cards, {}", name));
    targets.atMost("own CPU a frame, ms", own / kFrames, 2);
    // At rest the frame rate would say nothing, as there is nothing to draw.
    if (!scrolls) {
        targets.none("frames redrawn", redraws);
        return;
    }
    targets.atMost("draw calls in a frame", mostDrawCalls, 50);
    targets.atLeast("frames a second (aiming at 60)", 1000 * kFrames / wall, 30);
}

// The iterations must equal kFrames, because the averages divide by it and the scroll needs that
// many frames to come back to the top.
void overWholePasses(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->UseRealTime();
}

BENCHMARK_CAPTURE(listOf300Cards, scrolling_720p, "scrolling at 1280 by 720", PixelSize{1280, 720}, true)
    ->Apply(overWholePasses);
BENCHMARK_CAPTURE(listOf300Cards, scrolling_1080p, "scrolling at 1920 by 1080", PixelSize{1920, 1080}, true)
    ->Apply(overWholePasses);
BENCHMARK_CAPTURE(listOf300Cards, at_rest, "at rest", PixelSize{1280, 720}, false)->Apply(overWholePasses);

}  // namespace
}  // namespace ozm
