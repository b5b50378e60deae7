#pragma once

#include <string_view>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// An amount beside the icon of its currency: a <price> or a <priceButton>.
class OzmCtrlPrice : public Component {
public:
    void SetPrice(int amount);
    /// The currency is "GP", "SP", "TP", "HP", or any other kind of item that has an icon.
    void SetPrice(std::string_view currency, int amount);

private:
    Handle<Sprite> m_sprCurrency = part("sprCurrency");
    Handle<Label> m_lblPrice = part("lblPrice");
};

}  // namespace ozm
