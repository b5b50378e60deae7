#pragma once

namespace ozm {

class OzmCtrlCard;

/// Who has opened the detail view.
enum class eDetailPopupType { Player, Squad, LiveSquad };

/// The squad screen's view of the popup in the slot eCtrl::PopupDetail, which a higher folder fills. The
/// popup closes on the message "OnClickExit".
class CardDetailView {
public:
    virtual ~CardDetailView() = default;

    virtual void SetDetailData(OzmCtrlCard& card, eDetailPopupType type) = 0;
};

}  // namespace ozm
