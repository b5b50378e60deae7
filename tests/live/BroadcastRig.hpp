/*
 * Runs a seeded match on the real engine inside a test stage and lets a test step it frame by
 * frame. The constructor builds the scene, the director and the player models once, and kickOff
 * can then start match after match on them. Sides and game go to the engine through static calls,
 * so the sides are handed over before the game is created. From then on a stage step drives the
 * director, which advances the camera, the ball and the engine.
 */
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "foundation/OzmDataManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/device/Stage.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {

/// The broadcast of a seeded match on the real engine, with no club, server or screen around it.
class BroadcastRig {
public:
    /// Steps the match as the live manager does.
    class Director : public Component, public LiveControls {
    public:
        Handle<OzmLiveState> root = object().addChild("LiveRoot").add<OzmLiveState>(*this);

        // Does nothing until kickOff sets m_bEnableMatch. The camera and the ball are updated
        // first and the engine advances last, so its new state is there for the next step.
        void fixedUpdate() override {
            if (!m_bEnableMatch) return;
            root->UpdateCamera();
            root->m_Ball->UpdateBall();
            // At game speed 4 the engine advances by 4.8 fixed steps at once. The factor must be
            // set before the update below, which reads it.
            m_fAnimSpeed = m_fGameSpeed * 1.2f;
            OzmLiveMarshalling::Interface_UpdateFootballGame(kFixedStep * m_fAnimSpeed);
        }
    };

    static constexpr int kCaptain = 3;

    explicit BroadcastRig(int seed) {
        // Reseeding comes before anything is added to the scene, so draws made while it is built
        // already follow the seed.
        stage.scene().random().reseed(seed);
        director = stage.scene().root().addChild("Director").add<Director>();
        director->roleOf = [](int, int id) {
            return id == kCaptain ? eOzmRolePos::Captain : eOzmRolePos::None;
        };
        SceneObject& minimap = Layouts::current().instantiate("live/OzmLiveMinimap", stage.scene().root());
        minimap.position.y = -280;
        director->mMinimap = require<OzmLiveMinimap>(minimap);
        // Models are added in index order, so models[i] starts as the model of index i. Tests rely
        // on this when they pick a keeper or a substitute by number.
        for (int index = 0; index < 2 * starvane::kSquadSize; ++index)
            models.emplace_back(state().addPlayerModel(index));
        kickOff(seed);
    }

    // The body runs before the members are destroyed, so the engine's game ends while the stage
    // and the models still exist.
    ~BroadcastRig() { OzmLiveMarshalling::Interface_DestroyFootballGame(); }

    OzmLiveState& state() const { return *director->root; }

    /// Starts a new match with the same models.
    void kickOff(int seed) {
        // The variable exists only while the sides are handed over and the game is created.
        // Removing it afterwards keeps the seed from reaching a game that something else in the
        // process creates.
        setenv("STARVANE_SEED", std::to_string(seed).c_str(), 1);
        giveSide(0, 90);
        giveSide(1, 75);
        OzmLiveMarshalling::Interface_CreateFootballGame();
        unsetenv("STARVANE_SEED");

        for (OzmLivePlayer* model : models) dress(*model);
        state().setCrowdColors(kUniformColors[2].color, kUniformColors[0].color);
        state().SetCurCamera(eLiveCamMode::Dynamic1);
        state().m_hudRoot->setActive(true);
        director->mMinimap->InitMinimap();
        director->m_bEnableMatch = true;
        stage.step();
    }

    // Rounds up to whole frames: any positive time steps at least once, and zero not at all.
    void play(float seconds) {
        for (float time = 0; time < seconds; time += kFrameTime) stage.step();
    }

    /// False when the match ends first.
    bool playUntil(const std::function<bool()>& condition) {
        while (!condition() && !state().m_bEndMatch) stage.step();
        // The condition is evaluated once more after the loop, so one that has side effects sees
        // the last frame twice.
        return condition();
    }

    bool playUntil(ePlayState wanted) {
        return playUntil([&] { return state().IsValidCurPlayMode(wanted, true); });
    }

    // Declared first and so destroyed last, after the handles below that point into its scene.
    Stage stage;
    Handle<Director> director;
    std::vector<Handle<OzmLivePlayer>> models;

private:
    /// A 4-4-2 with every ability at one level.
    static void giveSide(int team, int level) {
        // The order must agree with dress, which names slot 0 the keeper, 1 to 4 defenders, 5 to 8
        // midfielders and the last two strikers.
        constexpr STRUCT_POSITION kCells[]{{2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}, {0, 2},
                                           {1, 2}, {3, 2}, {4, 2}, {1, 0}, {3, 0}};
        OZM_TACTICS tactics;
        for (int slot = 0; slot < starvane::kStarters; ++slot) {
            // Slots in the row of four defenders get 0. The others cycle through 4 to 7: slot 5
            // gets 5, slot 7 gets 7 and slot 8 gets 4 again.
            const int corner = kCells[slot].byY == 4 ? 0 : 4 + slot % 4;
            tactics.krgPlayer[slot] = {kCells[slot],
                                       kCells[slot],
                                       {3, 3, 2, 5, 2, 2, 3, 4, 5, 2, 3, 3, 1, 2, 1, 3, 2, 1},
                                       {1, 0, corner}};
        }
        OzmLiveMarshalling::Interface_SetClubData(team, {});
        OzmLiveMarshalling::Interface_SetArticlesData(team, tactics);
        OZM_PLAYER player{.iHeight = 180};
        player.aiAbility.fill(level);
        for (int slot = 0; slot < starvane::kSquadSize; ++slot)
            OzmLiveMarshalling::Interface_SetPRData(team, player);
    }

    static void dress(OzmLivePlayer& model) {
        using enum eOzmPosition;
        constexpr int kOutfieldKits[]{802, 901};
        constexpr int kKeeperKits[]{501, 500};
        const int slot = model.m_iIndexInTeam;
        // Spreads the models over different cards: index 0 takes 10001, index 1 takes 10008 and
        // index 5 takes 10036.
        const sDataPlayer card = OzmDataManager::inst().GetPlayer(10001 + model.m_iIndex * 7);
        model.m_iPlayerID = model.m_iIndex;
        // The shirt shows what follows the last space of the name. Without a space, rfind gives
        // npos, which plus 1 wraps to 0, and the whole name is kept.
        model.SetCustume({.szName = card.szName.substr(card.szName.rfind(' ') + 1),
                          .szLevel = std::to_string(slot + 8),
                          .ePos = slot == 0  ? GK
                                  : slot < 5 ? DF
                                  : slot < 9 ? MF
                                             : ST,
                          .licenseID = card.iID,
                          .height = card.iHeight,
                          .weight = card.iWeight,
                          .iUniformSet = (slot == 0 ? kKeeperKits : kOutfieldKits)[model.m_iTeam]});
    }
};

}  // namespace ozm
