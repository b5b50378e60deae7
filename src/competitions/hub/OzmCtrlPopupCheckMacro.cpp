/*
 * Shows a random number and compares it with the digits typed on the pad. The right number clears
 * m_bMacroChecking, the flag on which KickOff::CheckMacroAndStart waits.
 */
#include "competitions/hub/OzmCtrlPopupCheckMacro.hpp"

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Random.hpp"
#include "platform/base/Strings.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

constexpr int kClearKey = -1;
constexpr std::size_t kDigits = 2;
// Starting at 10 gives each number exactly kDigits digits.
constexpr int kLowestNumber = 10;
constexpr int kHighestNumber = 98;

}  // namespace

void OzmCtrlPopupCheckMacro::SetPopup() {
    open();
    m_iRandNumber = scene().random().range(kLowestNumber, kHighestNumber + 1);
    m_lblText->setText(std::to_string(m_iRandNumber));
    m_lblInput->clear();
}

void OzmCtrlPopupCheckMacro::OnClickNumberPad(int index) {
    if (index == kClearKey) return m_lblInput->clear();

    // With 47 on show, 4 waits for a second digit, 7 then closes the popup, and 48 would empty the
    // input for another try.
    m_lblInput->setText(m_lblInput->text() + std::to_string(index));
    if (m_lblInput->text().size() < kDigits) return;
    if (parseInt(m_lblInput->text()) != m_iRandNumber) return m_lblInput->clear();

    OzmDataManager& data = OzmDataManager::inst();
    data.ClearCheckingMacroRecord();
    data.m_bMacroChecking = false;
    close();
}

}  // namespace ozm
