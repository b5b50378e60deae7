#pragma once

#include <optional>

#include "foundation/rules/Enums.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The two knock-out tournaments. The club only enters; the server plays the rounds.
class OzmPanelMatchTournament : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchTournament;
    OzmPanelMatchTournament();

    void OnUpdatePanel() override;

    void OnSetInfo(const CTournamentInfoList& list);
    void OnSuccessJoin();

private:
    void OnClickJoin(eOzmTournamentType type);
    void OnClickVS(eOzmTournamentType type);
    void OnClickReward();
    /// The answer to the question whether to enter.
    void OnPopupOK();

    void showTournament(eOzmTournamentType type, const CTournamentInfo& info);

    std::vector<Handle<SceneObject>> m_cards = parts("tournament");
    std::optional<eOzmTournamentType> m_myJoin;
    /// The club's rank there, or the round that it has reached.
    int m_myRank = 0;
    eOzmTournamentType selectedIndex{};
};

}  // namespace ozm
