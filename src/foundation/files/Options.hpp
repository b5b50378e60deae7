#pragma once

#include <string>
#include <string_view>

#include "foundation/rules/Enums.hpp"
#include "foundation/tables/StringTables.hpp"

namespace ozm {

/// The player's settings, in the order of "Option.inl". Volumes run from 0 to 1.
struct sOptions {
    /// A field that the line lacks, or that makes no sense, keeps its default.
    static sOptions fromLine(std::string_view line);
    std::string toLine() const;

    /// Change it with OzmDataManager::SetCurrentLang, which redraws the texts.
    eDataString m_eCurrentLang = eDataString::ENG;
    float m_fVolumeBGM = 0.5f;
    float m_fVolumeEffect = 1;
    eLiveCamMode m_curCameraType = eLiveCamMode::Dynamic1;
    bool m_curUseQuickview = false;
    /// The day on which the player last asked not to see the event page again.
    std::string m_szWebViewTime = "2017-01-01";
    float m_fVolumeLiveEffect = 1;
    bool m_bVibrationAlram = false;
    int m_chatColor = 0;
    int m_iMailListOrder = 0;
    bool m_bMinimap = true;
    bool m_bConditionCharge = true;
    /// 2 while push messages are wanted, else 0.
    int m_iFCMRegister = 2;
};

}  // namespace ozm
