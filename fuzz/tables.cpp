// The game-data tables. The input names a table on its first line and holds that table's text after it;
// the tables are loaded as at start-up, and then looked up as the game looks them up.

#include <array>

#include "Sandbox.hpp"
#include "foundation/rules/Constants.hpp"

namespace ozm::fuzz {
namespace {

// The names that an input may carry on its first line. The entry point checks the name against
// this list, writes the rest of the input as that table's file into an emptied folder, loads the
// tables and hands them to lookUp. A table missing from the list is never reached, since its
// inputs are turned away before anything is written.
constexpr std::array kTables = {"AMatch_Coach",
                                "Arcade",
                                "ArcadeMission",
                                "AssociationBuildingBuffFund",
                                "AssociationBuildingLevel",
                                "AssociationLevel",
                                "Cabinet",
                                "ChatFilter",
                                "ClubLevel",
                                "Emblem",
                                "Infinity",
                                "Item",
                                "Mission",
                                "NationCode",
                                "PackageItem",
                                "Player",
                                "PlayerCostume",
                                "PlayerLevel",
                                "PlayerSkill",
                                "Reward_Daily",
                                "Reward_Event",
                                "Reward_Event_Bingo",
                                "Reward_Infinity",
                                "Reward_LumenLeague",
                                "Reward_Tournament",
                                "Reward_VIP",
                                "Reward_WorldRanking",
                                "ShopItem",
                                "Social",
                                "StarterDeck",
                                "Training",
                                "UniformParts",
                                "UniformSet"};

/// Asks for every row that a table has, and for a few that it lacks.
void lookUp(const GameTables& t) {
    // The same few keys go to each lookup, whatever ids the table holds, so a lookup must cope
    // with a negative key, zero and a key without a row. The results are dropped: only a crash or
    // a sanitizer report counts.
    for (int key : {-1, 0, 1, 2, 100, 10000}) {
        t.GetPlayer(key);
        t.GetPlayerLevel(key, 0);
        t.GetPlayerLevel(key, 1);
        t.GetStarterSet(key);
        t.GetStarterAceCard(key);
        t.GetShopVIPPoint(key);
        t.GetChallengeGroupReward(key);
        t.GetEmblemData(key, key);
    }
    t.GetPlayerCount();
    t.GetShopList();
    t.GetShopVIPList();
    t.GetDailyList();
    for (const sDataNationCode& nation : t.m_mapNationCode) t.GetNationCode(nation.szCode);
    t.GetNationCode("");
    // The loop above pairs equal numbers only, such as 2 and 2; this one asks for the pairs that
    // the rows really have.
    for (const sDataEmblem& emblem : t.m_mapEmblem) t.GetEmblemData(emblem.iType, emblem.iIndex);
    // Players whose positive ids differ by a multiple of iGradeRemainder ask for the same costume.
    for (const sDataPlayer& player : t.m_mapPlayer)
        t.GetPlayerCustume(player.iID % ozm::OzmGlobal::iGradeRemainder);
}

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm::fuzz;
    static Sandbox sandbox;
    const std::optional<Named> input = Named::of(textOf(data, size));
    // With -1, libFuzzer leaves the input out of its corpus; 0 lets it in.
    if (!input || std::ranges::find(kTables, input->name) == kTables.end()) return -1;

    // The sandbox outlives the call, so a file left by the previous input would make a failure
    // hard to repeat from its own input.
    sandbox.clear();
    // A first line of "Emblem" gives Emblem.txt.
    sandbox.write(input->name + ".txt", input->rest);
    lookUp(sandbox.tables());
    return 0;
}
