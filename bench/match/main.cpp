// Matches as the player gets them: the whole game with its server, drawn at 1280 by 720.

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <vector>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "harness/MatchJourney.hpp"
#include "live/OzmLiveManager.hpp"
#include "localserver/core/Call.hpp"
#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

constexpr PixelSize kFrame{1280, 720};
constexpr int kMatches = 20;
/// Drawing every frame of a match would take as long as the match.
constexpr int kFramesPerPicture = 30;
constexpr double kRestSeconds = 3;

/// A base of its own, so that it outlives the game, which holds objects of its graphics context.
struct Display {
    Window window{WindowKind::Offscreen, kFrame};
    Renderer renderer;
};

class Matches : private Display, public MatchJourney {
protected:
    void draw() {
        renderer.draw(game().stage().drawList(), kFrame);
        glFinish();
    }

    /// From the opponent being known to the first picture of the line-ups.
    double timeKickOff() {
        editClub([](local::Club& club) {
            club.world().features.competition(eOzmMatchType::Arcade,
                                              {[](local::Club&, int) { return local::MatchTerms{}; },
                                               [](local::Club&, const local::Match&) {}});
        });
        wait(kRestSeconds);
        draw();
        CClubInfo opponent;
        opponent.set(eOzmMSGClubInfo::Name, "Rivals");
        opponent.set(eOzmMSGClubInfo::Level, 1);
        return bench::timed(CLOCK_MONOTONIC, [&] {
            OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::Arcade, {}, opponent);
            waitUntil([&] { return isOn(eOzmPanel::LivePrevious); });
            waitFrames(2);
            draw();
        });
    }

    void watchToTheEnd() {
        double own = 0;
        double drawn = 0;
        int pictures = 0;
        for (; !OzmCtrlManager::isShown(eCtrl::PopupLiveResult); ++pictures) {
            own += bench::timed(CLOCK_THREAD_CPUTIME_ID, [&] { waitFrames(kFramesPerPicture - 1); });
            drawn += bench::timed(CLOCK_MONOTONIC, [&] {
                waitFrames(1);
                draw();
            });
        }
        bench::Targets& targets = bench::targets();
        targets.atMost("a frame's logic, own CPU, ms", own / pictures / (kFramesPerPicture - 1), 2);
        targets.atLeast("frames a second, with the live screen", 1000 * pictures / drawn, 30);
    }
};

TEST_F(Matches, TwentyInARow) {
    bench::Targets& targets = bench::targets();
    targets.heading("matches as the player gets them, at 1280 by 720");
    std::vector<double> resident;
    for (int match = 1; match <= kMatches; ++match) {
        const double kickOff = timeKickOff();
        if (match <= 2)
            targets.atMost(fmt::format("kick-off to the line-ups, match {}, ms", match), kickOff, 1000);
        startMatch(Outcome::Win);
        draw();
        match == 1 ? watchToTheEnd() : runToFinalWhistle();
        draw();
        leaveResult();
        draw();
        takeReward();
        dismissPopups();
        resident.push_back(bench::residentMegabytes());
    }
    targets.residentOverMatches(resident);
}

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    ozm::bench::targets().printMisses();
    return failed;
}
