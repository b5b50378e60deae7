#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.hpp"

namespace ozm {

/// The base of every piece of interface that is not a whole screen. It redraws once, in the frame after it
/// was shown or asked to. Whoever overrides `onEnable` or `update` calls the base first.
class OzmCtrl : public Component {
public:
    void reserveUpdate() { m_bUpdateReserve = true; }
    /// Reading the request for a redraw clears it.
    bool bUpdateCtrl() { return std::exchange(m_bUpdateReserve, false); }

    int GetCategory() const { return m_category; }
    const std::string& GetItemName() const { return m_szItemName; }

    void onEnable() override { reserveUpdate(); }
    void update() override {
        if (bUpdateCtrl()) UpdateControl();
    }
    virtual void UpdateControl() {}

    /// What a list row is filtered by, and what it is searched by.
    int m_category = 0;
    std::string m_szItemName;

private:
    bool m_bUpdateReserve = false;
};

}  // namespace ozm
