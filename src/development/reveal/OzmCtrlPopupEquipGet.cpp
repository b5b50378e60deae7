/*
 * Plays the reveal of one or more pieces of equipment and announces each when its grade effects
 * have ended. Both entry points store the pieces and the source type before begin, since the
 * routine reads them. The source type decides which rule makes a piece worth a boast.
 */
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"

#include "development/Boast.hpp"
#include "development/OzmCtrlFieldItemEquip.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kNotableGrade = 5;
constexpr int kEquipmentGainedMission = 5013;
constexpr float kSecondsBeforeTap = 0.5f;

// Builds the chat line for an ordinary piece. A piece without a position uses a second text that
// has no place for one.
std::string systemLineOf(const EquipmentLook& piece) {
    const std::string kind =
        colored(formatText("[{0}] {1}", piece.typeName(), piece.gradeName()), piece.typeColor());
    const std::string name = formatText("[e4ff00]{0}[-]", localText("item", piece.wearType));
    return piece.hasPosition() ? localText("clientMsg", "equipGet1", kind, piece.positionName(), name)
                               : localText("clientMsg", "equipGet2", kind, name);
}

}  // namespace

OzmCtrlPopupEquipGet::OzmCtrlPopupEquipGet() : m_Equip(part("equipment")) {}

void OzmCtrlPopupEquipGet::SetPopup(const CCabinet& piece, bool bSkipEnable) {
    m_cabinetlist = CCabinetList({piece});
    // Clears the source left by an earlier combination, which would otherwise still decide the
    // announcement.
    m_srcItemType = kNoSource;
    begin(1, bSkipEnable);
}

void OzmCtrlPopupEquipGet::SetPopupByCombine(const CCabinetList& pieces, int srcItemType) {
    m_cabinetlist = pieces;
    m_srcItemType = srcItemType;
    begin(pieces.size(), false);
}

Routine OzmCtrlPopupEquipGet::BeginEffectScene() {
    const EquipmentLook piece = EquipmentLook::of(m_cabinetlist[currentIndex()]);
    m_Equip->SetData(piece);
    co_await climbTo(piece.grade);

    const OzmClubManager& club = OzmClubManager::inst();
    showHolding("getEquip", club.GetClubCabinetCount(), club.GetClubCabinetMaxCount());
    announce(piece);
    OzmWebServer::inst().RequestMissionTutorialClear(kEquipmentGainedMission);
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement18);
    co_await inviteTap(kSecondsBeforeTap);
}

void OzmCtrlPopupEquipGet::announce(const EquipmentLook& piece) const {
    // A combined piece is notable only if its type beats the source: from source type 2, type 3 is
    // boasted about and type 2 is not, whatever its grade. Without a source, the grade must be 5
    // or more.
    const bool isNotable =
        m_srcItemType == kNoSource ? piece.grade >= kNotableGrade : m_srcItemType < piece.type;
    if (isNotable) {
        boast("type3", formatText("{0},{1},{2},{3}", piece.type, piece.grade, piece.posType, piece.wearType));
    } else {
        OzmCtrlManager::AddSystemChatList(systemLineOf(piece));
    }
}

}  // namespace ozm
