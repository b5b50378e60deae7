#pragma once

#include "development/growth/PairingView.hpp"

namespace ozm {

/// Enhancing: a double of the target, or a joker of its grade, raises its enhancement by one.
class OzmCtrlPopupEnhance : public PairingView {
public:
    bool accepts(const OzmCtrlCard& card) const override;
    void AddCard(const OzmCtrlCard& card) override;
    void OnSuccessEnhance(const CPlayer& card);

private:
    int price() const override;
    void SetReslutPreview() override;
    void OnClickApply() override;
    void sendRequest() override;

    Handle<OzmCtrlCard> m_detailPlayerDest = part("enhanced");
};

}  // namespace ozm
