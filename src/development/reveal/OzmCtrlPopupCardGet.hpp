/*
 * Declares the card reveal, which adds an opening and chat announcements to the steps it takes
 * from Reveal.
 */
#pragma once

#include "development/growth/eGrowthMode.hpp"
#include "development/reveal/Reveal.hpp"
#include "server/records/ClubRecords.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class OzmCtrlCard;

/// Reveals new or enhanced cards, and announces each in the chat.
class OzmCtrlPopupCardGet : public Reveal {
public:
    static constexpr eCtrl kId = eCtrl::PopupCardGet;

    OzmCtrlPopupCardGet();

    // Without a mode the card counts as new; Enhance selects the other announcement.
    void SetPopup(const CPlayer& card, bool IsSkipEnable, eGrowthMode mode = eGrowthMode::Base);
    void SetPopup(const CPlayerList& cards);

private:
    Routine BeginEffectScene() override;
    void onDismissed() override;
    Routine playOpening();
    void endOpening();
    void announceEnhanced() const;
    void announceNew() const;
    std::string gradeName() const;

    Handle<OzmCtrlCard> m_detailPlayer;
    Handle<SceneObject> m_sprCardBack1 = part("sprCardBack1");
    Handle<SceneObject> m_sprCardBack2 = part("sprCardBack2");
    Handle<Label> m_lblTitle = part("lblHeadline");
    Handle<OzmEffectUI> effectStart = part("effectStart");
    // The batch being revealed, indexed by currentIndex. It must stay unchanged until the last
    // card is dismissed.
    CPlayerList m_plyerlist;
    eGrowthMode m_eMode = eGrowthMode::Base;
};

}  // namespace ozm
