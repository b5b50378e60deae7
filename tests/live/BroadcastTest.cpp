/*
 * Plays seeded matches and compares what the broadcast shows and sounds with the state that the
 * engine reports. Most tests step a BroadcastRig, either for a fixed time or through watchMatches,
 * which runs a check on the frames of several matches. Such checks usually also record what they
 * met, so that a test cannot pass because the situation never came up. The last tests need no
 * match and drive a kick table, a banner and a path flier by themselves.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "live/BroadcastRig.hpp"
#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/cameras/OzmLiveCamera.hpp"
#include "live/broadcast/figure/Figure.hpp"
#include "live/broadcast/figure/Rig.hpp"
#include "live/broadcast/players/OzmLiveAnimCtrl.hpp"
#include "live/broadcast/players/OzmLiveAnimation.hpp"
#include "live/broadcast/stadium/BannerControl.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

using testing::Contains;
using testing::Not;

// GoogleTest constructs the fixture anew for each test, so each starts with a fresh stage and a
// match of seed 1 that is one frame old.
class BroadcastTest : public testing::Test, public BroadcastRig {
protected:
    BroadcastTest() : BroadcastRig(1) {}

    std::vector<std::string> sounds() { return stage.scene().service<Audio>().playing(); }
    OzmLiveCamera& camera() { return state().GetCurCamera(); }
    three::Camera* shownCamera() { return state().object().get<three::World>()->camera(); }
    // The named object must exist in the tree, shown or hidden, since the result of find is used
    // directly.
    bool isShown(const char* name) { return state().object().find(name)->isActive(); }

    /// Plays a few whole matches, and calls `check` after every frame. The seeds are ones whose matches show
    /// every state that the checks look for; they change when the engine's play changes its luck.
    void watchMatches(const std::function<void()>& check) {
        // Stops at the first seed with a failure, so one broken rule does not repeat its message
        // through the remaining matches.
        for (int seed = 7; seed <= 9 && !HasFailure(); ++seed) {
            kickOff(seed);
            // Returning HasFailure as the condition makes playUntil run to the end of the match
            // unless a check fails. The check also runs on the frame that kickOff leaves behind.
            playUntil([&] {
                check();
                return HasFailure();
            });
        }
    }
};

TEST_F(BroadcastTest, EachWhistleAndCheerSoundsWhenItsStateBegins) {
    EXPECT_THAT(sounds(), testing::UnorderedElementsAre("match/crowd", "match/whistle-long"));
    EXPECT_FLOAT_EQ(director->GetAudioSource(eOzmLiveAudioSource::WhistleLong).volume(), 1);
    play(16.5f);
    EXPECT_THAT(sounds(), Contains("match/chant"));

    std::set<std::string> heard;
    watchMatches([&] {
        const auto expectAt = [&](ePlayState begun, const std::string& sound) {
            // Frames on which the state does not begin are passed over, so the sound is demanded
            // only at the beginning and not for as long as the state lasts.
            if (!state().IsValidCurPlayMode(begun, false)) return;
            EXPECT_THAT(sounds(), Contains(sound));
            heard.insert(sound);
        };
        expectAt(ePlayState::Whistle, "match/whistle-short");
        expectAt(ePlayState::HalfTimeScene, "match/whistle-two");
        // Indices 0 to 17 belong to the home squad, so a goal by player 9 must be cheered and one
        // by player 27 jeered.
        expectAt(ePlayState::Goal, state().m_State.mainPlayerIndex < 18 ? "match/goal" : "match/jeer");
    });
    // Proves that the checks above were really reached. The jeer is checked when it comes but not
    // demanded, so these matches need no away goal.
    EXPECT_THAT(heard, testing::IsSupersetOf({"match/whistle-short", "match/whistle-two", "match/goal"}));

    director->m_bEnableMatch = false;
    // A single frame after the match is switched off must be enough to silence the crowd.
    stage.step();
    EXPECT_THAT(sounds(), Not(Contains("match/crowd")));
}

TEST_F(BroadcastTest, TheDirectorCutsToFlightsAndCloseUpsAndKeepsTheBallInThePicture) {
    int framesInPlay = 0;
    int framesWithoutBall = 0;
    bool sawCloseUp = false;
    watchMatches([&] {
        // On the frame of a change the picture may still be that of the old state. The check steps
        // the stage a little further instead of judging it, and the next call looks again.
        if (state().m_eCurPlayMode != state().m_eLastPlayMode) return play(0.05f);
        // The assertion leaves only this lambda. The failure it records is what makes watchMatches
        // stop.
        ASSERT_EQ(camera().m_curCamera, shownCamera());
        const auto flight = camera().m_tweenCam->selected();
        const Vec3 ball = state().m_Ball->GetPosition();
        if (state().m_eCurPlayMode == ePlayState::BeforeKickOff) {
            EXPECT_EQ(flight, eTweenCameraworks::Intro);
        } else if (state().m_eCurPlayMode == ePlayState::GoalKick) {
            // The side is read from the ball: a goal kick at positive x belongs to the home
            // flight, one at negative x to the away flight.
            EXPECT_EQ(flight,
                      ball.x > 0 ? eTweenCameraworks::Home_GoalKick : eTweenCameraworks::Away_GoalKick);
        } else if (state().m_eCurPlayMode == ePlayState::Celemony) {
            // A close-up is recognised by its place in the tree: the camera being shown hangs
            // somewhere below the scorer's model.
            const bool onScorer =
                state().modelOf(state().m_State.mainPlayerIndex)->object().contains(shownCamera()->object());
            EXPECT_EQ(onScorer, state().m_State.iCelemonyType == 0);
            sawCloseUp |= onScorer;
        } else if (state().m_eCurPlayMode == ePlayState::PlayIng) {
            EXPECT_FALSE(flight);
            ++framesInPlay;
            // The viewport runs from 0 to 1 both ways, so a ball at 1.1 across is out of the
            // picture. The bool adds 1 for such a frame.
            framesWithoutBall += !Rect{{0, 0}, {1, 1}}.contains(shownCamera()->viewportPoint(ball));
        }
    });
    EXPECT_TRUE(sawCloseUp);
    // The division is of integers, so 2000 frames in play allow at most 19 without the ball. Fewer
    // than 100 frames in play would fail even with none missed.
    EXPECT_LT(framesWithoutBall, framesInPlay / 100);
    play(0.1f);
    EXPECT_EQ(camera().m_tweenCam->selected(), eTweenCameraworks::Around);
}

TEST_F(BroadcastTest, TheTopCameraShowsTheFlatStadiumAndMarkers) {
    state().SetCurCamera(eLiveCamMode::Top);
    play(0.1f);
    EXPECT_TRUE(shownCamera()->orthographic) << "the intro flight has ended";
    EXPECT_TRUE(isShown("Stadium2D") && isShown("Home4/Model_2D") && isShown("Ball/Model_2D"));
    EXPECT_FALSE(isShown("Stadium3D") || isShown("Home4/Model_3D"));
    // The chosen camera is also written to the options, outside the scene.
    EXPECT_EQ(OzmDataManager::inst().options.m_curCameraType, eLiveCamMode::Top);

    state().SetCurCamera(eLiveCamMode::Static1);
    play(0.1f);
    EXPECT_TRUE(isShown("Stadium3D") && isShown("Home4/Model_3D"));
    EXPECT_FALSE(camera().m_tweenCam->selected()) << "only the following camera flies in";

    // Copied before the window changes, so both widths are measured against the first view and not
    // against each other.
    const float wide = shownCamera()->fieldOfView;
    // A window of 960 by 720 is narrower in shape and needs a view 1.25 times as large, while 1800
    // by 720 keeps the original one.
    for (const auto& [width, factor] : {std::pair{960, 1.25f}, {1800, 1.0f}}) {
        stage.scene().setWindowSize(width, 720);
        stage.step();
        EXPECT_FLOAT_EQ(shownCamera()->fieldOfView, wide * factor);
    }
}

TEST_F(BroadcastTest, StartersFollowTheEngineAndSubstitutesWaitUntilTheyTakeANumber) {
    play(10);
    OzmLivePlayer& starter = *models[5];
    // Indices 11 to 17 of a squad are beyond the eleven starters, so model 12 begins on the bench.
    OzmLivePlayer& substitute = *models[12];
    EXPECT_EQ(starter.object().position, toVec3(starter.m_pData.kPos));
    // Waiting models are parked 100 units below the pitch, and the checks after the swap look at
    // this height.
    EXPECT_EQ(substitute.object().position, Vec3(-34, -100, 40));
    EXPECT_FALSE(substitute.m_bIsPlayed || substitute.GetHUD().GetHUDEnable());

    // The substitution is made by exchanging the numbers that tie a model to the engine's player.
    // The vector keeps its order, so models[5] is afterwards the one waiting as number 12.
    std::swap(starter.m_iIndex, substitute.m_iIndex);
    std::swap(starter.m_iIndexInTeam, substitute.m_iIndexInTeam);
    play(0.1f);
    EXPECT_EQ(state().modelOf(5), &substitute);
    EXPECT_EQ(substitute.object().position.y, 0);
    EXPECT_TRUE(substitute.m_bIsPlayed && substitute.GetHUD().GetHUDEnable());
    EXPECT_EQ(starter.object().position.y, -100);
    EXPECT_FALSE(starter.GetHUD().GetHUDEnable());
}

TEST_F(BroadcastTest, AModelIsDressedFromItsCardAndItsKit) {
    OzmLivePlayer& model = *models[1];
    // Set beforehand so that the zero expected below shows that dressing a model clears its goals.
    model.m_iGoals = 2;
    model.SetCustume({.licenseID = 60123, .height = 195, .weight = 90, .iUniformSet = 802});
    // Licence 60123 takes its looks from costume 123, whereas 8500 further down is used unchanged.
    const sDataPlayerCustume head = OzmDataManager::inst().GetPlayerCustume(123);
    EXPECT_EQ(model.figure().appearance().face,
              faceOf(head.iHairType, head.iHairColorCode, head.iSkinColorCode));
    EXPECT_EQ(model.figure().appearance().kit.shirt->color, kUniformColors[2].color);
    EXPECT_LT(glm::distance(model.figure().object().scale, {1.2f, 1.1f, 1}), 0.001f);
    EXPECT_EQ(model.m_iGoals, 0);

    // The unknown uniform set must leave an empty kit, yet the costume number is still taken over.
    model.SetCustume({.licenseID = 8500, .iUniformSet = 1});
    EXPECT_EQ(model.m_custumeId, 8500);
    EXPECT_EQ(model.figure().appearance().kit, Kit{}) << "an unknown set";
}

TEST_F(BroadcastTest, TheBallIsInSomebodysHandsOnlyWhileHeMayHoldIt) {
    std::set<ePlayState> heldIn;
    int framesHeldInPlay = 0;
    watchMatches([&] {
        const OzmLiveBall& ball = *state().m_Ball;
        // Half-time and frames of changing state are left out. The running count is not reset by
        // them and goes on from its old value.
        if (state().m_bHalfTime || state().m_eCurPlayMode != state().m_eLastPlayMode) return;
        if (ball.holder()) heldIn.insert(state().m_eCurPlayMode);
        // Counts consecutive frames only: one frame without a holder, or outside open play, sets
        // it back to 0. The longest run allowed is 29 frames.
        framesHeldInPlay =
            ball.holder() && state().m_eCurPlayMode == ePlayState::PlayIng ? framesHeldInPlay + 1 : 0;
        EXPECT_LT(framesHeldInPlay, 30);
        // A held ball is drawn in the hands and not exactly where the engine has it, so the limit
        // is loose, but it catches a holder who is nowhere near the ball.
        EXPECT_LT(glm::distance(ball.GetPosition(), toVec3(ball.m_pData.kPos)), 5)
            << "in state " << static_cast<int>(state().m_eCurPlayMode);
    });
    EXPECT_THAT(heldIn, testing::IsSupersetOf({ePlayState::GK_Catch, ePlayState::ThrowIn}));
}

TEST_F(BroadcastTest, AKeeperWhoseCatchMissesTheBallIsNotShownHoldingIt) {
    // A keeper may reach for a ball that another player then heads away: when his hands close, it is far off.
    play(1);
    OzmLivePlayer& keeper = *models[0];
    ASSERT_EQ(keeper.m_ePosition, eOzmPosition::GK);
    OzmLiveBall& ball = *state().m_Ball;
    // The distance is the precondition of the test: with the ball near the keeper, the catch below
    // could rightly succeed.
    ASSERT_GT(glm::distance(keeper.object().position, toVec3(ball.m_pData.kPos)), 30)
        << "the ball on the spot";
    // Sends the catch event by hand, without any catch in the match.
    keeper.object().send("OnEventCatchBallStart");
    EXPECT_EQ(ball.holder(), nullptr);
    // The refused catch must leave the ball following the engine, so it is compared again after a
    // few frames.
    play(0.1f);
    EXPECT_LT(glm::distance(ball.GetPosition(), toVec3(ball.m_pData.kPos)), 1);
}

TEST_F(BroadcastTest, InARealMatchBootsAndHeadsMeetTheBall) {
    namespace rig = figure::rig;
    std::map<eAnimStateType, std::vector<float>> gaps;
    // Holds the action time last seen for each model. Starting at 0 keeps an action that is
    // already past its contact from being counted.
    std::vector<float> clocks(models.size());
    watchMatches([&] {
        for (const OzmLivePlayer* model : models) {
            const figure::Action& action = model->figure().motion.action;
            // The exchange stores the new time whether or not the frame counts. Only a step from
            // negative to zero or above passes, for instance from -0.01 to 0.02, so an action is
            // measured once, on the first frame at or after its contact.
            if (std::exchange(clocks[model->m_iIndex], action.time) >= 0 || action.time < 0) continue;
            const three::Skeleton body = model->figure().skeleton(action.time);
            // A header is measured from a point at the front of the head, carried along with the
            // pose, and other actions from the foot that kicks.
            const Vec3 limb = action.kind == figure::ActionKind::Header
                                  ? body.carry(rig::Head, {0, 1.72f, 0.1f})
                                  : body.position(action.leftFooted ? rig::LeftFoot : rig::RightFoot);
            gaps[model->m_pData.eAnimState].push_back(glm::distance(limb, action.ball));
        }
    });
    for (const eAnimStateType action : {eAnimStateType::KICK, eAnimStateType::HEADING}) {
        const auto met = std::ranges::count_if(gaps[action], [](float gap) { return gap < 0.4f; });
        // Strictly more than half must meet the ball: of five contacts, three. With no contacts 0
        // is not greater than 0, so each kind must also occur.
        EXPECT_GT(met, std::ssize(gaps[action]) / 2) << "some lose the duel, but not most";
    }
}

TEST_F(BroadcastTest, TagsAndDotsFollowTheirPlayersAndMarkTheCarrier) {
    // Index 0 is excluded because the home keeper's tag is checked below with the colour of a
    // player without the ball.
    ASSERT_TRUE(playUntil([&] { return state().m_State.iMin > 2 && state().m_State.iBallPlayer != 0; }));
    OzmLivePlayer& carrier = *state().modelOf(state().m_State.iBallPlayer);
    play(0.04f);
    OzmHUDText& tag = *carrier.GetHUD().tag();
    EXPECT_EQ(tag.m_lblName->color(), OzmColorManager::m_NameColorFocus[carrier.m_iTeam]);
    // Turns the viewport's 0 to 1 into screen units around the centre: 0.75 across and 0.5 up
    // becomes 320 and 0.
    const Vec2 feet =
        (Vec2(shownCamera()->viewportPoint(carrier.object().position)) - 0.5f) * Vec2(1280, 720);
    // The tag belongs above its player: its centre may be 20 units to either side of the feet and
    // 30 to 140 above them.
    EXPECT_TRUE(
        (Rect{feet + Vec2(-20, 30), feet + Vec2(20, 140)}.contains(tag.m_sprBG->screenRect().centre())));

    EXPECT_EQ(models[0]->GetHUD().tag()->m_lblName->color(), kWhite.withAlpha(0.6f));
    EXPECT_FALSE(models[0]->GetHUD().tag()->m_sprBG->isActive() &&
                 models[18]->GetHUD().tag()->m_sprBG->isActive())
        << "both keepers are never in one picture";
    EXPECT_EQ(models[kCaptain]->GetHUD().tag()->m_lblRole->text(), "C");
    EXPECT_FALSE(models[kCaptain + 1]->GetHUD().tag()->m_lblRole->isSwitchedOn());

    OzmLiveMinimap& minimap = *director->mMinimap;
    const SceneObject& dots = *minimap.object().find("_minimapPlayers");
    // Both squads have dots, but only those of the two elevens are switched on.
    EXPECT_EQ(std::ranges::count_if(dots.children(), &SceneObject::isActive), 22);
    // Dots are ordered by player index. The pitch's x and z become the map's x and y, mirrored and
    // three times as large, so x 10 lands at -30.
    EXPECT_EQ(dots.childAt(carrier.m_iIndex).position,
              Vec3(carrier.m_pData.kPos[0], carrier.m_pData.kPos[2], 0) * -3.0f);
    // Hiding and showing again restarts the fade, which must be about half done after a third of a
    // second.
    minimap.SetVisible(false);
    minimap.SetVisible(true);
    play(1 / 3.0f);
    EXPECT_NEAR(Widget::of(minimap.object())->alpha(), 0.5f, 0.05f);
}

/// A seeded match with a corner in it, to crowd the box: not every match has one.
class CornerBroadcastTest : public testing::Test, public BroadcastRig {
protected:
    CornerBroadcastTest() : BroadcastRig(2) {}
};

TEST_F(CornerBroadcastTest, TheTagsOfPlayersCloseTogetherGiveWay) {
    ASSERT_TRUE(playUntil([&] {
        return state().IsValidCurPlayMode(ePlayState::Corners, true) ||
               state().IsValidCurPlayMode(ePlayState::Corners_Short, true) ||
               state().IsValidCurPlayMode(ePlayState::Corners_Long, true);
    }));
    // From the call until the box clears after the kick, in every frame that is drawn.
    constexpr float kWatched = 8;
    bool crowdGaveWay = false;
    // Steps by hand instead of through play, because the overlap has to be checked on each frame.
    for (float time = 0; time < kWatched && !HasFailure(); time += kFrameTime) {
        stage.step();
        std::vector<Rect> readable;
        int givingWay = 0;
        for (OzmLivePlayer* model : models) {
            const OzmHUDText* tag = model->GetHUD().tag();
            if (!tag || !tag->m_sprBG->isActive()) continue;
            const bool faded = Widget::of(tag->object())->alpha() < 0.5f;
            // A tag gives way by fading or by moving up. One that has only moved up still counts
            // as readable and must not overlap another.
            if (faded || tag->m_sprBG->object().position.y > 1) ++givingWay;
            if (!faded) readable.push_back(tag->m_sprBG->screenRect());
        }
        for (std::size_t a = 0; a < readable.size(); ++a) {
            for (std::size_t b = a + 1; b < readable.size(); ++b) {
                const Rect both = readable[a].intersection(readable[b]);
                // An overlap less than 2 units high is tolerated.
                EXPECT_TRUE(both.empty() || both.height() < 2) << a << " and " << b << " overlap at " << time;
            }
        }
        // Both must hold on the same frame: six or more readable tags and at least one giving way.
        // Otherwise a loose group of players would prove nothing.
        crowdGaveWay |= readable.size() >= 6 && givingWay > 0;
    }
    EXPECT_TRUE(crowdGaveWay)
        << "the players in the box stand close together, and the tags that fit stay readable";
}

TEST_F(BroadcastTest, TheDevelopersOverlayHurriesAndWinsAMatch) {
    EXPECT_FALSE(isShown("tools"));
    OzmDataManager::inst().Build_IsDevelopMode = true;
    stage.step();
    const SceneObject& buttons = state().object().find("tools")->childAt(0);
    // The three clicks come within one frame, and together they must give speed 4 and one goal for
    // the second side.
    for (const int button : {0, 1, 3}) Widget::of(buttons.childAt(button))->onClick();
    stage.step();
    EXPECT_EQ(director->m_fGameSpeed, 4);
    EXPECT_EQ(state().m_State.iScore[1], 1);

    // This button is kept for last because it brings the match to its end.
    Widget::of(buttons.childAt(2))->onClick();
    play(10);
    EXPECT_TRUE(state().m_bEndMatch);
}

TEST_F(BroadcastTest, AModelOnClipsRunsByItsPace) {
    OzmLivePlayer& model = *models[9];
    model.m_bUseClips = true;
    // Also false when the match ends before the model has ever run that fast, so the test cannot
    // pass on a player who stands still.
    EXPECT_TRUE(playUntil([&] { return model.figure().motion.velocity.y > 6; }));

    using enum OzmLiveAnimation::eAnimKindMove;
    EXPECT_EQ(OzmLiveAnimation::clipFor(eAnimMoveType::GK_IDLE, 1.1f), WalkFront);
    EXPECT_EQ(OzmLiveAnimation::clipFor(eAnimMoveType::MOVE_DRIBBLE, 5), DribbleNormal);
    EXPECT_EQ(OzmLiveAnimation::clipFor(eAnimMoveType::GK_IDLE_BALL, 2), std::nullopt);
}

TEST(KickType, GoesByTheCodeExceptForAKeepersRestarts) {
    EXPECT_EQ(OzmLiveAnimCtrl::kickType(eAnimKick::INSTEPPASS01, false, ePlayState::PlayIng), 1);
    // The same kick code appears three times with different results: 8 without the flag, and with
    // it 1 at a long goal kick and 1000 after a catch.
    EXPECT_EQ(OzmLiveAnimCtrl::kickType(eAnimKick::INFRONTKICK02, false, ePlayState::GoalKick), 8);
    EXPECT_EQ(OzmLiveAnimCtrl::kickType(eAnimKick::INFRONTKICK02, true, ePlayState::LongGoalKick), 1);
    EXPECT_EQ(OzmLiveAnimCtrl::kickType(eAnimKick::INFRONTKICK02, true, ePlayState::GK_Catch), 1000);
}

void run(Scene& scene, float seconds) {
    for (float time = 0; time < seconds; time += kFrameTime) scene.step();
}

TEST(BannerControl, ScrollsThroughFourPanelsAndJumpsBack) {
    Scene scene;
    SceneObject& board = scene.root().addChild("Board");
    // A reference into the renderer's own material, so the later checks read the offset as it has
    // moved by then.
    const Vec2& offset = board.add<three::MeshRenderer>(nullptr, three::Material{}).material.textureOffset;
    board.add<BannerControl>();
    // The runs add up to 9.5, 11.5, 45.5 and 51.5 seconds. The first ends before the 10 second
    // stay is over, the second 1.5 seconds into the scroll.
    run(scene, 9.5f);
    EXPECT_EQ(offset.y, 0) << "a stay of 0 is 10 s";
    run(scene, 2);
    EXPECT_NEAR(offset.y, 0.14f, 0.02f);
    run(scene, 34);
    // The fourth panel sits at 0.75. The next move goes straight back to 0 instead of on to 1.
    EXPECT_EQ(offset.y, 0.75f);
    run(scene, 6);
    EXPECT_EQ(offset.y, 0);
}

TEST(TweenMultiPath, FliesItsPathsInTurnOrTheClosestOne) {
    Scene scene;
    const auto addFlier = [&](PathFlier::NextPathMethod method) -> SceneObject& {
        auto& flier = scene.root().addChild("Flier").add<TweenMultiPath>();
        // From the origin the first path begins 10 units away and the second only 2, so the two
        // methods choose different ones.
        flier.actorPaths = {{{10, 0, 0}}, {{0, 0, 2}, {0, 0, 10}}};
        flier.actorSpeed = 10;
        flier.nextPathMethod = method;
        return flier.object();
    };
    const SceneObject& inTurn = addFlier(PathFlier::NextPathMethod::StartNextPath);
    const SceneObject& closest = addFlier(PathFlier::NextPathMethod::StartClosestPath);
    run(scene, 0.5f);
    EXPECT_NEAR(inTurn.position.x, 5, 0.3f);
    EXPECT_NEAR(inTurn.rotation.y, 90, 1);
    EXPECT_NEAR(closest.position.z, 5, 0.3f);
    // After 2.7 seconds at speed 10, straight legs of 10 and about 10.2 units are done, and
    // roughly 6.8 units of the second path put z near 8.8.
    run(scene, 2.2f);
    EXPECT_GT(inTurn.position.z, 7);
}

}  // namespace
}  // namespace ozm
