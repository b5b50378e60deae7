/*
 * Signs the player in to a profile whose id comes from keptUuid. A flag file that holds "1" skips
 * the question; otherwise a popup asks, and both ways end in the same finishing step. That step
 * signs in before it answers, so a caller who is told yes can already read the user id.
 */
#include "services/desktop/LocalProfile.hpp"

#include "foundation/files/OzmFile.hpp"
#include "services/desktop/Identity.hpp"
#include "services/desktop/NextFrame.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr std::string_view kProfileFile = "Profile.inl";
constexpr std::string_view kSignedInFile = "SignedIn.inl";

class SignInPrompt : public Singleton<SignInPrompt> {
public:
    SignInPrompt() {
        on("OnPopupOK", [this](const MessageValue&) { m_isAccepted = true; });
    }

    /// Watches the box rather than its buttons, because the back key closes it without an answer.
    Routine ask(std::function<void(bool)> answer) {
        // The prompt is shared, so a yes to an earlier question has to be cleared first.
        m_isAccepted = false;
        OzmCtrlManager::ActivePopup(0, &object(), ePopupType::Func, localText("popupMsg", "localProfile"),
                                    localText("login", "signInTitle"), "icon/account_circle");
        while (OzmCtrlManager::IsActivePopup()) co_await nextFrame();
        answer(m_isAccepted);
    }

private:
    bool m_isAccepted = false;
};

}  // namespace

void LocalProfile::authenticate(std::function<void(bool)> answer) {
    const std::function finish = [this, answer](bool isAccepted) {
        if (isAccepted) signIn();
        answer(isAccepted);
    };
    if (OzmFile::Read(kSignedInFile) == "1") return inNextFrame([finish] { finish(true); });

    SignInPrompt& prompt = SignInPrompt::inst();
    prompt.startRoutine(prompt.ask(finish));
}

void LocalProfile::signIn() {
    m_userId = keptUuid(kProfileFile);
    OzmFile::Write(kSignedInFile, "1");
}

void LocalProfile::signOut() {
    // Only the id in memory goes. The profile file stays, so the next sign-in brings back the same
    // id.
    m_userId.clear();
    OzmFile::Write(kSignedInFile, "0");
}

}  // namespace ozm
