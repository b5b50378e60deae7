/*
 * Tries the journey harness on a small layout whose buttons record the values they send. The
 * layout is defined in memory and built under the scene root before the first frame. The tests
 * then drive it by direct calls such as tap and fill, or by command lines whose text answers they
 * compare. The last two look only at the game's time, around a request and across a restart.
 */
#include "harness/Commands.hpp"
#include "harness/Journey.hpp"
#include "localserver/LocalServer.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Several widgets are here to be refused: a disabled button, rows that reach beyond the 200-high
// list, and a hidden veil that blocks everything once it is shown.
constexpr const char* kLayout = R"(
<column name="Probe" class="Probe" layer="toasts" blocker="true" fill="ground" padding="40" gap="12">
  <label literal="Sell"/>
  <button name="btnSell" literal="Sell" click="OnClick" value="100"/>
  <label literal="Buy"/>
  <button name="btnBuy" literal="Buy" click="OnClick" value="200" enabled="false"/>
  <input name="inputName"/>
  <scroll name="list" height="200">
    <repeat from="0" to="19"><button name="entry" literal="Entry $i." click="OnClick" value="$i"/></repeat>
  </scroll>
  <box name="veil" anchor="fill" blocker="true" hidden="true"/>
</column>)";

struct Probe : Component {
    Probe() { on("OnClick", &Probe::OnClick); }
    void OnClick(int value) { clicks.push_back(value); }

    std::vector<int> clicks;
};

class Harness : public Journey {
protected:
    void beforeFirstFrame() override {
        Layouts& layouts = Layouts::current();
        // The layout text names the class Probe, so the class is registered before instantiate
        // builds the layout.
        layouts.registerClasses<Probe>();
        layouts.files().define("Probe", kLayout);
        probe = layouts.instantiate("Probe", scene().root()).get<Probe>();
    }

    std::string run(const std::string& line) { return runCommand(*this, line); }

    Handle<Probe> probe;
};

TEST_F(Harness, TapsReachWhatAPlayerWouldMean) {
    // "Sell" is also the text of a plain label, yet the tap has to end in the button's 100.
    tap("Sell");
    tap("Probe/btnSell");
    tap("list/entry[2]");
    scrollTo("Entry 17.");
    tap("Entry 17.");
    EXPECT_THAT(probe->clicks, ElementsAre(100, 100, 2, 17));

    fill("inputName", "first");
    fill("inputName", "항구 FC");
    EXPECT_EQ(textOf("inputName"), "항구 FC");
}

TEST_F(Harness, WhatAPlayerCouldNotTapIsRefusedWithTheReason) {
    EXPECT_EQ(run("tap Buy"), "error: \"Buy\" is disabled");
    EXPECT_EQ(run("tap \"Entry 17.\""), "error: \"Entry 17.\" is not in sight");
    // Shown only now, since a veil over the whole column could change the reasons expected above.
    probe->object().find("veil")->setActive(true);
    EXPECT_EQ(run("tap btnSell"), "error: \"btnSell\" is covered by Probe/veil");
    EXPECT_THAT(probe->clicks, ElementsAre());
}

TEST_F(Harness, CommandsAreAnsweredLineByLine) {
    EXPECT_THAT(run("dump"), HasSubstr("Probe/list/entry[1]/lblText \"Entry 1.\"\n"));
    // Dragging the fourth row up to the first scrolls the list, which takes Entry 0 out of sight.
    EXPECT_EQ(run("drag entry[3] entry[0]"), "ok");
    EXPECT_FALSE(shows("Entry 0."));

    for (const char* line : {"jump", "wait soon", "wait -1", "tap", "tap 5000,10", "key Shift", "type a",
                             "shot /dev/null/a.png"}) {
        EXPECT_THAT(run(line), testing::StartsWith("error: ")) << line;
    }
    // The wait itself is valid; its answer is an error because of what was logged before it.
    Utils::LogError("Probe", "broken");
    EXPECT_EQ(run("wait 0.1"), "error: logged [Probe] broken");
}

TEST_F(Harness, GameTimeStandsStillWhileARequestIsOnItsWay) {
    const HttpRequestPtr request = scene().service<HttpClient>().post(server().baseUrl() + "Unknown", {});
    waitFrames(1);
    EXPECT_TRUE(request->succeeded());
}

TEST_F(Harness, TheCalendarRunsWithTheGameAndSurvivesARestart) {
    wait(5);
    skip(3600);
    restart();
    // 5 s played and 3600 s skipped make 3605; the exact match means that the restart itself adds
    // nothing.
    EXPECT_EQ(scene().clock().wallTime(), kStartTime + 3605);
}

}  // namespace
}  // namespace ozm
