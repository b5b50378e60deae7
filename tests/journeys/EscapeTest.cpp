/*
 * Presses Escape with several things open at once and checks that one press closes one of them.
 * The first test opens drop-downs over two screens and over the chat window, and the second a
 * card's detail over a changed line-up. After each press the layer below has to be still there.
 */
#include "harness/ClubJourney.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

/// Escape closes only the topmost thing: a drop-down's list before the popup or the screen under it.
class Escape : public ClubJourney {
protected:
    /// Opens a drop-down, and lets one Escape close its list.
    void escapeFrom(const std::string& dropDown) {
        tap(dropDown);
        waitFor("DropDownList/rows");
        key(Key::Escape);
        EXPECT_FALSE(shows("DropDownList/rows")) << dropDown;
        // An Escape that went through to the screen would bring up a question, which would show as
        // a popup.
        EXPECT_FALSE(OzmCtrlManager::IsActivePopup()) << dropDown << " asked a question";
    }
};

TEST_F(Escape, ADropDownClosesBeforeItsScreenOrWindow) {
    using enum eOzmPanel;
    for (const eOzmPanel screen : {Squad, Player}) {
        open(screen);
        for (const char* dropDown : {"popupFilter", "popupKey"}) {
            escapeFrom(dropDown);
            EXPECT_TRUE(isOn(screen)) << dropDown;
        }
    }

    tap("btnChat");
    for (const char* dropDown : {"channels", "kinds"}) {
        escapeFrom(dropDown);
        EXPECT_TRUE(OzmCtrlManager::isShown(eCtrl::PopupChatting)) << dropDown;
    }
    // With the lists closed, the next press reaches the window itself.
    key(Key::Escape);
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupChatting));
}

TEST_F(Escape, TheCardDetailClosesBeforeTheLeaveQuestion) {
    open(eOzmPanel::Squad);
    auto& pitch = require<OzmCtrlField>(find("squadField"));
    // Moving a card makes the line-up differ from the saved one, and without that leaving the
    // screen would ask nothing. The assertion below stops the test if the drag did not take.
    drag(*pitch.slot(toInt(eOzmFormation::ST2)).GetCard(), pitch.slot(toInt(eOzmFormation::AMF0)));
    ASSERT_TRUE(OzmCardManager::inst().m_bChangedLineup);
    tap(*pitch.slot(toInt(eOzmFormation::GK)).GetCard());
    tap("btnDetail");

    key(Key::Escape);
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupDetail));
    EXPECT_FALSE(OzmCtrlManager::IsActivePopup());
    key(Key::Escape);
    EXPECT_TRUE(OzmCtrlManager::IsActivePopup()) << "the leave question";
    EXPECT_TRUE(isOn(eOzmPanel::Squad));
}

}  // namespace
}  // namespace ozm
