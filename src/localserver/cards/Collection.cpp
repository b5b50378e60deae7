// The collection book: each grade of each footballer is registered once, for honour points.

#include <bit>
#include <map>

#include "foundation/rules/ExchangeAndCollection.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Mail.hpp"

namespace ozm::local {
namespace {

// Keeps one row for each club and footballer, in which Grades is a set of bits, one for each
// registered grade. Rows are keyed by the base licence, which the grades of a footballer share.
// Two queries unpack the bits, for a whole position or for one footballer, and registerCard adds a
// bit and mails the honour. The card itself stays with the club.
constexpr const char* kTables = R"(
    CREATE TABLE collection (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Player INT NOT NULL, Grades INT NOT NULL,
        PRIMARY KEY (ClubID, Player));
)";

// A footballer without a row reads as 0, meaning no grade yet; registerCard builds on that for the
// first entry.
int gradesOf(Call& call, int baseId) {
    return call.db.value("SELECT Grades FROM collection WHERE ClubID = ? AND Player = ?", call.club.id(),
                         baseId);
}

void listPosition(Call& call) {
    const int position = call.data.integer("PlayerPosition", 0, toInt(eOzmPosition::ST));
    // The club's book is loaded once, so the loop over the footballers below needs no query for
    // each of them.
    std::map<int, int> registered;
    for (const auto& [player, grades] :
         call.db.all<int, int>("SELECT Player, Grades FROM collection WHERE ClubID = ?", call.club.id())) {
        registered[player] = grades;
    }
    Rows<eOzmMSGCollection> rows;
    for (const sDataPlayer& player : call.tables.m_mapRealPlayer.rows()) {
        const int baseId = OzmGlobal::GetBaseLicense(player.iID);
        // The player table has a row for each grade, so taking grade 1 alone lists a footballer
        // once.
        const bool isLowestGrade = OzmGlobal::gradeOfLicense(player.iID) == 1;
        // Looking up a footballer who is not in the map yields 0, so unregistered ones are listed
        // too.
        if (isLowestGrade && player.iPosition == position) rows.emplace_back(baseId, registered[baseId]);
    }
    call.reply.set(rows);
}

void showPlayer(Call& call) {
    using enum eOzmMSGCollectionPlayer;
    const int baseId = call.data.integer("PlayerLicenseBaseID");
    const int grades = gradesOf(call, baseId);
    Row<eOzmMSGCollectionPlayer> row;
    row[PlayerLicenseBaseID] = baseId;
    // Grades count from 1 and columns from PlayerRegister1, hence grade - 1; the register columns
    // have to follow one another in the enum.
    for (int grade = 1; grade <= OzmGlobal::iMaxPlayerGrade; ++grade) {
        row[columnAfter(PlayerRegister1, grade - 1)] =
            (grades & OzmGlobal::collectionBit(grade)) != 0 ? 1 : 0;
    }
    call.reply.set(Rows<eOzmMSGCollectionPlayer>{row});
}

void registerCard(Call& call) {
    const Card card = call.club.card(call.data.integer("PlayerID"));
    const int before = gradesOf(call, card.baseId());
    // If the grade was registered before, its bit changes nothing, grades equals before and the
    // check below refuses the request.
    const int grades = before | OzmGlobal::collectionBit(card.grade());
    require(card.isPlayer() && card.baseId() == call.data.integer("PlayerLicenseBaseID") && grades != before);
    // REPLACE writes the whole row, so grades has to contain the earlier bits as well as the new
    // one.
    call.db.run("REPLACE INTO collection VALUES (?, ?, ?)", call.club.id(), card.baseId(), grades);

    const sDataPlayer& player = call.tables.GetPlayer(card.license);
    int honour = player.iCollectionRewardCount;
    for (const auto& bonus : OzmGlobal::kCollectionBonuses) {
        // The count must match exactly, so a bonus is paid once: one for three grades comes with
        // the third registration and not again with the fourth. Bits 1011, for instance, count as
        // 3. The cast is needed because popcount takes unsigned types only.
        if (std::popcount(static_cast<unsigned>(grades)) == bonus.grades) honour += bonus.honour;
    }
    // Without honour no letter is sent, but the reply still reports the 0.
    if (honour > 0) sendMail(call.club, {MailTitle::Collection, player.iCollectionRewardID, honour});
    call.club.did({Deed::CardRegistered});
    call.reply.setParam(honour);
}

}  // namespace

void installCollection(Features& features) {
    features.schema("collection", {kTables});
    features.query(eOzmMessage::CollectionInfo, listPosition);
    features.query(eOzmMessage::CollectionPlayerList, showPlayer);
    features.action(eOzmMessage::CollectionPlayerRegister, registerCard);
}

}  // namespace ozm::local
