/*
 * Serves the requests that reroll a card's skill and that open, raise or remove one of its
 * sockets. Each handler works on its own Card object, so a change lasts only once save has written
 * that object back. The three socket handlers share socketOf, which hands them a reference into
 * that object, and they tell a missing socket (kNoSocket) from an open one of level 0.
 */
#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"

namespace ozm::local {
namespace {

/// The reply's parameter for an enhancement that was paid for and did not take.
constexpr int kEnhancementFailed = 1;

void changePlayerSkill(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const int slot = call.data.integer("ChangeSkillSlot", 0, kCardSlots - 1);
    // An empty slot has skill ID 0 and is refused before any GP is taken.
    require(card.skills[slot].id != 0, Error::ChangePlayerSkill_IsNotPlayerSkill);

    call.club.pay(Currency::GP, OzmGlobal::m_changeSkillGP, Error::ChangePlayerSkill_IsNotEnoughGP);
    rollSkill(call.tables, call.dice, card, slot);
    call.club.save(card);
    call.club.did({Deed::SkillChanged});
}

/// The level of the socket that the request names.
int& socketOf(Card& card, const Fields& data) {
    const int slot = data.integer("SocketIndex", 0, kCardSlots - 1);
    const auto type = data.choice("SocketType", eOzmSocketType::Item, eOzmSocketType::Training);
    // The result refers into the card passed in, so that card has to outlive it and be saved after
    // a change.
    if (type == eOzmSocketType::Item) return card.worn[slot].socket;
    return type == eOzmSocketType::Skill ? card.skills[slot].socket : card.camps[slot].socket;
}

void expandSocket(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    int& socket = socketOf(card, call.data);
    require(card.isPlayer() && socket == kNoSocket);

    call.club.useItem(toInt(eOzmInventory::Socket));
    socket = 0;
    call.club.save(card);
}

void enhanceSocket(Call& call) {
    static const std::vector<int> kPercentFromLevel =
        readServerTable<int>("SocketEnhance", [](const OzmCSV& row) { return row.GetFieldToInt(1); });
    Card card = call.club.card(call.data.integer("PlayerID"));
    int& socket = socketOf(card, call.data);
    require(socket != kNoSocket && socket < OzmGlobal::m_socketEnchanceMAX.at(card.grade()));

    call.club.pay(Currency::SP, OzmGlobal::m_socketEnchanceSP.at(socket + 1));
    // The price above goes by the level to be reached and the chance by the present one: at level
    // 2 they are entries 3 and 2. A failed roll returns before save, so the level stays as it was.
    if (!call.dice.chance(call.club.boosted(Buff::SocketEnhance, kPercentFromLevel.at(socket))))
        return call.reply.setParam(kEnhancementFailed);
    ++socket;
    call.club.save(card);
    call.club.did({Deed::SocketEnhanced});
}

void removeSocket(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    int& socket = socketOf(card, call.data);
    require(socket != kNoSocket);

    socket = kNoSocket;
    call.club.save(card);
    // The sum is the same for every level, and a socket opened again starts from 0.
    call.club.earn(Currency::HP, OzmGlobal::m_removeReturnHP);
}

}  // namespace

void installSkillsAndSockets(Features& features) {
    features.repeatableAction(eOzmMessage::ChangePlayerSkill, changePlayerSkill);
    features.action(eOzmMessage::SocketExpansion, expandSocket);
    features.repeatableAction(eOzmMessage::SocketEnhance, enhanceSocket);
    features.action(eOzmMessage::SocketRemove, removeSocket);
}

}  // namespace ozm::local
