/*
 * Draws one player card and passes on what the player does with it. SetPlayerData copies a record
 * into the fields through read, and the draw methods fill the widgets from those fields, while
 * SetVirtualPlayer overrides some fields for a preview. Parts that a layout may lack are null and
 * are tested before use. Clicks go to m_owner as messages, whereas presses and drags go to the
 * shared OzmCardManager, which also holds the edited slots that GetFormation prefers.
 */
#include "squad/card/OzmCtrlCard.hpp"

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardLooks.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/card/Portrait.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Colors = OzmColorManager;

constexpr int kGradeA = 4;
constexpr int kGradeS = 5;
constexpr int kGradeSS = 6;
constexpr int kLevelsPerGrade = 10;
/// The level of an upgraded hero, before his enhancements.
constexpr int kHeroLevelAtS = 100;
constexpr int kHeroLevelAtSS = 120;
constexpr float kCollarWhiteness = 0.85f;

constexpr std::string_view kCountdown = "training";
/// By eOzmRolePos. The takers of set pieces have no mark.
constexpr std::array kRoleMarks{"card/iconSet_roll_Captine", "card/iconSet_roll_Striker",
                                "card/iconSet_roll_Playmaker"};

// Does nothing for null, so callers can pass optional parts untested.
void show(SceneObject* part, bool shown) {
    if (part) part->setActive(shown);
}

struct State {
    std::string text;
    Colors::State color;
};

// The tests build on each other: squad slots, the camp and everything above Reserve are gone
// before the last two lines, which are left with the reserves.
State stateOf(const OzmCtrlCard& card) {
    const eOzmFormation slot = card.m_eFormation;
    if (isStarter(slot)) return {localText("player", "state0"), Colors::Starter};
    if (slot < eOzmFormation::TrainingCamp) return {localText("player", "state1"), Colors::Substitute};
    if (slot == eOzmFormation::TrainingCamp) {
        if (card.m_fTrainingRemainTime != 0) return {localText("player", "training"), Colors::InTraining};
        return {localText("player", "trainingcomplete"), Colors::Trained};
    }
    if (slot > eOzmFormation::Reserve) return {localText("player", "state3"), Colors::Reserve};
    if (card.m_bSubLineup) return {"*" + localText("player", "state1"), Colors::SubLineup};
    return {localText("player", "state2"), Colors::Reserve};
}

int previewLevel(const OzmCtrlCard& card, eVirtualCardType kind) {
    // Caps the level at ten for each grade: at grade 3, level 45 shows as 30 and level 25 stays
    // 25.
    if (kind == eVirtualCardType::Addup) return std::min(card.m_iLevel, card.m_iGrade * kLevelsPerGrade);
    // From grade S on, the level is a fixed base plus the enhancements: grade 6 with 3
    // enhancements shows 120 + 3 = 123. A hero below grade S keeps his level.
    if (kind == eVirtualCardType::HeroUpgrade && card.m_iGrade >= kGradeS)
        return card.m_iReinforce + (card.m_iGrade == kGradeS ? kHeroLevelAtS : kHeroLevelAtSS);
    return card.m_iLevel;
}

}  // namespace

// Gives null both when the layout has no part of this name and when the part has no T, so one card
// class can serve layouts that show more or less.
template <class T>
T* OzmCtrlCard::optionalPart(std::string_view name) const {
    const SceneObject* found = object().find(name);
    return found ? found->get<T>() : nullptr;
}

OzmCtrlCard::OzmCtrlCard() {
    m_lblPosition = optionalPart<Label>("lblPosition");
    m_lblState = optionalPart<Label>("lblState");
    m_lblGrade = optionalPart<Label>("lblGrade");
    m_sprState = optionalPart<Widget>("sprState");
    m_sprSkin1 = optionalPart<Widget>("sprSkin1");
    m_sprSkin2 = optionalPart<Widget>("sprSkin2");
    m_sprCaptine = optionalPart<Sprite>("sprCaptine");
    on("OnClickDetail", &OzmCtrlCard::OnClickDetail);
    on("OnClickSwap", &OzmCtrlCard::OnClickSwap);
    on("OnClickTrainingComplete", &OzmCtrlCard::OnClickTrainingComplete);
}

