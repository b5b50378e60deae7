#pragma once

#include "development/growth/FeedingView.hpp"

namespace ozm {

/// The experience transfer: EXP cards and jokers raise the target's level.
class OzmCtrlPopupExpAdd : public FeedingView {
public:
    bool accepts(const OzmCtrlCard& card) const override;
    void OnSuccessExpAdd(const CPlayer& card);

private:
    Worth worthOf(const OzmCtrlCard& material) const override;
    bool hasUseFor(const OzmCtrlCard& material) const override;
    bool isPrecious(const OzmCtrlCard& material) const override;
    std::string gainText(int exp) const override;
    void SetObtainExp(int addedExp) override;
    void OnClickApply() override;
    void sendRequest() override;

    Handle<Label> m_lblAddedLevel = part("lblAddedLevel");
    Handle<Label> m_lblNextLevel = part("lblNextLevel");
    /// The preview has reached the target's top level.
    bool m_bIsMax = false;
};

}  // namespace ozm
