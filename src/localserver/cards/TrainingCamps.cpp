/*
 * Sends a reserve card to a training camp and brings it back with a random result, or with none if
 * the camp is cancelled. The card's formation slot says that it is away, and the one camp entry
 * with an ID but neither gain nor penalty says where. Starting creates such an entry; completing,
 * early or on time, fills it in through finishCamp, and cancelling clears its ID. Both ways home
 * end in bringHome, which saves the card.
 */
#include <algorithm>

#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"

namespace ozm::local {
namespace {

struct CampResult {
    int gain = 0;
    int penalty = 0;
    int weight = 0;
};

bool isAtCamp(const Card& card) {
    return card.slot == eOzmFormation::TrainingCamp;
}

/// The card must be at a camp. That camp is the one without a result.
Card::Camp& runningCamp(Card& card) {
    const auto camp = std::ranges::find_if(card.camps, [](const Card::Camp& each) {
        return each.id != 0 && each.gain == 0 && each.penalty == 0;
    });
    require(camp != card.camps.end());
    return *camp;
}

void bringHome(Call& call, Card& card) {
    card.slot = eOzmFormation::Reserve;
    card.trainingEnds = 0;
    call.club.save(card);
}

void finishCamp(Call& call, Card& card) {
    static const std::vector<CampResult> kResults =
        readServerTable<CampResult>("TrainingResults", [](const OzmCSV& row) {
            return CampResult{row.GetFieldToInt(0), row.GetFieldToInt(1), row.GetFieldToInt(2)};
        });
    // The draw yields an index into the table. The drawn row needs a gain or a penalty other than
    // 0, or runningCamp would still take the finished camp for a running one.
    const CampResult& result = kResults[call.dice.weighted(kResults, &CampResult::weight)];
    Card::Camp& camp = runningCamp(card);
    camp.gain = result.gain;
    camp.penalty = result.penalty;
    // This saves the card, so the result has to be in it by now.
    bringHome(call, card);
    call.club.increase(ClubColumn::AchieveTraining);
    call.club.did({Deed::TrainingCompleted});
}

void startCamp(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const sDataTraining& offer = call.tables.GetTraingCamp(call.data.integer("TrainingCamp"));
    Card::Camp& camp = card.camps[call.data.integer("TrainingCampSlot", 0, kCardSlots - 1)];
    require(offer.iID != 0);
    require(!isAtCamp(card), Error::TrainingCamp_AlreadyTrainingCamp);
    require(card.slot == eOzmFormation::Reserve, Error::TrainingCamp_IsNotReservePlayerCard);
    // A camp may be repeated in its own slot but not held in two. With camps 5, 0 and 8 in the
    // slots, camp 8 may start in the third slot but not in the second.
    require(camp.id == offer.iID || std::ranges::count(card.camps, offer.iID, &Card::Camp::id) == 0,
            Error::TrainingCamp_AlreadyTrainingCamp);

    // Replacing a camp costs GP on top of the SP price, even when the same camp is repeated.
    if (camp.id != 0)
        call.club.pay(Currency::GP, OzmGlobal::m_changeTrainingGP, Error::TrainingCamp_IsNotEnoughGP);
    call.club.pay(Currency::SP, offer.iPrice, Error::TrainingCamp_IsNotEnoughSP);
    // The old gain and penalty are dropped, which marks the entry as running, while the slot's
    // socket keeps its level.
    camp = {.id = offer.iID, .socket = camp.socket};
    card.slot = eOzmFormation::TrainingCamp;
    card.trainingEnds = call.now + offer.iPerid * kHour;
    call.club.save(card);
}

void completeCamp(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    require(isAtCamp(card), Error::TrainingCampComplete_PlayerCardIsNotTraining);
    require(card.trainingEnds <= call.now, Error::TrainingCampComplete_RemainTrainingCool);
    finishCamp(call, card);
}

void completeCampEarly(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    require(isAtCamp(card));

    // The countdown that the player sees has already left the second that the server is still in.
    const int secondsLeft = std::max(0, secondsUntil(card.trainingEnds, call.now) - 1);
    // Only whole hours count: 7200 seconds left become 7199 and are priced as 1 hour.
    call.club.pay(Currency::GP, OzmGlobal::trainingImmediatePrice(secondsLeft / kHour));
    finishCamp(call, card);
}

void cancelCamp(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    require(isAtCamp(card), Error::TrainingCampCancel_PlayerCardIsNotTraining);

    // Clearing the ID frees the slot and keeps its socket. A result that this camp replaced was
    // already lost at the start.
    runningCamp(card).id = 0;
    bringHome(call, card);
}

void listCamps(Call& call) {
    call.reply.set(call.club.info());
    call.reply.set(call.club.rowsOf(call.club.cards()));
}

}  // namespace

void installTrainingCamps(Features& features) {
    features.action(eOzmMessage::TrainingCamp, startCamp);
    features.action(eOzmMessage::TrainingCampComplete, completeCamp);
    features.action(eOzmMessage::TrainingCampEarlyComplete, completeCampEarly);
    features.action(eOzmMessage::TrainingCampCancel, cancelCamp);
    features.query(eOzmMessage::TrainingCampList, listCamps);
}

}  // namespace ozm::local
