// What a club does to one card without growing it: name, lock, private tactics and sale.

#include <algorithm>

#include "foundation/rules/MatchRules.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/core/Call.hpp"

namespace ozm::local {
namespace {

// Handles requests that each concern a single card of the calling club. Every handler fetches the
// card by PlayerID, checks the request and then saves or removes it; edits are made on a local
// copy and count only once save is called. The lock that one handler sets is what makes the sale
// refuse a card.
constexpr std::size_t kMaxCardNameLength = 20;

/// The empty name brings back the footballer's own.
void changePlayerName(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const std::string name = call.data.text("ChangePlayerName", kMaxCardNameLength);
    // Names have to stay on one line, and only player cards can be renamed.
    require(card.isPlayer() && name.find('\n') == std::string::npos);
    // The empty name skips the text check, as it is a reset and not a text to judge.
    require(name.empty() || OzmGlobal::checkFreeText(name) == TextFault::None);

    card.name = name;
    call.club.save(card);
}

void lockPlayerCard(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    card.locked = call.data.flag("Locking");
    call.club.save(card);
}

void changePrivateTactics(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const std::string code = call.data.text("PrivateTactics", kDefaultPrivateTactics.size());
    // The length passed to text is only an upper bound, so shorter codes are refused here. What
    // remains has exactly as many digits as the default, each from 1 to 5.
    require(card.isPlayer() && code.size() == kDefaultPrivateTactics.size());
    require(std::ranges::all_of(code, [](char digit) { return digit >= '1' && digit <= '5'; }));

    card.privateTactics = code;
    call.club.save(card);
}

void sellPlayerCard(Call& call) {
    const Card card = call.club.card(call.data.integer("PlayerID"));
    require(card.isReserve(), Error::SellPlayerCard_CanSellReservePlayerCard);
    // Equipment has to come off first, since it is stored on the card and would go with it.
    require(!card.locked && !card.wearsEquipment());

    call.club.remove(card);
    // The local copy outlives the removal, so its grade can still set the price.
    call.club.earn(Currency::SP, OzmGlobal::m_playerSellSP.at(card.grade()));
    call.club.did({Deed::CardSold});
}

}  // namespace

void installCardCare(Features& features) {
    features.action(eOzmMessage::ChangePlayerName, changePlayerName);
    features.action(eOzmMessage::LockPlayerCard, lockPlayerCard);
    features.action(eOzmMessage::ChangePrivateTactics, changePrivateTactics);
    features.action(eOzmMessage::SellPlayerCard, sellPlayerCard);
}

}  // namespace ozm::local
