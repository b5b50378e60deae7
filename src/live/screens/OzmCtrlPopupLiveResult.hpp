#pragma once

#include "foundation/files/SavedMatch.hpp"
#include "server/records/ClubRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class ResultExpPage;
class ResultScorePage;

/// Closes a match: reports its result in a chain of four requests, and shows the score and the experience.
/// The result stays in a file until the server has all of it, so that Home can send it again.
class OzmCtrlPopupLiveResult : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupLiveResult;

    enum class Opening { FinalWhistle, Resend };

    OzmCtrlPopupLiveResult();

    /// A resend reads the stored result, and does nothing when there is none.
    void SetPopup(Opening type);

    void OnSetMatchResult(int nParam);
    void OnSetMatchClubExp(const CClubInfo& newClubInfo, const CMatchExp& cMatchExp);
    void OnSetMatchPlayerExp(const CPlayerList& newPlayerList, const CMatchExp& cMatchExp);
    void OnSetMatchRewardList() { m_chain.bSuccessRewardListResult = true; }
    /// A step was refused, or the server failed at it.
    void onChainBroken(bool refused);

    void OnClickPrev() { showPage(Page::Score); }
    void OnClickNext();
    void OnClickScorer();
    void OnClickConfirm();

private:
    enum class Page { Score, Experience };

    /// How far the report has come, and what its replies have brought.
    struct Chain {
        bool isComplete() const {
            return bSuccessClubExpResult && bSuccessPlayerExpResult && bSuccessRewardListResult;
        }

        bool bSuccessMatchResult = false;
        bool bSuccessClubExpResult = false;
        bool bSuccessPlayerExpResult = false;
        bool bSuccessRewardListResult = false;
        bool isBroken = false;
        bool isMerged = false;
        int nMatchResultTime = 0;
        CClubInfo m_newClubInfo;
        CPlayerList m_newPlayerList;
        CMatchExp m_cMatchExp;
    };

    int homeScore() const;
    int awayScore() const;
    bool isWin() const { return homeScore() > awayScore(); }

    void showPage(Page page);
    void fillExpPage();
    void mergeIntoClub();
    Routine SendResult();
    Routine BeginAutoProcess();
    Routine leave();

    Handle<ResultScorePage> m_scorePage;
    Handle<ResultExpPage> m_expPage;
    Handle<SceneObject> m_btnPrev = part("btnPrev");
    Handle<SceneObject> m_btnNext = part("btnNext");
    Handle<SceneObject> m_btnConfirm = part("btnConfirm");
    Handle<SceneObject> m_btnScorer = part("btnScorer");
    Handle<SceneObject> m_noteUnsent = part("noteUnsent");
    Handle<SceneObject> m_noteRefused = part("noteRefused");

    Opening m_opening = Opening::FinalWhistle;
    /// The club whose result this is, and whose file keeps it.
    int m_clubId = 0;
    sSavedMatch m_match;
    Chain m_chain;
};

}  // namespace ozm
