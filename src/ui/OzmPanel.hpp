#pragma once

#include <utility>

#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {

/// The base of the screens. A screen never redraws inside the code that changed its data: a flag is raised,
/// and the screen's next frame redraws its cards and then its page. Whoever overrides `onEnable` or `update`
/// calls the base first.
class OzmPanel : public Component {
public:
    /// Lets a screen wait for one request at a time.
    struct sMsgComp {
        void Request(int id) { *this = {.state = 1, .idx = id}; }
        void Recevie() { *this = {}; }
        bool IsEnable() const { return state == 0; }

        int state = 0;
        /// What the request is about.
        int idx = -1;
    };

    /// Selects every shown tab named "btnTab1", or only that of one toggle group.
    static void InitToggle();
    static void InitToggle(int group) { SetToggle(group, 1); }
    /// Selects the shown tab "btnTab<number>" of a toggle group.
    static void SetToggle(int group, int number);

    void reserveUpdatePanel() { m_bUpdatePanel = true; }
    void reserveUpdateCard() { m_bUpdateCard = true; }
    eOzmBGM music() const { return m_BGM; }

    void onEnable() override;
    void update() override;

    virtual void OnUpdateCard() {}
    virtual void OnUpdatePanel() {}
    /// Called with true on every switch to the screen.
    virtual void EnableControl(bool /*enable*/) {}
    /// Opens the screen on one of its tabs, for those that have some. The shop guide comes this way.
    virtual void SetGuideEnter(int /*tab*/) {}
    /// The first say on the back action: true when the screen used it up, to leave a mode or ask a question.
    virtual bool interceptBack() { return false; }
    /// The back key on a screen that has no back button.
    virtual void onBackKey() {}
    /// The mode that the screen is in, for those whose modes have a tutorial stage each.
    virtual int tutorialMode() const { return 0; }

    sMsgComp m_Msg;

protected:
    /// Raised on every visit; a screen lowers it when it has done its once-a-visit work.
    bool m_bInit = false;
    bool m_bUpdatePanel = false;
    bool m_bUpdateCard = false;
    /// A screen's constructor may choose other music, and a tint for the background.
    eOzmBGM m_BGM = eOzmBGM::RANDOM;
    Color m_BgColor = kWhite;
};

}  // namespace ozm
