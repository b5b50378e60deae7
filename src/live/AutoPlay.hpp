#pragma once

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// Whether matches follow one another without a touch. The arcade turns it on; the screens of a match read
/// it.
class AutoPlay : public Singleton<AutoPlay> {
public:
    static bool IsAutoEnable() { return inst().m_bAutoMatch; }
    /// Also shows or hides the indicator, eCtrl::PopupAuto, and says so when auto-play ends.
    static void SetAutoEnable(bool bEnable);

    /// The automatic matches still to play.
    int m_limitCnt = 0;

private:
    bool m_bAutoMatch = false;
};

}  // namespace ozm
