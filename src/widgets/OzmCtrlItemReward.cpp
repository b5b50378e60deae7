/*
 * Fills one row of a reward table for a league, a challenge, a tournament or a VIP level. Each
 * setter writes the rank and two rewards, and the helpers above them turn the tables' text amounts
 * into grouped numbers with a currency. The setters look up the parts they need beyond the shared
 * labels themselves, so a layout has to provide those of the setter used on it.
 */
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
    // Text that is not a number counts as 0.
    return OzmGlobal::MakeNumFormat(parseInt(number).value_or(0));
}

std::string amountOrDash(std::string_view amount, std::string_view currency) {
    // The dash stands for exactly "0". An empty amount is parsed instead and reads as 0 with its
    // currency.
    return amount == "0" ? "-" : grouped(amount) + " " + localText("item", currency);
}

/// "200000SP" reads "200,000 SP".
std::string spaced(std::string_view reward, const std::string& currency) {
    // If the currency is not found, the whole text is taken as the number: "500" with "SP" reads
    // "500 SP".
    return grouped(reward.substr(0, reward.find(currency))) + " " + currency;
}

}  // namespace

void OzmCtrlItemReward::SetData_League(const std::string& rank, const std::string& gp,
                                       const std::string& sp) {
    m_lblRank->setText(rank);
    showReward(*m_lblReward1, amountOrDash(gp, "GP"), OzmColorManager::GP);
    showReward(*m_lblReward2, amountOrDash(sp, "SP"), OzmColorManager::SP);
}

void OzmCtrlItemReward::SetData_Challenge(const sDataChallengeReward& table, int band) {
    const Handle<Sprite> picture = part("sprReward1");
    // The suffix decides the currency, and with it the sprite, the text to cut off and the colour.
    // "300HP" gives "300 HP" in the honour colour.
    const bool isHonour = table.szKeyReward1[band].ends_with("HP");
    const std::string currency = isHonour ? "HP" : "GP";

    m_lblRank->setText(table.szRankName[band]);
    picture->setSprite("items/Icon_Item_" + currency);
    // The band indexes the rank names and both reward lists, so it must be valid in all three.
    showReward(*m_lblReward1, spaced(table.szKeyReward1[band], currency),
               isHonour ? OzmColorManager::HonorPoints : OzmColorManager::GP);
    showReward(*m_lblReward2, spaced(table.szKeyReward2[band], "SP"), OzmColorManager::SP);
}

void OzmCtrlItemReward::SetData_Tour(const sDataTournament& line, int ownRank) {
    constexpr int kLowestRewardedRank = 32;
    const Handle<Sprite> picture = part("sprReward1");
    const Handle<Widget> checkMark = part("sprCheckMark");

    m_lblRank->setText(line.szRank);
    picture->setSprite("items/Icon_Item_" + line.szKeyRewardItem);
    showReward(*m_lblReward1, localText("item", line.szKeyRewardItem) + " " + line.szKeyRewardCount,
               OzmColorManager::Item);
    showReward(*m_lblReward2, amountOrDash(line.szKeyRewardSP, "SP"), OzmColorManager::SP);
    // An own rank beyond 32 counts as 32, so rank 50 marks the line whose iRank is 32. A better
    // rank needs a line with exactly its number.
    checkMark->setAlpha(std::min(ownRank, kLowestRewardedRank) == line.iRank ? 1 : 0);
}

void OzmCtrlItemReward::SetData_VIP(const sDataVIP& vip, int clubLevel) {
    const Handle<Label> usedGP = part("lblUsedGP");
    const Handle<Sprite> picture = part("sprReward1");
    const Handle<SceneObject> checkMark = part("sprCheckMark");

    m_lblRank->setText(formatText("Lv.{0}", vip.iLevel));
    usedGP->setText(OzmGlobal::MakeNumFormat(vip.iNeedGP) + " GP");
    picture->setSprite("items/Icon_Item_" + vip.szKeyBenefit1_Type);
    // The type decides how szKeyBenefit1 is read: an amount for "GP", otherwise the text key of an
    // item.
    if (vip.szKeyBenefit1_Type == "GP") {
        showReward(*m_lblReward1, grouped(vip.szKeyBenefit1) + " GP", OzmColorManager::GP);
    } else {
        showReward(*m_lblReward1,
                   localText("item", vip.szKeyBenefit1) + " " + localText("item", vip.szKeyBenefit1_Type),
                   OzmColorManager::Item);
    }
    showReward(*m_lblReward2, grouped(vip.szKeyBenefit2) + " SP", OzmColorManager::SP);
    // Marks the line of the club's exact level, not the levels below it.
    checkMark->setActive(vip.iLevel == clubLevel);
}

}  // namespace ozm
