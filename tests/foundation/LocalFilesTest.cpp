/*
 * Puts local files on disk, by hand or through the game's own writers, and compares what is loaded
 * and what is written back. start() builds a new scene on the same folder, so calling it again
 * stands for a restart that knows nothing but the files. Toasts are kept across restarts, while
 * logged errors are cleared.
 */
#include "foundation/DataFixture.hpp"
#include "foundation/files/OzmFile.hpp"

namespace ozm {
namespace {

using namespace testing;
using LocalFiles = DataFixture;

// The link sends the .new file to /dev/full, where writing fails for lack of space, so "lost" must
// not replace what Note.inl holds. Read() hands back the first line alone.
TEST_F(LocalFiles, AFailedWriteKeepsTheOldContents) {
    start();
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    OzmFile::Write("Note.inl", "first\nsecond");
    std::filesystem::create_symlink("/dev/full", folder / "Note.inl.new");
    OzmFile::Write("Note.inl", "lost");

    EXPECT_EQ(OzmFile::Read("Note.inl"), "first");
    EXPECT_EQ(OzmFile::Read("Other.inl"), std::nullopt);
}

// Fields are judged one by one, so a bad one does not spoil those after it. In the third case 10,
// x, -5 and 101 give way to 1, 50, 100 and 100, while the 7 in the fifth place is written back as
// 1.
TEST_F(LocalFiles, OptionsKeepTheirDefaultsWhereTheLineIsShortOrGarbled) {
    const std::string everyField = "3,53,29,2,1,2026-05-01,59,1,4,1,0,0,0";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1,50,100,0,0,2017-01-01,100,0,0,0,1,1,2"},
        {"0,30", "0,30,100,0,0,2017-01-01,100,0,0,0,1,1,2"},
        {"10,x,-5,3,7,0,101,2,,,2", "1,50,100,0,1,2017-01-01,100,0,0,0,0,1,2"},
        {everyField, everyField},
    };
    for (const auto& [stored, written] : cases) {
        writeFile("Option.inl", stored);
        start().WriteOptionFile();
        EXPECT_EQ(fileText("Option.inl"), written + "\n");
    }
    // The last case is still loaded, so its 3 and 59 are what the options hold now.
    EXPECT_EQ(OzmDataManager::GetCurrentLang(), eDataString::JPN);
    EXPECT_FLOAT_EQ(OzmDataManager::inst().options.m_fVolumeLiveEffect, 0.59f);
    // 0.555 is written as 55: the percentage is cut off, not rounded.
    EXPECT_THAT(sOptions{.m_fVolumeBGM = 0.555f}.toLine(), StartsWith("1,55,"));
}

// Unlike the options, this file is read up to the first garbled entry: the 1 behind the x comes
// back as 0.
TEST_F(LocalFiles, TutorialStagesSurviveARestart) {
    writeFile("Tutorial.inl", "1,1,0,x,1");
    OzmDataManager& data = start();
    data.StageClear.back() = 1;
    data.WritTutorialFile();
    EXPECT_EQ(fileText("Tutorial.inl"), "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,\n");

    // Forty entries are more than the stages written above, and the surplus must be ignored.
    writeFile("Tutorial.inl", join(std::vector<std::string>(40, "1"), ","));
    EXPECT_THAT(start().StageClear, Each(1));
}

// A comma separates the fields, so the name "A,B" is stored as "A", and the expected match is
// changed to suit before it is compared.
TEST_F(LocalFiles, AnUnsentResultComesBackWholeOrNotAtAll) {
    sSavedMatch match{77, eOzmMatchType::LumenLeague, 12, "A,B", 11111111};
    match.sides = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {.iScore = 3}}};
    match.records = {{501, 2, 0}, {502, 1, 1}};
    start().WriteCurrentMatchFile(5, match);
    const std::string line =
        "77,4,12,A,11111111,2,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
        "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,501,2,0,502,1,1";
    EXPECT_EQ(fileText("currentMatch5.inl"), line + "\n");

    OzmDataManager& data = start();
    match.szName = "A";
    EXPECT_EQ(data.LoadCurrentMatchFile(5), match);
    EXPECT_FALSE(data.IsExistMatchFile(6));
    data.DeleteCurrentMatchFile(5);
    EXPECT_FALSE(data.IsExistMatchFile(5));

    // Tries each shorter beginning of the line. Even the one that lacks just the last digit must
    // be refused, since half a result is worse than none.
    for (std::size_t length = 0; length < line.size(); ++length) {
        EXPECT_FALSE(sSavedMatch::fromLine(line.substr(0, length))) << length;
    }
    EXPECT_FALSE(sSavedMatch::fromLine(replaceAll(line, "11111111,2", "11111111,-1")));
}

