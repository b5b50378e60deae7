/*
 * Fills in the feeding mode for grades: FeedingView calls the private overrides as cards come and
 * go, and OnSuccessAddup() takes in the target as the server returns it.
 */
#pragma once

#include "development/growth/FeedingView.hpp"

namespace ozm {

/// The grade-up: reserves and jokers give the target grade experience.
class OzmCtrlPopupAddup : public FeedingView {
public:
    bool accepts(const OzmCtrlCard& card) const override;
    void OnSuccessAddup(const CPlayer& card);

private:
    Worth worthOf(const OzmCtrlCard& material) const override;
    bool hasUseFor(const OzmCtrlCard& material) const override;
    bool isPrecious(const OzmCtrlCard& material) const override;
    std::string gainText(int exp) const override;
    int withBonus(int exp) const override;
    void SetObtainExp(int addedExp) override;
    void OnClickApply() override;
    void sendRequest() override;

    // Its children are the stars, lit up to the previewed grade.
    Handle<Widget> m_trmGrade = part("stars");
};

}  // namespace ozm