void OzmCtrlCard::SetPlayerData(eDisplayCardType form, const CPlayer& record) {
    m_eDisCardType = form;
    // The fields have to be read first, because the draw methods below work from them and not from
    // the record.
    read(record);
    object().setName(std::to_string(m_iID));

    drawName();
    drawFigure();
    drawGrade();
    drawLevel(m_iLevel);
    drawState();
    SetRollPosition(m_myRollPos);
    m_sprLock->setActive(m_iLock == 1);
    // A newly filled card starts without its detail button, which Focus shows again.
    show(m_btnDetail, false);
}

void OzmCtrlCard::SetPlayerData(eDisplayCardType form, int index, SceneObject& owner, Component* checkRoot) {
    m_iIdx = index;
    m_owner = owner;
    if (checkRoot) {
        // A card that is filled again keeps the option it has, instead of getting a second one.
        auto* option = object().get<OzmCheckboxOption>();
        if (!option) option = &object().add<OzmCheckboxOption>();
        option->m_iID = index;
        // The root is either a list, which lends its own checkbox, or a component whose object
        // carries an OzmCheckbox.
        const auto* list = dynamic_cast<OzmCtrlList*>(checkRoot);
        option->m_listRoot = list ? list->checkbox() : require<OzmCheckbox>(checkRoot->object());
    }
    CopyPlayerData(form, index);
    object().scale = Vec3(1);
    object().position = Vec3(0);
}

void OzmCtrlCard::CopyPlayerData(eDisplayCardType form, int index) {
    const CPlayerList& cards = OzmClubManager::inst().m_cMyPlayerList;
    // An index outside the player list leaves the card with its former contents.
    if (index >= 0 && index < cards.size()) SetPlayerData(form, cards[index]);
}

void OzmCtrlCard::SetVirtualPlayer(int grade, int reinforce, int level, eVirtualCardType kind) {
    // Zero means that the value stays. On a card with 3 enhancements and level 40, the values 5,
    // 0, 0 with HeroUpgrade set grade 5 and show level 100 + 3 = 103, while m_iLevel remains 40.
    if (grade != 0) m_iGrade = grade;
    if (reinforce != 0) m_iReinforce = reinforce;
    if (level != 0) m_iLevel = level;
    drawGrade();
    drawLevel(previewLevel(*this, kind));
}

void OzmCtrlCard::read(const CPlayer& record) {
    using enum eOzmMSGPlayer;
    temp = record;
    m_iID = temp.integer(ID);
    m_eFormation = temp.as<eOzmFormation>(Formation);
    m_ePosition = temp.as<eOzmPosition>(Position);
    m_eCardType = temp.as<eOzmCardType>(CardType);
    m_iGrade = temp.integer(Grade);
    m_iLicense = temp.integer(License);
    m_iLevel = temp.integer(Level);
    m_iMaxLevel = temp.integer(MaxLevel);
    m_iReinforce = temp.integer(Enhance);
    m_iLock = temp.integer(Locking);
    // Despite its name, the field holds the scene time at which the training ends, as the record's
    // rest counts from the last update. An update at 100 with 30 left gives 130.
    m_fTrainingRemainTime = OzmCardManager::inst().m_fLastUpdateTime + temp.integer(TrainingCampCool);
    m_szItemName = OzmGlobal::GetRealPlayerCardName(temp.text(Name), m_iLicense);
}

void OzmCtrlCard::drawName() {
    // The small card has room for the surname only.
    const bool shortens =
        m_eDisCardType == eDisplayCardType::Slot && isFootballer() && temp.text(eOzmMSGPlayer::Name).empty();
    // "Ab Cd" becomes "Cd". Without a space, find yields npos, and npos + 1 wraps round to 0, so
    // the whole name stays. Names are escaped so that no character in them is taken for markup.
    m_lblName->setText(
        escapeMarkup(shortens ? m_szItemName.substr(m_szItemName.find(' ') + 1) : m_szItemName));
}

void OzmCtrlCard::drawFigure() {
    const Color color = positionColor(m_ePosition);
    m_sprPicture->setPlace(static_cast<int>(m_eDisCardType));
    m_sprPicture->setPlayer(OzmGlobal::GetBaseLicense(m_iLicense));
    m_sprUniform->setColor(color);
    m_sprUniformCover->setColor(color.mixed(kWhite, kCollarWhiteness));
    m_sprUniform->setActive(isFootballer());
    m_sprUniformCover->setActive(isFootballer());

    const sDataPlayer& player = OzmDataManager::inst().GetPlayer(m_iLicense);
    // Without a player record, seen by the iID 0, there is no nation to take a flag from.
    m_sprNation->setActive(isFootballer() && player.iID != 0);
    if (m_sprNation->isSwitchedOn())
        m_sprNation->setSprite(OzmDataManager::GetStringName("flag", player.iNation));

    if (m_lblPosition) {
        m_lblPosition->setActive(isFootballer());
        m_lblPosition->setText(std::string(positionName(m_ePosition)));
        m_lblPosition->setColor(color);
        m_lblPosition->surface.border = color;
    }
    if (m_sprState) {
        // Used only for cards that are not footballers. Outside the slot EXPCard they are colored
        // as joker cards.
        const Colors::State kind =
            m_eFormation == eOzmFormation::EXPCard ? Colors::ExpCard : Colors::JokerCard;
        m_sprState->setColor(isFootballer() ? color : Colors::m_StateColor[kind]);
    }
}