// A second call with the same name lifts the block, as Beta shows. Names with a comma or a line
// break are refused, because the file keeps its count and names on one line with commas between
// them.
TEST_F(LocalFiles, BlockedClubsAreToggledStoredAndSilenced) {
    writeTable("String_TQRX", "clientMsg|1||refused\nclientMsg|37||blocked\nclientMsg|38||unblocked");
    OzmDataManager& before = start();
    for (const char* name : {"Alpha", "Beta", "X", "Beta", "a,b", "a\nb"}) before.SetCutout(name);
    EXPECT_THAT(toasts, ElementsAre("blocked", "blocked", "blocked", "unblocked", "refused", "refused"));
    EXPECT_EQ(fileText("Cutout.inl"), "2,Alpha,X\n");

    const OzmDataManager& data = start();
    EXPECT_TRUE(data.IsCutout("/2【Alpha】 hello"));
    // The sender is the name in the first pair of brackets, so Alpha in a second pair, without
    // brackets or in an unclosed one does not count. A line from X passes although X is stored.
    for (const char* line : {"【Beta】 【Alpha】", "Alpha: hello", "【Alpha", "【X】 hello"}) {
        EXPECT_FALSE(data.IsCutout(line)) << line;
    }

    // The smaller of the stored count and the number of names decides, and a count that is no
    // number gives an empty list.
    for (const auto& [stored, count] :
         {std::pair{"x,Alpha", 0}, {"0", 0}, {"5,Alpha", 1}, {"1,Alpha,Beta", 1}}) {
        writeFile("Cutout.inl", stored);
        EXPECT_THAT(start().cutouts(), SizeIs(count)) << stored;
    }
}

using MatchStarts = DataFixture;

// Two repeats among the intervals raise the flag: 30 three times, or 30 and 15 twice each. A
// single repeat, as in the first case, does not. Ten intervals are remembered, so in the last case
// the eleventh pushes out the first 30 and leaves only two.
TEST_F(MatchStarts, AreFlaggedWhenTheirIntervalsRepeat) {
    const std::pair<std::vector<int>, bool> cases[] = {
        {{10, 40, 70}, false},
        {{10, 40, 70, 100}, true},
        {{0, 30, 45, 75, 90}, true},
        {{0, 30, 60, 61, 63, 66, 70, 75, 81, 88, 118}, true},
        {{0, 30, 60, 61, 63, 66, 70, 75, 81, 88, 96, 126}, false},  // The first interval is forgotten.
    };
    for (const auto& [times, flagged] : cases) {
        OzmDataManager& data = start();
        for (const int time : times) {
            scene->clock().time = time + 0.5;
            data.CheckingMacro();
        }
        EXPECT_EQ(data.m_bMacroChecking, flagged) << times.back();
        // Clearing also forgets the earlier times, so the next call has no interval to judge.
        data.ClearCheckingMacroRecord();
        EXPECT_FALSE(data.CheckingMacro());
    }
}

class Presets : public DataFixture {
protected:
    using enum eOzmFormation;
    // 503 is away at a training camp. It is not written to the file, and a loaded preset takes it
    // from here.
    const sDataSquadItem server{{2, 1}, {501, 502}, {{501, GK}, {502, ST0}, {503, TrainingCamp}}};
};

// The file ends with the number of presets and the index of the saved one. Preset 0 is the saved
// one, so the server's squad replaces its line. Preset 1 keeps its line, but the unknown 999 is
// dropped and 501, which it leaves out, becomes a reserve.
TEST_F(Presets, FollowTheServerWhenSavedAndOtherwiseTheFile) {
    writeFile("Squad7.inl", "501,3,=0,0,=0,0,0,0,0,0,0,0,0,/502,22,999,0,=0,4,=502,0,0,0,0,0,0,0,0,/2/0");
    SquadPresets& presets = start().squadPresets;
    ASSERT_TRUE(presets.ReadSquad(7, server));

    EXPECT_EQ(presets.GetSquadAtList(0), server);
    EXPECT_EQ(presets.GetSquadAtList(1),
              (sDataSquadItem{{0, 4}, {502}, {{501, Reserve}, {502, ST1}, {503, TrainingCamp}}}));
    presets.SaveSquad();
    EXPECT_EQ(fileText("Squad7.inl"),
              "501,0,502,21,=2,1,=501,502,0,0,0,0,0,0,0,/502,22,=0,4,=502,0,0,0,0,0,0,0,0,/2/0\n");

    // This file promises five presets and holds one, so it is rejected and the server's squad
    // becomes the single preset.
    writeFile("Squad8.inl", "501,0,=2,1,=501,/5/9");
    EXPECT_FALSE(presets.ReadSquad(8, server));
    EXPECT_EQ(presets.count(), 1);
    EXPECT_EQ(presets.edited(), server);
}

// Deleting the only preset leaves it in place. Two more make three, the last of which is edited,
// and deleting the first then moves the edited one to index 1.
TEST_F(Presets, AreAddedUpToTenAndRenumberedWhenOneGoes) {
    SquadPresets& presets = start().squadPresets;
    presets.ReadSquad(7, server);
    presets.DeleteSquad(0);
    presets.AddSquad();
    presets.AddSquad();
    presets.SetSquadFormation(502, MF2);
    presets.DeleteSquad(0);

    EXPECT_EQ(presets.m_squadSaved, 1);
    EXPECT_EQ(presets.GetSquadAtList(1).m_mPlayer.at(502), MF2);
    for (int added = 0; added < 12; ++added) presets.AddSquad();
    EXPECT_THAT(fileText("Squad7.inl"), EndsWith("/10/1\n")) << "an added preset is not on the server";
}

}  // namespace
}  // namespace ozm
