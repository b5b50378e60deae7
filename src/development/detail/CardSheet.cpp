/*
 * Fills the detail sheet from one card record, part by part. Name, growth and history come from
 * the card itself, and most personal facts from the player data behind its licence. The slots are
 * shown before the abilities, because each slot also yields what it adds, and the sum of these
 * shares goes into the ability bars.
 */
#include "development/detail/CardSheet.hpp"

#include <algorithm>
#include <cmath>

#include "squad/card/CardLooks.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGPlayer;

struct Counter {
    Column season;
    Column total;
};

/// In the order of the history's labels.
constexpr std::array<Counter, 6> kHistory{
    {{Column::LumenLeagueSeasonGoal, Column::LumenLeagueTotalGoal},
     {Column::LumenLeagueSeasonAssist, Column::LumenLeagueTotalAssist},
     {Column::LumenLeagueSeasonMatch, Column::LumenLeagueTotalMatch},
     {Column::WorldRankingSeasonGoal, Column::WorldRankingTotalGoal},
     {Column::WorldRankingSeasonAssist, Column::WorldRankingTotalAssist},
     {Column::WorldRankingSeasonMatch, Column::WorldRankingTotalMatch}}};

std::string outOf(int part, int whole) {
    return formatText("{0}/{1}", part, whole);
}

// A whole of 0 means that there is nothing left to reach, so the bar is full. Otherwise 30 of 120
// gives 0.25.
float shareOf(int part, int whole) {
    return whole == 0 ? 1 : static_cast<float>(part) / static_cast<float>(whole);
}

// With base 50, bonus -2.5 and top 60 the bar gets 50, -2 and 60, since the casts cut toward zero,
// while the labels get 47.5 and 2.5. The second label has no sign; the gain and loss marks tell
// it.
void showAbility(SceneObject& row, float base, float bonus, float top) {
    require<OzmCtrlChangeSlider>(*row.find("bar"))
        .SetSingleSlider(static_cast<int>(base), static_cast<int>(bonus), static_cast<int>(top));
    require<Label>(*row.find("Content1")).setText(OzmGlobal::MakeNumFormat(base + bonus, 1));
    require<Label>(*row.find("Content2"))
        .setText(bonus == 0 ? "" : OzmGlobal::MakeNumFormat(std::abs(bonus), 1));
    row.find("gain")->setActive(bonus > 0);
    row.find("loss")->setActive(bonus < 0);
}

}  // namespace

void CardSheet::show(const CPlayer& card) {
    showName(card);
    showGrade(card);
    showLevel(card);
    showPerson(card);
    showHistory(card);
    showAbilities(card, showSlots(card));
}

void CardSheet::showName(const CPlayer& card) {
    // An empty name on the card means that it still bears the footballer's own, so there is
    // nothing to restore.
    const bool isRenamed = !card.text(Column::Name).empty();
    m_inpName->setText(
        OzmGlobal::GetRealPlayerCardName(card.text(Column::Name), card.integer(Column::License)));
    m_inpName->setStyle(isRenamed ? "givenName" : "ownName");
    m_btnRedo->setActive(isRenamed);
    m_btnEdit->setActive(!isRenamed);
}

void CardSheet::showGrade(const CPlayer& card) {
    const int grade = card.integer(Column::Grade);
    const int exp = card.integer(Column::GradeExp);
    const int needed = OzmGlobal::m_gradeExp.at(grade);
    m_lblGrade->setText(std::string(OzmGlobal::m_szGradeName.at(grade)));
    m_lblGrade->setColor(OzmColorManager::gradeColor(grade));
    m_lblGradeExp->setText(needed == 0 ? "MAX" : outOf(exp, needed));
    m_ctrlSliderGrade->setValue(shareOf(exp, needed));
    m_ctrlSliderGrade->setColor(OzmColorManager::gradeColor(grade));
}

