/*
 * Binds the sliders, option rows and buttons of the settings panel to handlers, with one handler
 * for each kind of control. Questions that need a confirmation share one route: ask takes a
 * Question together with the popup's text, and OnPopupOK receives the same type, so a single
 * handler can tell which question was answered.
 */
#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The settings, the account, and the ways to coupons, events and support. A change is saved at once.
class OzmPanelOption : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Option;

    OzmPanelOption();

    void onEnable() override;
    void OnUpdatePanel() override;

private:
    // The values are set by hand and leave a gap between 1 and 10, so a Question cannot serve as
    // an array index.
    enum class Question { Link = 0, Logout = 1, Secession = 10 };

    void showGameInfo();
    void ask(Question question, const char* popupText);
    void OnPopupOK(Question question);

    void OnChangeSliderBGM(float volume);
    void OnChangeSliderEffect(float volume);
    void OnClickPushAlarm(int option);
    void OnClickEcoMode(int option);
    void OnClickLanguage();
    void OnClickUpdate();
    void OnClickGoogleLink();
    void OnClickKakaoLink();
    void OnClickLogout();
    void OnClickSecession();
    void OnClickCoupon();
    void OnClickDailyCheck();
    void OnClickOpenEvent();
    void OnClickLinkEmail();

    // Each handle is tied to its part by the name given here, so a part renamed in the layout must
    // be renamed here too.
    Handle<Label> m_lblGameInfo = part("lblGameInfo");
    Handle<Button> m_btnUpdate = part("btnUpdate");
    Handle<Slider> m_sliderBGM = part("sliderBGM");
    Handle<Slider> m_sliderEffect = part("sliderEffect");
    Handle<OzmTabRow> m_pushOptions = part("pushOptions");
    Handle<OzmTabRow> m_ecoOptions = part("ecoOptions");
    Handle<Sprite> m_sprLanguage = part("sprLanguage");
    Handle<SceneObject> m_trmGoogleLink = part("googleLink");
    Handle<SceneObject> m_trmGoogleLogout = part("googleLogout");
};

}  // namespace ozm
