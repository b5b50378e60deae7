/*
 * Turns a code of 18 digits into the positions of two sliders and eight steppers, and back. The
 * digits live in arrayTactics: show() fills it and then moves the controls, while a redrawn slider
 * or a stepper's message writes its own places, so code() only has to join the digits. Places
 * without a control keep what show() gave them.
 */
#include "development/detail/PrivateTacticsPage.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/rules/MatchRules.hpp"

namespace ozm {
namespace {

constexpr int kHighestDigit = 5;
constexpr int kLastStep = kHighestDigit - 1;

// The places in the code that the two sliders set, each for attack and for defence.
constexpr std::array kWidthPlaces{1, 11};
constexpr std::array kHeightPlaces{0, 10};

// The message that a stepper sends, and the place in the code that its choice overwrites.
struct Option {
    std::string_view message;
    int place;
};

/// In the order of the steppers.
constexpr std::array<Option, 8> kOptions{{{"OnChangeDribble", 2},
                                          {"OnChangeOverlapping", 9},
                                          {"OnChangeThroughPass", 4},
                                          {"OnChangeTackle", 16},
                                          {"OnChangePass", 8},
                                          {"OnChangeCross", 5},
                                          {"OnChangePressRange", 15},
                                          {"OnChangeOffsideTrap", 17}}};

// By the step of a slider, from the left.
constexpr std::array kWidthNames{"pt_1_opt1", "pt_1_opt2", "pt_normal", "pt_1_opt3", "pt_1_opt4"};
constexpr std::array kWidthScales{1.0f, 0.8f, 0.5f, 0.4f, 0.3f};
constexpr std::array kHeightNames{"pt_2_opt1", "pt_2_opt2", "pt_normal", "pt_2_opt3", "pt_2_opt4"};
constexpr std::array kHeightShifts{-45.0f, -20.0f, 0.0f, 20.0f, 45.0f};
constexpr std::array kHeightRedness{0.0f, 0.2f, 0.5f, 0.8f, 1.0f};
constexpr float kRangeAlpha = 0.7f;

// Rounds to the nearest of five steps: 0.75 gives 3, and so does 0.74, which comes to 2.96. The
// result indexes the tables above, so the slider has to stay between 0 and 1.
int stepOf(const Slider& slider) {
    return static_cast<int>(std::lround(slider.value() * kLastStep));
}

void setStep(Slider& slider, int step) {
    slider.setValue(static_cast<float>(step) / kLastStep);
}

}  // namespace

PrivateTacticsPage::PrivateTacticsPage() {
    on("OnClickPrivateTacticsInit", &PrivateTacticsPage::OnClickPrivateTacticsInit);
    on("OnDrawRange1", &PrivateTacticsPage::OnDrawRange1);
    on("OnDrawRange2", &PrivateTacticsPage::OnDrawRange2);
    for (const Option& option : kOptions) {
        on(option.message, [this, option](const MessageValue& choice) {
            arrayTactics[option.place] = std::get<int>(choice);
        });
    }
}

void PrivateTacticsPage::setCode(std::string_view code) {
    // A control that has no choice for a digit shows its default, not the last card's.
    OnClickPrivateTacticsInit();
    // The length check also protects show(), which writes one digit per character into an array of
    // fixed size.
    if (code.size() == arrayTactics.size()) show(code);
}

std::string PrivateTacticsPage::code() const {
    std::string code;
    for (const int digit : arrayTactics) code += std::to_string(digit);
    return code;
}

void PrivateTacticsPage::OnClickPrivateTacticsInit() {
    show(kDefaultPrivateTactics);
}

void PrivateTacticsPage::show(std::string_view code) {
    // Clamping turns '0' into 1 and '9' into 5, which keeps the steps derived below inside the
    // tables of five.
    std::ranges::transform(code, arrayTactics.begin(),
                           [](char digit) { return std::clamp(digit - '0', 1, kHighestDigit); });
    setStep(*m_sliderRange[0], arrayTactics[kWidthPlaces[0]] - 1);
    // The height runs against its digit: a 2 becomes step 3, and OnDrawRange2() turns that back
    // into 5 - 3 = 2. The first place of each pair sets the slider, and the draw call then writes
    // its digit to both places.
    setStep(*m_sliderRange[1], kHighestDigit - arrayTactics[kHeightPlaces[0]]);
    OnDrawRange1();
    OnDrawRange2();
    // The steppers are matched by index, so the layout must hold at least eight, in the order of
    // kOptions.
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        m_ctrlTacticsButtons[i]->SetSelected(arrayTactics[kOptions[i].place]);
}

void PrivateTacticsPage::OnDrawRange1() {
    const int step = stepOf(*m_sliderRange[0]);
    for (const int place : kWidthPlaces) arrayTactics[place] = step + 1;
    m_sprRange->object().scale.y = kWidthScales[step];
    m_lblRange[0]->setText(localText("label", kWidthNames[step]));
}

void PrivateTacticsPage::OnDrawRange2() {
    const int step = stepOf(*m_sliderRange[1]);
    for (const int place : kHeightPlaces) arrayTactics[place] = kHighestDigit - step;
    m_sprRange->object().position.x = m_sprCenter->position.x = kHeightShifts[step];
    // Blends from pure blue at step 0 to pure red at step 4.
    m_sprRange->setColor({kHeightRedness[step], 0, 1 - kHeightRedness[step], kRangeAlpha});
    m_lblRange[1]->setText(localText("label", kHeightNames[step]));
}

}  // namespace ozm
