/*
 * Runs the sequence shared by the reveals: begin sets the count, revealCurrent restarts the
 * subclass's routine for each prize, and a tap moves on to the next or closes. The subclass's
 * routine calls climbTo, showHolding and inviteTap. The skip text gates the taps, so a routine
 * that never reaches inviteTap cannot be dismissed.
 */
#include "development/reveal/Reveal.hpp"

#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/NamedTween.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr std::string_view kRoutine = "BeginEffectScene";
constexpr float kSkippedStepSeconds = 0.2f;
constexpr float kLastStepSeconds = 1;
/// With no more free places than this, the count is a warning.
constexpr int kFewPlaces = 10;

// The light behind the wrapping swells with each grade.
constexpr float kFirstAuraScale = 0.55f;
constexpr float kAuraScalePerGrade = 0.11f;

// One sound for each grade effect, in order; the constructor needs an effectGrade entry for each.
constexpr std::array kGradeSounds{eOzmAudioClip::Grade1, eOzmAudioClip::Grade2, eOzmAudioClip::Grade3,
                                  eOzmAudioClip::Grade4, eOzmAudioClip::Grade5, eOzmAudioClip::Success};

}  // namespace

Reveal::Reveal() {
    on("OnClickExit", &Reveal::OnClickExit);
    for (std::size_t step = 0; step < kGradeSounds.size(); ++step)
        effectGrade.at(step)->eAudio = kGradeSounds[step];
}

void Reveal::onEnable() {
    OzmAudioManager::inst().SetBGMEnable(false);
    object().moveToFront();
}

void Reveal::onDisable() {
    // Also when a change of screen has closed it.
    OzmAudioManager::inst().SetBGMEnable(true);
}

void Reveal::begin(int count, bool skip) {
    if (count == 0) return;
    m_count = m_nOpenCount = count;
    bSkipEffect = skip;
    setActive(true);
    revealCurrent();
}

// Clears what the last prize left visible. Turning the skip text off here also blocks taps until
// the new routine invites them.
void Reveal::revealCurrent() {
    for (const auto& effect : effectGrade) effect->EndEffect();
    for (const auto& shown : {m_trmContent, m_trmSkipText, m_sprCardRotate, m_aura}) shown->setActive(false);
    for (const auto& glory : m_glories) glory->setActive(false);
    stopRoutine(kRoutine);
    startRoutine(kRoutine, BeginEffectScene());
}

Routine Reveal::climbTo(int grade) {
    // Keeps the index below in range: a grade of 0 is played as 1, and one above the maximum as
    // the maximum.
    grade = std::clamp(grade, 1, OzmGlobal::iMaxPlayerGrade);
    m_aura->scale = Vec3(0);
    m_aura->setActive(true);
    m_sprCardRotate->setActive(true);
    playTween(*m_sprCardRotate, "ScaleFrom");

    for (int step = 1; step <= grade; ++step) {
        OzmEffectUI& effect = *effectGrade[step - 1];
        effect.PlayEffect();
        lightUp(step);
        // Skipping shortens the steps but keeps them all, so grade 3 takes 3 × 0.2 = 0.6 seconds.
        co_await seconds(bSkipEffect     ? kSkippedStepSeconds
                         : step == grade ? kLastStepSeconds
                                         : effect.lifeTime);
    }

    m_sprCardRotate->setActive(false);
    m_trmContent->setActive(true);
    for (int step = 0; step < grade; ++step) m_glories.at(step)->setActive(true);
    playTween(*m_prize, "CardScale");
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::GetEnd);
}

void Reveal::lightUp(int grade) {
    for (const auto& widget : m_tinted) widget->setColor(OzmColorManager::gradeColor(grade));
    m_lblStep->setText(std::string(OzmGlobal::m_szGradeName[grade]));
    playTween(*m_lblStep->object().parent(), "Turn");
    // Grade 1 gives 0.55, and grade 3 gives 0.55 + 0.11 × 2 = 0.77.
    const float swell = kFirstAuraScale + kAuraScalePerGrade * static_cast<float>(grade - 1);
    tweenScale(*m_aura, Vec3(swell), {.ease = Ease::Pop});
}

void Reveal::showHolding(std::string_view textCategory, int held, int capacity) {
    // Counts up through a batch that held already includes: with 52 held and three to open it
    // shows 50, then 51, then 52. With a capacity of 60, the first already leaves just 10 places
    // and is red.
    const int shown = held - m_nOpenCount + 1;
    const char* color = capacity - shown <= kFewPlaces ? "ff0000" : "ffffff";
    m_lblCount->setText(localText(textCategory, "count", color, shown, capacity));
}

Routine Reveal::inviteTap(float delay) {
    co_await seconds(delay);
    m_trmSkipText->setActive(true);
}

void Reveal::OnClickExit() {
    if (!m_trmSkipText->isSwitchedOn()) return;
    if (m_nOpenCount == 1) {
        setActive(false);
    } else {
        --m_nOpenCount;
        revealCurrent();
    }
    // Called after the popup has closed or the next reveal has started, so an override can tell
    // the two apart by isActive.
    onDismissed();
}

}  // namespace ozm
