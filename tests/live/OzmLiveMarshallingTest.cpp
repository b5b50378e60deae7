/*
 * Plays a whole match through the engine's interface without any scene, and checks how text is
 * fitted into the engine's fixed fields.
 */
#include <gtest/gtest.h>

#include "live/engine/OzmLiveMarshalling.hpp"

namespace ozm {
namespace {

TEST(OzmLiveMarshalling, PlaysAMatchThroughTheLibraryBesideTheProgram) {
    ASSERT_NE(OzmLiveMarshalling::Interface_CreateFootballGame(), 0);
    sGameState state;
    // The limit of 420 steps keeps the test finite if the match never ends.
    for (int step = 0; step < 420 && !state.bGameOver; ++step) {
        OzmLiveMarshalling::Interface_UpdateFootballGame(1);
        OzmLiveMarshalling::Interface_GetGameStateData(state);
    }
    sPlayerData substitute;
    // Must be read before the game is destroyed. Index 17 is the last of the first squad.
    OzmLiveMarshalling::Interface_GetPRDataFinal(17, substitute);
    OzmLiveMarshalling::Interface_DestroyFootballGame();

    EXPECT_EQ(state.ePlayMode, ePlayState::GameOver);
    EXPECT_EQ(substitute.playerPoint, 6);
}

TEST(OzmLiveMarshalling, CutsNamesToTheirFields) {
    OZM_PLAYER player;
    setEngineText(player.szPlayerName, "Ødegård-Østensjø den yngre");
    // The field has 16 units, so 15 characters and the terminator fit.
    EXPECT_EQ(std::u16string_view(player.szPlayerName.data()), u"Ødegård-Østensj");

    setEngineText(player.szPlayerName, "a😀");
    // The emoji takes two units. Comparing the whole array shows that nothing of the longer name
    // remains behind it.
    EXPECT_EQ(player.szPlayerName, (std::array<char16_t, 16>{u'a', 0xD83D, 0xDE00}));
}

}  // namespace
}  // namespace ozm
