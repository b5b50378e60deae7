#pragma once

#include <string_view>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/ProgressBar.hpp"

namespace ozm {

class OzmLiveState;

/// Slides in one of the match's statistics at a time, when play gives a reason for it.
class StatisticFlash : public Component {
public:
    void reset();
    /// One frame. Nothing new appears unless it `mayShow`.
    void follow(const OzmLiveState& live, bool mayShow);
    void dismiss();

private:
    void chooseFor(const OzmLiveState& live);
    void show(std::string_view title, int home, int away, std::string_view unit = "");

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblHome = part("lblHome");
    Handle<Label> m_lblAway = part("lblAway");
    Handle<ProgressBar> m_share = part("share");

    bool m_bNowPlaying = false;
    /// Seconds since it last came or went.
    float m_passedTime = 0;
};

}  // namespace ozm
