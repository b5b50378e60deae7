// Matches as the player gets them: the whole game with its server, drawn at 1280 by 720.

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>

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
constexpr int kMatchesPerReading = 5;
/// Drawing every frame of a match would take as long as the match.
constexpr int kFramesPerPicture = 30;
constexpr double kRestSeconds = 3;

double millisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    constexpr double kPagesPerMegabyte = 256;
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident / kPagesPerMegabyte;
}

void report(std::string_view what, double figure, std::string_view unit) {
    fmt::print("{:<44}{:>8.1f} {}\n", what, figure, unit);
}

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
        return millisecondsOf([&] {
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
            own += millisecondsOf([&] { waitFrames(kFramesPerPicture - 1); });
            drawn += millisecondsOf([&] {
                waitFrames(1);
                draw();
            });
        }
        report("a frame's logic", own / pictures / (kFramesPerPicture - 1), "ms");
        report("frames a second, with the live screen", 1000 * pictures / drawn, "");
    }
};

TEST_F(Matches, TwentyInARow) {
    for (int match = 1; match <= kMatches; ++match) {
        const double kickOff = timeKickOff();
        if (match <= 2) report(fmt::format("kick-off to the line-ups, match {}", match), kickOff, "ms");
        startMatch(Outcome::Win);
        draw();
        match == 1 ? watchToTheEnd() : runToFinalWhistle();
        draw();
        leaveResult();
        draw();
        takeReward();
        dismissPopups();
        if (match % kMatchesPerReading == 0)
            report(fmt::format("resident after {} matches", match), residentMegabytes(), "MB");
    }
}

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
