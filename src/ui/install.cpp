/*
 * Connects the UI layer to a scene. It first supplies the services that layouts and widgets draw
 * on, namely toasts, texts, label refreshing and the click sound, then makes the component classes
 * known to the layouts, and last creates the managers and the shared controls. Texts that a layout
 * names by path are answered from the string table of the data manager.
 */
#include "ui/install.hpp"

#include "platform/toolkit/Canvas.hpp"
#include "platform/toolkit/TextSource.hpp"
#include "ui/Controls.hpp"
#include "ui/controls/OzmCtrlBackground.hpp"
#include "ui/controls/OzmListboxOption.hpp"
#include "ui/effects/Animations.hpp"
#include "ui/effects/OzmCtrlScrollCover.hpp"
#include "ui/effects/OzmEffectUI.hpp"
#include "ui/effects/OzmLabelAnim.hpp"
#include "ui/effects/OzmPointer.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"
#include "ui/local/LocalComponents.hpp"
#include "ui/popups/OzmCtrlPopupManual.hpp"
#include "ui/popups/OzmCtrlPopupMsg.hpp"
#include "ui/popups/OzmCtrlPopupTip.hpp"
#include "ui/popups/OzmCtrlSystemMsg.hpp"
#include "ui/web/OzmCtrlWebView.hpp"
#include "ui/web/WebPageView.hpp"

namespace ozm {
namespace {

/// Answers the "category/key" of layouts from the string table.
class StringTableSource : public TextSource {
public:
    std::optional<std::string> find(std::string_view path) const override {
        // The first slash splits the path: "msg/warning" becomes category "msg" and key "warning".
        // A later slash stays in the key.
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view category = path.substr(0, slash);
        const std::string_view key = path.substr(slash + 1);
        // An unknown key yields no value, so the caller can tell it from a text that is empty.
        if (!OzmDataManager::HasString(category, key)) return std::nullopt;
        return OzmDataManager::GetString(category, key);
    }
};

// OzmLocalLabel is absent here because installUi adds it to the root in code. The manual popup is
// registered as a layout component, while the other popups are added to the control manager.
void registerComponents(Layouts& layouts) {
    layouts.registerClasses<OzmCtrlList, OzmGridExtention, OzmCheckbox, OzmCheckboxOption>();
    layouts.registerClasses<OzmButtonMessage, OzmCtrlChangeSlider, OzmCtrlDragable, OzmCtrlPage, OzmCtrlPrice,
                            OzmCtrlProgressIcon, OzmCtrlTabButton, OzmCtrlTacticsButton, OzmListboxOption,
                            OzmTabRow>();
    layouts.registerClasses<OzmAlphaAnimation, OzmCtrlScrollCover, OzmEffectUI, OzmLabelAnim, OzmPointer,
                            OzmRenderTargetEffect, OzmScaleAnimaiton_Close, OzmScaleAnimation, OzmWidget>();
    layouts.registerClasses<OzmLocalEnable, OzmLocalFunction, OzmLocalNumber, OzmLocalSprite>();
    layouts.registerClasses<OzmCtrlPopupManual, WebPageView>();
}

}  // namespace

void installUi(Scene& scene) {
    OzmDataManager::inst().setToastHandler(OzmCtrlManager::ActiveMessage);
    scene.provide<TextSource>(std::make_shared<StringTableSource>());
    scene.root().add<OzmLocalLabel>();
    // The handler ignores which widget was clicked, so the canvas's buttons share one sound.
    scene.service<Canvas>().onButtonClicked = [](Widget&) {
        OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Base);
    };
    registerComponents(scene.service<Layouts>());

    OzmPanelManager::inst();
    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlBackground>("ui");
    controls.add<OzmCtrlBackButton>("ui");
    controls.add<OzmCtrlSystemMsg>("ui");
    controls.add<OzmCtrlPopupMsg>("ui");
    controls.add<OzmCtrlPopupTip>("ui");
    controls.add<OzmCtrlWebView>("ui");
}

}  // namespace ozm
