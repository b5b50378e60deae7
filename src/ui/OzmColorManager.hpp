#pragma once

#include <array>

#include "platform/base/Color.hpp"
#include "platform/scene/Singleton.hpp"

namespace ozm {

/// The colours that code picks by number. Layouts take theirs from the theme.
class OzmColorManager : public Singleton<OzmColorManager> {
public:
    /// Entries of `m_StateColor`.
    enum State {
        Reserve,
        Unavailable,
        Starter,
        Substitute,
        Trained,
        InTraining,
        ExpCard,
        JokerCard,
        SubLineup
    };
    /// Entries of `m_Message`.
    enum Message { Rejected, Accepted };
    /// Entries of `m_Text`.
    enum Text { Plain, GP, SP, HonorPoints, ConditionPoints, Item };
    /// Entries of `m_ChatType`.
    enum Chat { Channel, Association, WhisperSent, WhisperReceived };

    /// These three are white for an index that their palette lacks.
    static Color GetUniformColor(int index);
    static Color GetCustumeColor(int index);
    static Color GetEmblemColor(int index);

    static Color Get2DTeamColor(int side);
    /// By equipment type less 1. The type may come from a chat line, so an unknown one is white.
    static Color GetEquipItemTypeColors(int type);
    /// By grade, 1 to 6. A grade beyond either end gets the colour of that end.
    static Color gradeColor(int grade);

    /// By `eOzmPosition`.
    static constexpr std::array m_PositionColor{Color::rgb(0xF5C542), Color::rgb(0x4DA3FF),
                                                Color::rgb(0x46D08A), Color::rgb(0xFF6B5E)};
    /// By `eOzmRolePos`; the left and the right taker of a set piece share a colour.
    static constexpr std::array m_RoleColor{Color::rgb(0xC8F03C), Color::rgb(0xFF6B5E), Color::rgb(0xA974F5),
                                            Color::rgb(0x4FD8F0), Color::rgb(0x4FD8F0), Color::rgb(0xF7B733),
                                            Color::rgb(0xF7B733), Color::rgb(0x46D08A), Color::rgb(0x46D08A)};

    /// These two are by side.
    static constexpr std::array m_NameColorFocus{Color::rgb(0xC8F03C), Color::rgb(0xFFB347)};
    static constexpr std::array m_MinimapTeamColor{Color::rgb(0x4DA3FF), Color::rgb(0xFF5A6E)};

    /// These two are by grade less 1.
    static constexpr std::array m_GradeColor{Color::rgb(0x9AA7B8), Color::rgb(0x4FC27E),
                                             Color::rgb(0x3FA4F5), Color::rgb(0xA974F5),
                                             Color::rgb(0xF7B733), Color::rgb(0xFF5A6E)};
    static constexpr std::array m_GradeBGColor{Color::rgb(0x7C899B), Color::rgb(0x3DA368),
                                               Color::rgb(0x2F88D4), Color::rgb(0x8C5CD6),
                                               Color::rgb(0xDE9F22), Color::rgb(0xDD4459)};

    static constexpr std::array m_StateColor{
        Color::rgb(0x93A7C4), Color::rgb(0xFF5A6E), Color::rgb(0xC8F03C),
        Color::rgb(0x4DA3FF), Color::rgb(0x46D08A), Color::rgb(0xF7B733),
        Color::rgb(0x4FD8F0), Color::rgb(0xF08CE0), Color::rgb(0x9CCBFF)};
    static constexpr std::array m_Message{Color::rgb(0xFF6B5E), Color::rgb(0xC8F03C)};
    static constexpr std::array m_Text{Color::rgb(0xF2F6FC), Color::rgb(0x4FD8F0), Color::rgb(0xF7B733),
                                       Color::rgb(0xC49BFF), Color::rgb(0xFF7A93), Color::rgb(0xC8F03C)};
    static constexpr std::array m_ChatType{Color::rgb(0xC5D3E8), Color::rgb(0x6FE0A4), Color::rgb(0xC49BFF),
                                           Color::rgb(0xF08CE0)};
};

}  // namespace ozm
