#include "widgets/OzmCtrlItemReward.hpp"

#include "platform/base/Strings.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

void showReward(Label& label, std::string text, OzmColorManager::Text color) {
    label.setText(std::move(text));
    label.setColor(OzmColorManager::m_Text[color]);
}

std::string grouped(std::string_view number) {
    return OzmGlobal::MakeNumFormat(parseInt(number).value_or(0));
}

std::string amountOrDash(std::string_view amount, std::string_view currency) {
    return amount == "0" ? "-" : grouped(amount) + " " + localText("item", currency);
}

}  // namespace

void OzmCtrlItemReward::SetData_League(const std::string& rank, const std::string& gp,
                                       const std::string& sp) {
    m_lblRank->setText(rank);
    showReward(*m_lblReward1, amountOrDash(gp, "GP"), OzmColorManager::GP);
    showReward(*m_lblReward2, amountOrDash(sp, "SP"), OzmColorManager::SP);
}

void OzmCtrlItemReward::SetData_VIP(const sDataVIP& vip, int clubLevel) {
    const Handle<Label> usedGP = part("lblUsedGP");
    const Handle<Sprite> picture = part("sprReward1");
    const Handle<SceneObject> checkMark = part("sprCheckMark");

    m_lblRank->setText(formatText("Lv.{0}", vip.iLevel));
    usedGP->setText(OzmGlobal::MakeNumFormat(vip.iNeedGP) + " GP");
    picture->setSprite("items/Icon_Item_" + vip.szKeyBenefit1_Type);
    if (vip.szKeyBenefit1_Type == "GP") {
        showReward(*m_lblReward1, grouped(vip.szKeyBenefit1) + " GP", OzmColorManager::GP);
    } else {
        showReward(*m_lblReward1,
                   localText("item", vip.szKeyBenefit1) + " " + localText("item", vip.szKeyBenefit1_Type),
                   OzmColorManager::Item);
    }
    showReward(*m_lblReward2, grouped(vip.szKeyBenefit2) + " SP", OzmColorManager::SP);
    checkMark->setActive(vip.iLevel == clubLevel);
}

}  // namespace ozm