void OzmCtrlCard::drawGrade() {
    // The clamped grade keeps grade - 1 inside the color table. A card with grade 0 is drawn in
    // the colors of grade 1, but its mark is hidden below, where the raw value is tested.
    const int grade = std::clamp(m_iGrade, 1, OzmGlobal::iMaxPlayerGrade);
    const Color color = Colors::gradeColor(grade);
    const bool isHero = m_eCardType == eOzmCardType::Hero;

    m_sprBack->setColor(Colors::m_GradeBGColor[grade - 1]);
    m_sprMark->setSprite(formatText("card/iconSet_mark{0}", grade));
    m_sprMark->setActive(m_iGrade > 0);
    m_sprMarkFront->setActive(isHero);
    m_lblReinforce->setActive(m_iReinforce != 0);
    m_lblReinforce->setText(std::to_string(m_iReinforce));
    show(m_trmHero, isHero);
    show(m_trmRays, grade >= kGradeA);
    show(m_trmSparkles, grade >= kGradeS);
    show(m_sprBack2, grade >= kGradeSS);
    if (m_sprSkin1) m_sprSkin1->surface.border = color;
    if (m_sprSkin2) m_sprSkin2->setColor(color);

    if (m_lblGrade) {
        std::string stars;
        for (int star = 0; star < grade; ++star) stars += "★";
        m_lblGrade->setText(stars);
        m_lblGrade->setColor(color);
    }
    if (m_trmGrade) {
        Widget::of(*m_trmGrade)->ink = color;
        // The grade part needs a child for every possible grade: at grade 4, the first four are on
        // and the rest are off.
        for (int pip = 0; pip < OzmGlobal::iMaxPlayerGrade; ++pip)
            m_trmGrade->childAt(pip).setActive(pip < grade);
    }
}

void OzmCtrlCard::drawLevel(int level) {
    m_lblLevel->setActive(isFootballer());
    m_lblLevel->setText(m_eDisCardType == eDisplayCardType::Slot ? std::to_string(level) : levelText(level));
}

void OzmCtrlCard::drawState() {
    if (!m_lblState) return;
    const State state = stateOf(*this);
    m_lblState->setText(state.text);
    m_lblState->setColor(Colors::m_StateColor[state.color]);
    m_btnTrainingComplete->setActive(state.color == Colors::Trained);

    // A countdown from the card's former contents may still be running and would overwrite the
    // state just drawn, so it is stopped in every case.
    stopRoutine(kCountdown);
    if (state.color == Colors::InTraining) startRoutine(kCountdown, countDownTraining());
}

// Waits frame by frame for the end time. If that has already passed, the loop is skipped and the
// training shows as complete without a wait.
Routine OzmCtrlCard::countDownTraining() {
    while (m_fTrainingRemainTime > scene().time()) co_await nextFrame();
    // Zero is how stateOf recognizes a finished training if the card is drawn again before new
    // data comes.
    m_fTrainingRemainTime = 0;
    m_lblState->setText(localText("player", "trainingcomplete"));
    m_btnTrainingComplete->setActive(true);
}

void OzmCtrlCard::onEnable() {
    OzmCtrl::onEnable();
    // Drawing the state again also starts the countdown afresh if the training is still running.
    if (m_eFormation == eOzmFormation::TrainingCamp) drawState();
}

eOzmFormation OzmCtrlCard::GetFormation() const {
    const std::vector<eOzmFormation>& slots = OzmCardManager::inst().m_listFMT;
    // The slot being edited goes before the one in the record, which serves only when the index
    // lies outside m_listFMT.
    return m_iIdx >= 0 && m_iIdx < std::ssize(slots) ? slots[m_iIdx] : m_eFormation;
}

