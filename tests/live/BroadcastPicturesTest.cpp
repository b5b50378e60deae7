/*
 * Plays simulated matches until a wanted moment comes up, then draws it into a bitmap and saves it
 * as a PNG. The await helpers advance the rig and move on to another seed when a match ends
 * without the moment. The shot and strip helpers turn the current state of the stage into
 * pictures. All of them work on the one rig of the fixture, so each step in a test continues from
 * where the last one stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/Photographer.hpp"
#include "live/BroadcastRig.hpp"
#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/cameras/OzmLiveCamera.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

constexpr PixelSize kFrame{1280, 720};

/// Leaves build/shots/match-*.png to be looked at. What a machine can judge is that each shows a pitch.
class BroadcastPictures : public testing::Test {
protected:
    Bitmap picture() { return photographer.picture(rig.stage.drawList(), kFrame); }

    // Counts a pixel as grass when its green exceeds both other channels by more than 20; 0x40A040
    // passes with 160 against 64. Of the 921,600 pixels in a frame, more than 115,200 must be
    // grass, so an empty or wrongly aimed picture fails.
    static void save(const Bitmap& bitmap, const std::string& name) {
        const auto isGrass = [](std::uint32_t pixel) {
            const std::uint32_t green = pixel >> 8 & 0xFF;
            return green > (pixel >> 16 & 0xFF) + 20 && green > (pixel & 0xFF) + 20;
        };
        EXPECT_GT(std::ranges::count_if(bitmap.pixels, isGrass), std::ssize(bitmap.pixels) / 8) << name;
        EXPECT_TRUE(savePng(bitmap, Resources::programFolder() / "shots" / ("match-" + name + ".png")));
    }

    void shot(const std::string& name) { save(picture(), name); }

    /// Goes on to the next match when this one ends without it.
    void await(const std::function<bool()>& condition) {
        constexpr int kMostMatches = 10;
        while (!rig.playUntil(condition)) {
            // The seed is a member and keeps its value between calls, so the limit holds for the
            // whole test: seeds 1 to 9 are played. The assertion leaves only this helper, and the
            // calling test runs on.
            ASSERT_LT(++seed, kMostMatches);
            rig.kickOff(seed);
        }
    }

    void await(ePlayState state) {
        await([&] { return rig.state().m_eCurPlayMode == state; });
    }

    // The search is repeated after the wait instead of keeping an iterator, because the wait may
    // have kicked off another match. If the moment never came, the first model is returned, so the
    // caller still gets a valid reference after the failure is recorded.
    OzmLivePlayer& awaitPlayer(const std::function<bool(const sPlayerData&)>& condition) {
        const auto find = [&] {
            return std::ranges::find_if(rig.models, condition, [](auto& model) { return model->m_pData; });
        };
        await([&] { return find() != rig.models.end(); });
        return **(find() == rig.models.end() ? rig.models.begin() : find());
    }

    bool isAlone(const sPlayerData& player) const {
        // The player himself is among the models at distance 0, so a count of 1 means nobody else
        // is within 2.5.
        return std::ranges::count_if(rig.models, [&](const auto& other) {
                   return glm::distance(toVec3(other->m_pData.kPos), toVec3(player.kPos)) < 2.5f;
               }) == 1;
    }

    /// Twelve frames of one player from his side, `gap` frames apart.
    void strip(OzmLivePlayer& player, int gap, const std::string& name) {
        constexpr int kColumns = 6;
        constexpr PixelSize kCell{kFrame.width / kColumns, kFrame.height / 2};
        // Mounted on the player's own object, so the camera moves and turns with him. Its priority
        // is meant to put it ahead of the broadcast cameras.
        SceneObject& mount = player.object().addChild("Side");
        mount.position = {9, 1.3f, 0.2f};
        mount.rotation = {2, -90, 0};
        auto& camera = mount.add<three::Camera>();
        camera.priority = 9;
        camera.fieldOfView = 42;
        rig.state().m_hudRoot->setActive(false);
        rig.director->mMinimap->SetVisible(false);

        // Starts as a full picture to have the right size. Six cells of 213 pixels cover 1278
        // columns, so the last two keep what this picture had.
        Bitmap sheet = picture();
        for (int cell = 0; cell < 2 * kColumns; ++cell) {
            const Bitmap frame = picture();
            for (int y = 0; y < kCell.height; ++y) {
                // Cuts the cell from the middle of the frame, starting at column 533 and row 180.
                // Cell 7 goes to the second row and second column of the sheet, at x 213 and y
                // 360.
                const int from = (kCell.height / 2 + y) * kFrame.width + (kFrame.width - kCell.width) / 2;
                const int to =
                    (cell / kColumns * kCell.height + y) * kFrame.width + cell % kColumns * kCell.width;
                std::copy_n(&frame.pixels[from], kCell.width, &sheet.pixels[to]);
            }
            for (int step = 0; step < gap; ++step) rig.stage.step();
        }
        // The extra camera goes before the next use of the stage, so later pictures are taken by
        // the broadcast's own cameras again.
        mount.destroyNow();
        save(sheet, name);
    }

    // Declared before the rig, so it is listening while the rig is built and until after it is
    // destroyed. Any line logged as an error fails the test.
    LogCapture log{
        [](LogLevel level, const std::string& line) { EXPECT_NE(level, LogLevel::Error) << line; }};
    Photographer photographer;
    // Must stay above the rig, which is initialised from it.
    int seed = 1;
    BroadcastRig rig{seed};
};

TEST_F(BroadcastPictures, KickOffAndEachCamera) {
    rig.play(2.2f);
    shot("kick-off");
    await([&] { return rig.state().m_Ball->GetPosition().x < -30 && rig.state().m_State.iBallPlayer != 0; });
    shot("camera-dynamic");
    for (const auto& [mode, name] :
         {std::pair{eLiveCamMode::Static1, "camera-static"}, {eLiveCamMode::Top, "camera-top"}}) {
        rig.state().SetCurCamera(mode);
        rig.play(1.5f);
        shot(name);
    }
}

TEST_F(BroadcastPictures, SetPiecesAndASave) {
    await(ePlayState::GoalKick);
    rig.play(1.8f);
    shot("goal-kick");
    await(ePlayState::Corners);
    // The corner has to be taken first; only then does the wait for the ball to come within 9 of
    // the centre line describe the cross.
    await(ePlayState::PlayIng);
    await([&] { return std::abs(rig.state().m_Ball->GetPosition().z) < 9; });
    shot("corner");
    awaitPlayer([&](const sPlayerData& keeper) {
        return keeper.eAnimState == eAnimStateType::GK_CATCH_MOVE && rig.state().m_Ball->holder();
    });
    rig.state().m_hudRoot->setActive(false);
    shot("save");
}

TEST_F(BroadcastPictures, AGoalItsCloseUpAndTheEnd) {
    await([&] {
        return rig.state().m_eCurPlayMode == ePlayState::Goal && rig.state().m_State.iCelemonyType == 0;
    });
    rig.play(0.3f);
    shot("goal");
    await(ePlayState::Celemony);
    rig.play(0.8f);
    shot("close-up");
    await(ePlayState::GameOver);
    rig.play(4);
    shot("full-time");
}

TEST_F(BroadcastPictures, StripsOfARunAndAShot) {
    await(ePlayState::PlayIng);
    strip(awaitPlayer([](const sPlayerData& data) { return std::hypot(data.kVal[0], data.kVal[2]) > 7; }), 2,
          "run");
    // Being alone keeps other players from covering him in the strip. The kick's kind is stored as
    // a float, hence the cast of the enum before comparing.
    strip(awaitPlayer([&](const sPlayerData& data) {
              return isAlone(data) && data.eAnimState == eAnimStateType::KICK && data.iAnimParamEx < -180 &&
                     data.fAnimStateParam1 == static_cast<float>(eAnimKick::INSTEPKICK01);
          }),
          2, "shot");
}

}  // namespace
}  // namespace ozm
