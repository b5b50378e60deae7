/*
 * Builds the requests that act on player cards, the squad, training camps, equipment, exchanges
 * and the collection. Each method packs its arguments into Fields and passes them to MakeMessage
 * at once. IDs, slots and ranges are not checked on the way, so the caller must bring valid ones.
 * Lists of IDs are spread by appendNumbered over keys numbered from 0, with a count field ahead of
 * them.
 */
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

/// In the order of eOzmRolePos.
constexpr const char* kRoleKeys[] = {"CaptainID",         "TargeterID",         "PlayMakerID",
                                     "ThrowerLeftID",     "ThrowerRightID",     "FreeKickerLeftID",
                                     "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};

}  // namespace

using enum eOzmMessage;

// Entry i of playerIDs and entry i of formations belong together, so both lists must be in the
// same order: entry 3 goes out as PlayerID3 and PlayerFormation3. The spans have fixed lengths, so
// an array of another size does not compile.
void OzmWebServer::RequestSaveSquad(std::span<const int, 18> playerIDs, std::span<const int, 18> formations,
                                    int attackInstruction, int defenseInstruction,
                                    std::span<const int, 9> roleHolders) {
    // The length is part of the span's type, so this is 18. The cast is needed because braces
    // refuse to narrow an unsigned size to int.
    Fields fields{{"SquadCount", static_cast<int>(playerIDs.size())}};
    appendNumbered(fields, "PlayerID", playerIDs);
    appendNumbered(fields, "PlayerFormation", formations);
    // The server knows these two keys by this spelling.
    fields.emplace_back("TeamInstuctionAttack", attackInstruction);
    fields.emplace_back("TeamInstuctionDefense", defenseInstruction);
    // The index ties roleHolders to kRoleKeys: entry 0 goes out as CaptainID and entry 8 as
    // CornerKickerRightID. Both have nine entries and must grow together, since the loop runs to
    // the length of the span and would otherwise read past the keys.
    for (std::size_t role = 0; role < roleHolders.size(); ++role) {
        fields.emplace_back(kRoleKeys[role], roleHolders[role]);
    }
    MakeMessage(SaveSquad, fields);
}

void OzmWebServer::RequestRegisterCaptain(int playerID) {
    MakeMessage(RegisterCaptain, {{"PlayerID", playerID}});
}

// Materials 71 and 85 give AddupCount 2, AddupPlayerID0 71 and AddupPlayerID1 85. An empty list
// gives a count of 0 and no numbered keys.
void OzmWebServer::RequestAddup(int targetPlayerID, std::span<const int> materialIDs) {
    Fields fields{{"TargetPlayerID", targetPlayerID}, {"AddupCount", static_cast<int>(materialIDs.size())}};
    appendNumbered(fields, "AddupPlayerID", materialIDs);
    MakeMessage(Addup, fields);
}

// These keys count from 1, unlike those of appendNumbered, so that helper cannot build them.
void OzmWebServer::RequestCombine(int playerID1, int playerID2) {
    MakeMessage(Combine, {{"PlayerID1", playerID1}, {"PlayerID2", playerID2}});
}

void OzmWebServer::RequestEnhance(int targetPlayerID, int materialID) {
    MakeMessage(Enhance, {{"TargetPlayerID", targetPlayerID}, {"EnhancePlayerID", materialID}});
}

// Laid out like RequestAddup, under its own key names. The numbers are copied into the fields, so
// sourceIDs need only last for the call.
void OzmWebServer::RequestExpTransfer(int targetPlayerID, std::span<const int> sourceIDs) {
    Fields fields{{"TargetPlayerID", targetPlayerID},
                  {"ExpTransferCount", static_cast<int>(sourceIDs.size())}};
    appendNumbered(fields, "ExpTransferPlayerID", sourceIDs);
    MakeMessage(ExpTransfer, fields);
}

