/*
 * Writes the amount in the game's number format; the overload with a currency also picks the icon,
 * "GP" giving items/Icon_Item_GP.
 */
#include "ui/controls/OzmCtrlPrice.hpp"

#include "foundation/OzmGlobal.hpp"
#include "platform/base/Format.hpp"

namespace ozm {

void OzmCtrlPrice::SetPrice(int amount) {
    m_lblPrice->setText(OzmGlobal::MakeNumFormat(amount));
}

void OzmCtrlPrice::SetPrice(std::string_view currency, int amount) {
    m_sprCurrency->setSprite(formatText("items/Icon_Item_{0}", currency));
    SetPrice(amount);
}

}  // namespace ozm
