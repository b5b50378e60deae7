#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>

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

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

/// "own_ms" is the main thread's processor time a frame, the driver's vertex work included.
void listOf300Cards(benchmark::State& state, PixelSize size, bool scrolls) {
    const Window window(WindowKind::Offscreen, size);
    Renderer renderer;
    Stage stage;
    Layouts::current().files().define("List", kLayout);
    auto& list =
        require<ScrollView>(*Layouts::current().instantiate("List", stage.scene().root()).find("list"));
    renderer.draw(stage.drawList(), size);
    glFinish();

    int frame = 0;
    int redraws = 0;
    int mostDrawCalls = 0;
    const double start = threadMilliseconds();
    for ([[maybe_unused]] auto iteration : state) {
        if (scrolls) list.setPosition(1 - std::abs(1 - static_cast<float>(++frame) / kFramesPerPass));
        stage.step();
        redraws += renderer.drawIfChanged(stage.drawList(), size);
        glFinish();
        mostDrawCalls = std::max(mostDrawCalls, renderer.drawCalls());
    }
    state.counters["own_ms"] = (threadMilliseconds() - start) / kFrames;
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["redraws"] = redraws;
    state.counters["frames"] = benchmark::Counter(kFrames, benchmark::Counter::kIsRate);
}

void overWholePasses(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(listOf300Cards, scrolling_720p, PixelSize{1280, 720}, true)->Apply(overWholePasses);
BENCHMARK_CAPTURE(listOf300Cards, scrolling_1080p, PixelSize{1920, 1080}, true)->Apply(overWholePasses);
BENCHMARK_CAPTURE(listOf300Cards, at_rest, PixelSize{1280, 720}, false)->Apply(overWholePasses);

}  // namespace
}  // namespace ozm
