/*
 * Declares the club page, which keeps no club data of its own: it holds handles to the page's
 * widgets, and its methods fill them or answer clicks.
 */
#pragma once

#include <vector>

#include "club/profile/OzmCtrlItemClubSocial.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"

namespace ozm {

/// The club screen's first page: who the club is, what it wears, and its facilities.
class OzmCtrlMyInfo : public OzmCtrl {
public:
    OzmCtrlMyInfo();

    // Redraws the page from the club manager, so it can be called again whenever the record
    // changes.
    void UpdateControl() override;

    void OnClickClubIntroduce();
    void OnClickChangeClubName();
    void OnClickEmblemEdit();
    void OnClickUniformEdit();
    void OnClickHonorShopOpen();
    void OnClickSocialUpgrade(eOzmClubSocial facility);
    // Asks the server to complete an upgrade, whereas `OnClickSocialUpgrade` just opens a popup.
    void OnClickSocialUpgradeComplete(eOzmClubSocial facility);

private:
    void showIdentity();
    void showProgress();
    void showLooks();
    void showFacilities();

    Handle<Label> m_lblClubName = part("lblClubName");
    // Active only while the club's rename flag is 1.
    Handle<SceneObject> m_trmChangeClubName = part("btnChangeClubName");
    Handle<Label> m_lblCreateDay = part("lblCreateDay");
    Handle<Sprite> m_sprNation = part("sprNation");
    Handle<Label> m_lblNation = part("lblNation");
    // Not refilled while it has focus.
    Handle<TextInput> m_inpIntroduce = part("inpIntroduce");
    Handle<Label> m_lblClubLevel = part("lblClubLevel");
    Handle<ProgressBar> m_ctrlSliderClub = part("sliderClub");
    Handle<Label> m_lblCurExp = part("lblCurExp");
    // The next level's whole requirement, not what is still lacking.
    Handle<Label> m_lblNeedExp = part("lblNeedExp");
    Handle<Label> m_lblHonorPoint = part("lblHonorPoint");
    Handle<OzmCtrlEmblem> m_ctrlMyEmblem = part("myEmblem");
    /// By eUniformSets.
    std::vector<Handle<OzmCtrlUniform>> m_ctrlMyUniform = parts("myUniform");
    /// By eOzmClubSocial less 1.
    std::vector<Handle<OzmCtrlItemClubSocial>> m_ctrlFieldUpgrade = parts("Slot");
};

}  // namespace ozm
