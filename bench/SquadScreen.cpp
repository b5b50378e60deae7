// The real squad screen with 300 cards: sorting, filtering, scrolling and dragging, each up to the drawn
// frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/Input.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kCards = 300;
constexpr PixelSize kSize{1280, 720};
constexpr int kFrames = 600;
/// A second on the screen before the first sort, drawn as the player sees it.
constexpr int kOpeningFrames = 60;

// A ClubJourney used outside a test runner: the constructor calls SetUp() itself, and TestBody()
// is empty because it exists only to make the class complete.
class SquadScreen : public ClubJourney {
public:
    SquadScreen() {
        // In this body the object is already a SquadScreen, so virtual calls made from SetUp()
        // reach prepareClub() below. The window and renderer exist by then too, as frame() needs.
        SetUp();
        open(eOzmPanel::Squad);
        for (int count = 0; count < kOpeningFrames; ++count) frame();
    }

    // One whole frame: logic, drawing if the picture changed, and a wait until the graphics work
    // is done. The cases time this call, so without the wait part of the work would fall outside
    // their clocks.
    void frame() {
        game().stage().step();
        m_renderer.drawIfChanged(game().stage().drawList(), kSize);
        glFinish();
    }

    template <class T>
    T& part(std::string_view name) {
        // The name is a path below the squad panel, which the constructor has opened.
        return require<T>(*OzmPanelManager::GetPanel(eOzmPanel::Squad)->object().find(name));
    }

private:
    void prepareClub() override {
        server().edit(clubId(), [](local::Club& club) {
            for (int count = std::ssize(club.cards()); count < kCards; ++count) {
                // Grades go round from 1 to iMaxPlayerGrade, so the filters and sorts meet a
                // mixture.
                const int grade = count % OzmGlobal::iMaxPlayerGrade + 1;
                club.add(local::plainCard(club.world().tables, OzmGlobal::makeLicense(grade, count)));
            }
        });
    }
    void TestBody() override {}

    // Declared before the renderer, so the window is made first and destroyed last.
    Window m_window{WindowKind::Offscreen, kSize};
    Renderer m_renderer;
};

/// All 30 combinations, once each, so that most bring rows to the top that have never been drawn.
void squadSortedAndFiltered(benchmark::State& state) {
    SquadScreen screen;
    OzmCardManager& manager = OzmCardManager::inst();
    int change = 0;
    double all = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++change;
        // As 5, 3 and 2 share no factor, 30 changes in a row give 30 different combinations.
        // Change 7 is position 2, type 1 and order 1; change 30 is 0, 0 and 0.
        manager.m_sortPos = static_cast<eCardSortPos>(change % 5);
        manager.m_sortType = static_cast<eCardSortType>(change % 3);
        manager.m_sortOrder = static_cast<eCardSortOrder>(change % 2);
        const double spent = bench::timed(CLOCK_THREAD_CPUTIME_ID, [&] {
            manager.UpdateSort();
            screen.frame();
        });
        all += spent;
        slowest = std::max(slowest, spent);
    }
    bench::targets().heading("the squad screen with 300 cards");
    bench::targets().atMost("a sort or filter on screen, own CPU, ms on average", all / change, 16);
    bench::targets().atMost("a sort or filter on screen, own CPU, ms at the slowest", slowest, 16);
}

/// The frames of a scroll or a drag, each drawn.
void printFramesASecond(std::string_view what, double wallMilliseconds) {
    // The callers must run exactly kFrames iterations, since the rate is worked out from that
    // constant. 600 frames in 12,000 ms make 50 a second.
    bench::targets().atLeast(fmt::format("{}: frames a second (aiming at 60)", what),
                             1000 * kFrames / wallMilliseconds, 30);
}

void squadScrolled(benchmark::State& state) {
    SquadScreen screen;
    auto& list = screen.part<ScrollView>("playerList/scroll");
    float frame = 0;
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for ([[maybe_unused]] auto iteration : state) {
            // The counter is a float so that this is not a whole-number division; the list goes
            // from 1/600 to 1, one way only.
            list.setPosition(++frame / kFrames);
            screen.frame();
        }
    });
    printFramesASecond("scrolling", spent);
}

void squadCardDragged(benchmark::State& state) {
    SquadScreen screen;
    const Vec2 start =
        Widget::of(screen.part<OzmCtrlField>("squadField").cards()[1]->object())->screenRect().centre();
    Input& input = screen.scene().input();
    // The pointer is moved onto the card before the press, so that the press lands there.
    input.post(PointerMoved{start});
    input.post(PointerButton{true});
    float frame = 0;
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for ([[maybe_unused]] auto iteration : state) {
            // Each position is measured from the start and not from the last one, so frame 600 is
            // 600 to the right and 300 along the other axis.
            input.post(PointerMoved{start + Vec2(1, 0.5f) * ++frame});
            screen.frame();
        }
    });
    // The button is never released, so the card should still be held here. Otherwise the frames
    // measured no drag, and their rate is not reported.
    if (!OzmCardManager::inst().m_dragSelected) {
        state.SkipWithError("no card was dragged");
        return;
    }
    printFramesASecond("dragging a card", spent);
}

// Thirty iterations are what it takes to meet each combination once.
BENCHMARK(squadSortedAndFiltered)->Iterations(30);
BENCHMARK(squadScrolled)->Iterations(kFrames)->UseRealTime();
BENCHMARK(squadCardDragged)->Iterations(kFrames)->UseRealTime();

}  // namespace
}  // namespace ozm