void OzmCtrlCard::SetRollPosition(eOzmRolePos role) {
    m_myRollPos = role;
    if (!m_sprCaptine) return;
    m_sprCaptine->setActive(role >= eOzmRolePos::Captain && role <= eOzmRolePos::PlayMaker);
    // Reached only for the roles from Captain to PlayMaker, since kRoleMarks has no entry for
    // others.
    if (m_sprCaptine->isSwitchedOn()) m_sprCaptine->setSprite(kRoleMarks[toInt(role)]);
}

void OzmCtrlCard::SetParent(SceneObject& parent) {
    object().setParent(parent);
    // Scale and position are relative to the parent, so they are reset after the change and the
    // card sits squarely in its new place.
    object().scale = Vec3(1);
    object().position = Vec3(0);
}

void OzmCtrlCard::SwapParent(OzmCtrlCard& other) {
    // The own parent is noted before SetParent replaces it. Both cards need a parent and a valid
    // index, as the slots in m_listFMT are swapped along with the objects.
    SceneObject& ownParent = *object().parent();
    SetParent(*other.object().parent());
    other.SetParent(ownParent);
    OzmCardManager::inst().SwapFMT(m_iIdx, other.m_iIdx);
}

void OzmCtrlCard::Focus(bool focused) {
    show(m_btnDetail, focused);
    // Losing the focus also takes the check mark away, but gaining it shows only the detail
    // button.
    if (!focused) show(object().child("checkmark"), false);
}

void OzmCtrlCard::showSwapButton(bool shown) {
    show(m_btnSwap, shown);
}

void OzmCtrlCard::SetChanged(bool changed, bool out) {
    if (!m_trmChanged) return;
    m_trmChanged->setActive(changed);
    show(m_trmChanged->child("Out"), out);
    show(m_trmChanged->child("In"), !out);
}

void OzmCtrlCard::PlayAnimation() {
    playTween(object(), "appear");
}

void OzmCtrlCard::select() {
    // A card that was filled without a check root may have no option, and then nothing is
    // selected.
    if (auto* option = object().get<OzmCheckboxOption>()) option->OnActivateCheckMark();
}

OzmCtrlCard* OzmCtrlCard::selectedIn(const OzmCheckbox& group) {
    return group.kSelected() ? group.kSelected()->get<OzmCtrlCard>() : nullptr;
}

void OzmCtrlCard::tellOwner(std::string_view message) {
    if (m_owner) m_owner->send(message);
}

void OzmCtrlCard::onClick() {
    tellOwner("OnClickCard");
}

void OzmCtrlCard::OnClickSwap() {
    // The check mark stays on the card that is to come in.
    if (const auto* option = object().get<OzmCheckboxOption>()) option->m_listRoot->setSelected(&object());
    tellOwner("OnClickSwap");
}

void OzmCtrlCard::OnClickTrainingComplete() {
    OzmWebServer::inst().RequestTrainingCampComplete(m_iID);
    OzmCardManager::inst().m_bChangedJustProperty = true;
}

bool OzmCtrlCard::isDraggable() const {
    // Only a small card whose owner handles "OnSwapCard" can be dragged. For the others, onPress
    // and onDrag do nothing.
    return m_eDisCardType == eDisplayCardType::Slot && m_owner && m_owner->handles("OnSwapCard");
}

void OzmCtrlCard::onPress(bool pressed) {
    if (!isDraggable()) return;
    if (pressed) return OzmCardManager::inst().PickCard(*this);
    // A release comes here after a mere press too. DropCard then just ends the drag without moving
    // the card.
    OzmCardManager::inst().DropCard();
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Button2);
}

void OzmCtrlCard::onDrag(Vec2) {
    if (!isDraggable()) return;
    OzmCardManager& manager = OzmCardManager::inst();
    // The press picks only a card that is already the source, so a drag that begins on another
    // card has to select it first.
    if (!manager.m_dragSelected) ForceSelect();
    manager.DragCard();
}

void OzmCtrlCard::ForceSelect() {
    OzmCardManager& manager = OzmCardManager::inst();
    // A source chosen from a list is not replaced by a drag. Nothing is picked then, and DragCard
    // returns at once.
    if (manager.m_srcPlayer && manager.m_srcPlayer->GetDisCardType() == eDisplayCardType::List) return;
    select();
    // The owner has to make this card the source while it handles the message, or PickCard turns
    // the card down. Hence the message goes first.
    tellOwner("OnClickCard");
    manager.PickCard(*this);
}

}  // namespace ozm
