#pragma once

namespace ozm {

/// The kinds of message box. Each has its own title, icon and buttons.
enum class ePopupType {
    Warning,
    Coution,
    Confirm,
    UpdateForce,
    UpdateRecommend,
    Maintenance,
    Mail_OKCancel,
    Mail_OK,
    UseItemLock,
    KickOff,
    /// The asker names the title and the icon.
    Func,
};

/// The handles that the control manager answers itself, for boxes that are opened without a receiver.
namespace PopupHandle {

inline constexpr int UseMatchPointRecovery = 1;
inline constexpr int UseConditionRecovery = 2;

// These three lead to the shop.
inline constexpr int NotEnoughGP = 101;
inline constexpr int NotEnoughSP = 102;
/// Match points, recovery items or card slots.
inline constexpr int NotEnoughItem = 103;

/// The server's notice of a new version leads to the store page. Its other notices end the game.
inline constexpr int UpdateNotice = 20000;
inline constexpr int FatalNotices[] = {10000, 30000, 40000, 50000, 60000};

}  // namespace PopupHandle
}  // namespace ozm
