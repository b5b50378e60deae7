#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Counts the seconds while the server looks for an opponent of the world ranking or the challenge.
class OzmPopupFindOpponent : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupFindOpponent;

    /// The request leaves after the first full second. Only the challenge has an area.
    void StartFindGame(eOzmMatchType eType, int iJoinArea);
    /// Any reply ends the search, whatever its result.
    void OnSuccessFindOpponent() { m_bFinding = false; }

private:
    Routine StartGame();
    void requestOpponent() const;

    Handle<Label> m_lblFindCount = part("lblFindCount");
    eOzmMatchType m_eType = eOzmMatchType::WorldRanking;
    int m_iParam = 0;
    bool m_bFinding = true;
};

}  // namespace ozm
