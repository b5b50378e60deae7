#pragma once

#include <string>
#include <vector>

#include "development/growth/GrowthView.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/controls/OzmCtrlChangeSlider.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"

namespace ozm {

/// A <feedingView>: a mode in which a field of cards is fed to the target for their experience.
class FeedingView : public GrowthView {
public:
    FeedingView();

    void SetData(const CPlayer& target) override;
    void AddCard(const OzmCtrlCard& card) override;
    bool holds(int cardId) const override;
    void ClearCard() override;

protected:
    /// What one material gives and costs.
    struct Worth {
        int exp = 0;
        int price = 0;
    };

    virtual Worth worthOf(const OzmCtrlCard& material) const = 0;
    /// Whether one more may go into the field. It tells the player why not, where there is something to say.
    virtual bool hasUseFor(const OzmCtrlCard& material) const = 0;
    /// Whether the player is warned before it is used up.
    virtual bool isPrecious(const OzmCtrlCard& material) const = 0;
    /// What floats up when a material is added.
    virtual std::string gainText(int exp) const = 0;
    /// The experience with any bonus that is running.
    virtual int withBonus(int exp) const { return exp; }
    /// Previews the target with that much more experience.
    virtual void SetObtainExp(int addedExp) = 0;

    Worth total() const;
    std::vector<int> materialIDs() const;
    bool holdsPrecious() const;
    /// The target absorbs the materials one by one, and then shows as it now is.
    void absorb();

    Handle<OzmCtrlCard> m_fpCardDetail = part("target");
    Handle<Label> m_lblCurExp = part("lblCurExp");
    Handle<Label> m_lblNeedExp = part("lblNeedExp");
    Handle<OzmCtrlChangeSlider> m_ctrlSliderExp = part("sliderExp");

private:
    void DeleteCard();
    void preview();
    void floatText(std::string text);
    bool isAbsorbing() const;
    Routine startEffect();

    Handle<OzmCtrlField> m_ctrlField = part("materials");
    Handle<Label> m_lblExpUp = part("lblExpUp");
    Handle<OzmRenderTargetEffect> m_rtEffect = part("targetFlash");
    Handle<OzmRenderTargetEffect> m_rtEffect2 = part("materialFlash");
    Handle<SceneObject> m_cheer = part("cheer");
};

}  // namespace ozm