void CardSheet::showLevel(const CPlayer& card) {
    const int level = card.integer(Column::Level);
    const int maxLevel = card.integer(Column::MaxLevel);
    const int exp = card.integer(Column::LevelExp);
    // The experience needed is looked up under the level to be reached: a card at level 4 is
    // measured against the entry for level 5.
    const int needed = OzmDataManager::inst().GetPlayerLevel(level + 1, card.integer(Column::CardType));
    m_lblLevel->setText(outOf(level, maxLevel));
    m_lblLevelExp->setText(level == maxLevel ? "MAX" : outOf(exp, needed));
    m_ctrlSliderLevel->setValue(shareOf(exp, needed));
}

void CardSheet::showPerson(const CPlayer& card) {
    const sDataPlayer& player = OzmDataManager::inst().GetPlayer(card.integer(Column::License));
    // The position is taken from the card, unlike the other facts here.
    m_lblPosition->setText(std::string(positionName(card.as<eOzmPosition>(Column::Position))));
    m_lblNation->setText(localText("nation", player.iNation));
    m_lblNo->setText(formatText("No.{0}", player.iNo));
    m_lblHeight->setText(formatText("{0} cm", player.iHeight));
    m_lblWeight->setText(formatText("{0} kg", player.iWeight));
    m_lblAge->setText(std::to_string(player.iAge));
}

void CardSheet::showHistory(const CPlayer& card) {
    // The labels are indexed without a check, so the layout needs one for each pair in kHistory.
    for (std::size_t i = 0; i < kHistory.size(); ++i)
        m_lblHistory[i]->setText(outOf(card.integer(kHistory[i].season), card.integer(kHistory[i].total)));
}

Abilities CardSheet::showSlots(const CPlayer& card) {
    Abilities bonus{};
    for (int slot = 0; slot < kSlotsPerKind; ++slot) {
        const SkillSlot skill = SkillSlot::of(card, slot);
        const CampSlot camp = CampSlot::of(card, slot);
        m_ctrlFieldSkill[slot]->SetData(skill);
        m_ctrlFieldTraining[slot]->SetData(camp);
        // The shares are added stat by stat: 2 from a skill, 1 from a camp and 3 from a piece of
        // equipment make 6. The call to showEquipment also draws its slot.
        for (const Abilities& share : {skill.bonus(), camp.bonus(), showEquipment(card, slot)})
            std::ranges::transform(bonus, share, bonus.begin(), std::plus());
    }
    return bonus;
}

Abilities CardSheet::showEquipment(const CPlayer& card, int slot) {
    const EquipmentLook piece = wornBy(card, slot);
    const auto wearer = OzmCtrlFieldItemEquip::Wearer::of(card, slot);
    m_ctrlFieldEquip[slot]->SetData(piece, wearer);

    Abilities bonus{};
    // `bonus` starts at zero, so the result is the share of this slot alone. The same piece and
    // wearer serve the picture and the sum, which keeps the two in step.
    OzmGlobal::CalcItemAbility(bonus, piece.type, slot, piece.posType, piece.grade, piece.level,
                               wearer.socket, wearer.cardType, wearer.position);
    return bonus;
}

void CardSheet::showAbilities(const CPlayer& card, const Abilities& bonus) {
    Abilities base{};
    float top = 0;
    for (int stat = 0; stat < std::ssize(base); ++stat) {
        base[stat] = parseFloat(card.text(columnAfter(Column::Attack, stat))).value_or(0);
        // All bars share one scale, so a first pass finds the top before any is drawn. A base of
        // 60 with a bonus of -5 counts as 60, and 50 with +8 as 58, which makes the top 60. Text
        // that is not a number counts as 0.
        top = std::max({top, base[stat], base[stat] + bonus[stat]});
    }
    for (int stat = 0; stat < std::ssize(base); ++stat)
        showAbility(*m_abilityRows[stat], base[stat], bonus[stat], top);

    // One of the two rows is shown, though both took part in finding the top.
    const bool isKeeper = card.as<eOzmPosition>(Column::Position) == eOzmPosition::GK;
    m_abilityRows[toInt(eStat::Defense)]->setActive(!isKeeper);
    m_abilityRows[toInt(eStat::Goalkeeper)]->setActive(isKeeper);
}

}  // namespace ozm