void OzmWebServer::RequestHeroUpgrade(int playerID) {
    MakeMessage(HeroUpgrade, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestDecomposition(int playerID) {
    MakeMessage(Decomposition, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestEvolution(int playerID) {
    MakeMessage(Evolution, {{"PlayerID", playerID}});
}

// The key of the new name is spelled like the message, but it is plain text that the compiler does
// not check against the enumeration.
void OzmWebServer::RequestChangePlayerName(int playerID, std::string_view name) {
    MakeMessage(ChangePlayerName, {{"PlayerID", playerID}, {"ChangePlayerName", name}});
}

// Field has no constructor for bool, so lock is promoted to int and goes out as 1 or 0.
void OzmWebServer::RequestLockPlayerCard(int playerID, bool lock) {
    MakeMessage(LockPlayerCard, {{"PlayerID", playerID}, {"Locking", lock}});
}

void OzmWebServer::RequestChangePrivateTactics(int playerID, std::string_view tactics) {
    MakeMessage(ChangePrivateTactics, {{"PlayerID", playerID}, {"PrivateTactics", tactics}});
}

void OzmWebServer::RequestSellPlayerCard(int playerID) {
    MakeMessage(SellPlayerCard, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestSellPlayerCardGrade(int gradeType) {
    MakeMessage(SellPlayerCardGrade, {{"GradeType", gradeType}});
}

void OzmWebServer::RequestTrainingCamp(int playerID, int camp, int slot) {
    MakeMessage(TrainingCamp, {{"PlayerID", playerID}, {"TrainingCamp", camp}, {"TrainingCampSlot", slot}});
}

// Camp and slot are not sent again: completing, completing early and cancelling carry the player's
// ID alone.
void OzmWebServer::RequestTrainingCampComplete(int playerID) {
    MakeMessage(TrainingCampComplete, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestTrainingCampEarlyComplete(int playerID) {
    MakeMessage(TrainingCampEarlyComplete, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestTrainingCampCancel(int playerID) {
    MakeMessage(TrainingCampCancel, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestTrainingCampList() {
    MakeMessage(TrainingCampList);
}

void OzmWebServer::RequestChangePlayerSkill(int playerID, int slot) {
    MakeMessage(ChangePlayerSkill, {{"PlayerID", playerID}, {"ChangeSkillSlot", slot}});
}

// RequestSocketEnhance and RequestSocketRemove send the same three keys, so only the message tells
// the actions apart. The type goes out as its enumeration number.
void OzmWebServer::RequestSocketExpansion(int playerID, eOzmSocketType type, int index) {
    MakeMessage(SocketExpansion, {{"PlayerID", playerID}, {"SocketType", type}, {"SocketIndex", index}});
}

void OzmWebServer::RequestSocketEnhance(int playerID, eOzmSocketType type, int index) {
    MakeMessage(SocketEnhance, {{"PlayerID", playerID}, {"SocketType", type}, {"SocketIndex", index}});
}

void OzmWebServer::RequestSocketRemove(int playerID, eOzmSocketType type, int index) {
    MakeMessage(SocketRemove, {{"PlayerID", playerID}, {"SocketType", type}, {"SocketIndex", index}});
}

void OzmWebServer::RequestCabinetList() {
    MakeMessage(CabinetList);
}

// The equipment's ID travels as CabinetID. Detaching sends no such ID, just the player and the
// slot.
void OzmWebServer::RequestWearEquipment(int playerID, int equipmentID, int slot) {
    MakeMessage(WearEquipment, {{"PlayerID", playerID}, {"CabinetID", equipmentID}, {"CabinetSlot", slot}});
}

void OzmWebServer::RequestDetachEquipment(int playerID, int slot) {
    MakeMessage(DetachEquipment, {{"PlayerID", playerID}, {"CabinetSlot", slot}});
}

void OzmWebServer::RequestUpgradeEquipment(int equipmentID, bool useAid) {
    MakeMessage(UpgradeEquipment, {{"UpgradeCabinetID", equipmentID}, {"UseEquipUpgrade", useAid}});
}

// Names the equipment by player and slot, where RequestUpgradeEquipment uses its own ID. The slot
// goes under UpgradeEquipmentWearType here, not under CabinetSlot.
void OzmWebServer::RequestPlayerUpgradeEquipment(int playerID, int slot, bool useAid) {
    MakeMessage(PlayerUpgradeEquipment,
                {{"PlayerID", playerID}, {"UpgradeEquipmentWearType", slot}, {"UseEquipUpgrade", useAid}});
}

void OzmWebServer::RequestCombineEquipment(int equipmentID1, int equipmentID2) {
    MakeMessage(CombineEquipment, {{"CabinetID1", equipmentID1}, {"CabinetID2", equipmentID2}});
}

void OzmWebServer::RequestSellEquipment(int equipmentID) {
    MakeMessage(SellEquipment, {{"SellCabinetID", equipmentID}});
}

// Uses the same GradeType key as RequestSellPlayerCardGrade, so the message alone separates the
// two.
void OzmWebServer::RequestSellEquipmentGrade(int gradeType) {
    MakeMessage(SellEquipmentGrade, {{"GradeType", gradeType}});
}

void OzmWebServer::RequestExchangeInfo() {
    MakeMessage(ExchangeInfo);
}

void OzmWebServer::RequestExchange(int playerID) {
    MakeMessage(Exchange, {{"PlayerID", playerID}});
}

void OzmWebServer::RequestExchangeConfirmation() {
    MakeMessage(ExchangeConfirmation);
}

void OzmWebServer::RequestExchangePlayerShuffle(int baseLicense) {
    MakeMessage(ExchangePlayerShuffle, {{"BaseLicense", baseLicense}});
}

// The flag's key is Lock, while RequestLockPlayerCard uses Locking; the two are not
// interchangeable.
void OzmWebServer::RequestExchangeShuffleLock(int index, bool lock) {
    MakeMessage(ExchangeShuffleLock, {{"Index", index}, {"Lock", lock}});
}

void OzmWebServer::RequestCollectionInfo(int position) {
    MakeMessage(CollectionInfo, {{"PlayerPosition", position}});
}

void OzmWebServer::RequestCollectionPlayerList(int baseID) {
    MakeMessage(CollectionPlayerList, {{"PlayerLicenseBaseID", baseID}});
}

// Both parameters are plain ints, so the compiler accepts them in either order: the card's own ID
// first, then the licence base ID.
void OzmWebServer::RequestCollectionPlayerRegister(int playerID, int baseID) {
    MakeMessage(CollectionPlayerRegister, {{"PlayerID", playerID}, {"PlayerLicenseBaseID", baseID}});
}

}  // namespace ozm
