/*
 * Checks which arcade stages can be started and which missions pay, without playing a match:
 * `store` writes results straight into the table, and requests then act on them.
 */
#include "localserver/ServerTest.hpp"
#include "platform/base/Format.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class ArcadeTest : public ServerTest {
protected:
    // `cleared` and `taken` hold one bit per mission: 31 is 1+2+4+8+16, all five, and 15 leaves
    // only index 4 open.
    void store(int stage, int goals, int cleared, int taken) {
        server.sql(formatText("INSERT INTO arcade_stage VALUES ({0}, 0, {1}, {2}, {3}, {4})", player.clubId,
                              stage, goals, cleared, taken));
    }
    Received start(int stage) { return player.call(MatchStart, {{"MatchType", 0}, {"MatchClubID", stage}}); }
    Received claim(int stage, int index) {
        return player.call(ArcadeMissionComplete,
                           {{"ArcadeMissionID", stage}, {"ArcadeMissionCompleteIndex", index}});
    }
    // Claims all five missions whatever the stored result; a claim for one that the goals do not
    // support still fails.
    Received reportAllMissions(int stage) {
        Data data{{"ArcadeMissionID", stage}};
        for (int index = 0; index < 5; ++index)
            data.emplace_back(formatText("ArcadeMissionClearIndex{0}", index), 1);
        return player.call(ArcadeMissionClear, data);
    }
};

TEST_F(ArcadeTest, StagesOpenInOrderAndMissionsNeedAWin) {
    for (const int locked : {1001, 2000, 8000, 1050, 0}) EXPECT_EQ(start(locked), kBadRequest) << locked;
    EXPECT_EQ(reportAllMissions(1000), kBadRequest);

    store(1000, 1, 0, 0);
    EXPECT_EQ(reportAllMissions(1000), kOk);
    EXPECT_EQ(claim(1000, 1), Error::ArcadeMissionComplete_IsNotClear) << "it needs two goals";
    EXPECT_EQ(claim(1000, 0), kOk);
    EXPECT_EQ(claim(1000, 0), Error::ArcadeMissionComplete_AlreadyComplete2);
    EXPECT_EQ(start(1001), kOk);
}

TEST_F(ArcadeTest, TheLastMissionOfAStepPaysBothBonuses) {
    // Finishes the 49 stages from 1000 to 1048, so the last claim on 1049 completes the step and
    // opens 2000.
    for (int stage = 1000; stage < 1049; ++stage) store(stage, 2, 31, 31);
    store(1049, 2, 31, 15);
    EXPECT_EQ(claim(1049, 4).param, 3);
    EXPECT_EQ(server.sql("SELECT sum(ItemCount) FROM mail WHERE Title = 11 AND ItemID = 2"), "35");
    EXPECT_EQ(start(2000), kOk);
}

}  // namespace
}  // namespace ozm::local
