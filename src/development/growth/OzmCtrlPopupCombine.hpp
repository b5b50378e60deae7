#pragma once

#include "development/growth/PairingView.hpp"

namespace ozm {

/// Combining: the target and another card of its grade make way for a card of the server's choice.
class OzmCtrlPopupCombine : public PairingView {
public:
    bool accepts(const OzmCtrlCard& card) const override;
    void OnSuccessCombine(const CPlayer& card);

private:
    int price() const override;
    void SetReslutPreview() override;
    bool wastesEnhancement(const CPlayer& card) const override;
    void OnClickApply() override;
    void sendRequest() override;
    bool makesHero() const;

    Handle<Widget> m_sprUnknown = part("sprUnknown");
    Handle<SceneObject> m_heroMark = part("heroMark");
};

}  // namespace ozm
