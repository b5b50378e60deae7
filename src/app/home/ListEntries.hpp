#pragma once

#include <string>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"

// The entries of the home screen's side lists. Their end times are in game time.

namespace ozm {

/// Says that something waits on the club screen, and leads there.
class OzmCtrlNoticesItem : public OzmCtrl {
public:
    OzmCtrlNoticesItem();

    void SetNoticesData(int tab, const std::string& key);
    void OnClickNotice();
    void OnClickExit() { setActive(false); }

private:
    Handle<Sprite> m_icon = part("sprIcon");
    Handle<Label> m_title = part("lblItemName");
    int m_tab = 0;
};

/// The icon of a running bonus, from an event or from a building of the association.
class OzmCtrlEventBuff : public OzmCtrl {
public:
    OzmCtrlEventBuff();

    void SetEventBuffData(const CBuffEventInfo& buff);
    void SetAssosiationBuffData(int id, int level, int secondsLeft);
    void OnClickBuffInfo();

    void update() override;

private:
    void show(int id, int secondsLeft);

    Handle<Sprite> m_sprIcon = part("sprIcon");
    int m_iBuffType = 0;
    int m_iBuffLevel = 0;
    float m_fRemainTime = 0;
};

/// Counts down to the next board of the player exchange while a trade waits, and then asks for that board.
class OzmCtrlExchangeInfo : public OzmCtrl {
public:
    void SetExchangeInfo();

private:
    Routine StartCoolTime(float endTime);

    Handle<Label> m_lblItemDesc = part("lblItemDesc");
};

/// An item whose effect lasts for a while.
class OzmCtrlUsingItemInfo : public OzmCtrl {
public:
    /// The column is AddExpItem, QuickViewItem or SubscriptionDay.
    void SetUsingItemInfo(eOzmMSGClubInfo column);

    void update() override;

private:
    Handle<Sprite> m_sprIcon = part("sprIcon");
    Handle<Label> m_lblName = part("lblItemName");
    Handle<Label> m_lblDesc = part("lblItemDesc");
    float m_fRemainTime = 0;
};

}  // namespace ozm
