// Founding, finding and describing associations.

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/association/Association.hpp"
#include "localserver/model/Mail.hpp"

namespace ozm::local {
namespace {

using namespace AssociationRules;
using Info = eOzmMSGAssociationInfo;

// Bounds the reply of a search, for which each hit costs the several queries of Association::info.
constexpr int kSearchResults = 40;

// NOCASE on Name makes both the UNIQUE rule and plain "=" comparisons ignore the case of ASCII
// letters. AUTOINCREMENT keeps the ID of a closed association from being given to a new one.
// DeputyID has no foreign key because 0 marks a vacant office. association_member is keyed by club
// alone and not tied to an association, so its row survives a change of association.
// association_purchase has no key, so a club can have several rows for one item on one day.
constexpr const char* kTables = R"(
    CREATE TABLE association (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        FounderName TEXT NOT NULL,
        CreateTime TEXT NOT NULL,
        LeaderID INT NOT NULL REFERENCES club,
        DeputyID INT NOT NULL DEFAULT 0,
        Notice TEXT NOT NULL DEFAULT '',
        Introduce TEXT NOT NULL DEFAULT '',
        Emblem TEXT NOT NULL DEFAULT '',
        Level INT NOT NULL DEFAULT 1,
        Funds INT NOT NULL DEFAULT 0,
        SettledDay INT NOT NULL);
    CREATE TABLE association_building (
        AssociationID INT NOT NULL REFERENCES association ON DELETE CASCADE,
        Building INT NOT NULL,
        Level INT NOT NULL DEFAULT 0,
        BuffEnd INT NOT NULL DEFAULT 0,
        PRIMARY KEY (AssociationID, Building));
    CREATE TABLE association_member (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        Contribution INT NOT NULL DEFAULT 0,
        AttendedDay INT NOT NULL DEFAULT 0,
        DonatedDay INT NOT NULL DEFAULT 0);
    CREATE TABLE association_purchase (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        ItemID INT NOT NULL,
        Day INT NOT NULL);
    CREATE INDEX association_purchase_of_club ON association_purchase (ClubID);
    CREATE INDEX club_of_association ON club (AssociationID);
)";

/// An introduction or a notice, with its filtered words masked.
std::string freeText(Call& call, std::string_view key) {
    const std::string text = call.data.text(key, kMaxTextLength);
    // Empty text skips the check, so that a leader can clear a notice or an introduction.
    require(text.empty() || OzmGlobal::checkFreeText(text) == TextFault::None);
    // Filtered words are masked and the rest is kept, unlike in a name, where they lead to a
    // refusal.
    return OzmGlobal::maskFilteredWords(call.tables, text);
}

void associationInfo(Call& call) {
    const std::optional<Association> association = Association::of(call.club);
    // Belonging to no association is a normal answer here and gives an empty list, not a refusal.
    call.reply.set(association ? Rows<Info>{association->info()} : Rows<Info>{});
    // The caller's own member row goes along in the reply, but only if there is an association for
    // it to belong to.
    if (association) call.reply.set(association->memberRow(call.club));
}

void searchList(Call& call) {
    const std::string name = call.data.text("SearchAssociationName", kMaxNameLength);
    Rows<Info> found;
    // Matches the text anywhere in the name, ignoring case; SQLite's instr finds an empty text in
    // every name, so an empty search would list the first associations in order. Those led by a
    // computer club come last, and within each group the higher levels come first.
    for (const int id : call.db.column("SELECT a.ID FROM association a JOIN club c ON c.ID = a.LeaderID "
                                       "WHERE instr(lower(a.Name), lower(?)) "
                                       "ORDER BY c.Computer, a.Level DESC, a.ID LIMIT ?",
                                       name, kSearchResults)) {
        // The notice is for members.
        found.emplace_back(Association(call.world, id).info())[Info::Notice] = "";
    }
    call.reply.set(std::move(found));
}

void found(Call& call) {
    const std::string name = call.data.text("AssociationName", kMaxNameLength);
    // A club can belong to one association at a time, and admit doesn't test this itself, so it
    // must be ruled out here.
    require(!Association::of(call.club), Error::AssociationFound_AlreadyJoinOtherAssociation);
    require(call.club.level() >= OzmGlobal::associationFoundLevel,
            Error::AssociationFound_IsNotClubLevelAssociationFound);
    Association::requireUsableName(call.world, name, Error::AssociationFound_AlreadyExistName);

    // Payment comes after the other checks, so a club that is refused for its membership, level or
    // name pays nothing.
    call.club.pay(Currency::SP, kFoundingSP, Error::AssociationFound_IsNotEnoughSP);
    Association::found(call.club, name);
}

void close(Call& call) {
    Association association = Association::ledBy(call.club, Error::AssociationClose_IsNotJoinAssociation,
                                                 Error::AssociationClose_IsNotAssociationLeader);
    // The leader must be the last member. Otherwise the remaining clubs would keep an
    // AssociationID that no longer leads anywhere.
    require(association.memberCount() == 1);

    // The letter takes its sender's name from the association's row, so it has to be sent before
    // that row is deleted.
    sendMail(call.club, {.title = MailTitle::AssociationClosure,
                         .itemId = kItemAssociationLetter,
                         .senderName = association.name()});
    // Applications lie in the leader's mail. Once the association is gone they have nothing left
    // to apply to, so they are removed with it.
    call.db.run("DELETE FROM mail WHERE ClubID = ? AND Title = ?", call.club.id(),
                MailTitle::AssociationApplication);
    // Release clears the club's AssociationID and its contribution; deleting the association would
    // do neither, as only the building rows cascade.
    association.release(call.club);
    call.db.run("DELETE FROM association WHERE ID = ?", association.id());
}

void levelUp(Call& call) {
    Association association = Association::ledBy(call.club, Error::AssociationLevelUp_IsNotJoinAssociation,
                                                 Error::AssociationLevelUp_IsNotAssociationLeader);
    // At the highest level there is no next entry in the table, and the call is refused before any
    // funds are spent.
    require(call.tables.m_mapAssociationLevel.contains(association.level() + 1));

    // The price stands in the entry of the level being left, not of the one reached: going from 3
    // to 4 costs the iLevelUpContribution of level 3.
    association.spend(call.tables.GetAssociationLevel(association.level()).iLevelUpContribution,
                      Error::AssociationLevelUp_IsNotEnoughContribution);
    call.db.run("UPDATE association SET Level = Level + 1 WHERE ID = ?", association.id());
}

void changeName(Call& call) {
    const std::string name = call.data.text("ChangeAssociationName", kMaxNameLength);
    Association association = Association::ledBy(call.club, Error::AssociationNameChange_IsNotJoinAssociation,
                                                 Error::AssociationNameChange_IsNotAssociationLeader);
    // Tested before the funds are touched, so an unusable name costs nothing. The price is then
    // taken from the association's funds, not from the leader's own currency.
    Association::requireUsableName(call.world, name, Error::AssociationNameChange_AlreadyExistName);

    association.spend(OzmGlobal::associationNameChangeCost,
                      Error::AssociationNameChange_IsNotEnoughContribution);
    call.db.run("UPDATE association SET Name = ? WHERE ID = ?", name, association.id());
}

void changeNotice(Call& call) {
    // Only the leader gets past this point; ledBy refuses the deputy as well. The text is read and
    // checked only after that.
    const Association association =
        Association::ledBy(call.club, Error::AssociationNoticeChange_IsNotJoinAssociation,
                           Error::AssociationNoticeChange_IsNotAssociationLeader);
    call.db.run("UPDATE association SET Notice = ? WHERE ID = ?", freeText(call, "ChangeAssociationNotice"),
                association.id());
}

void changeIntroduction(Call& call) {
    const Association association =
        Association::ledBy(call.club, Error::AssociationIntroduceChange_IsNotJoinAssociation,
                           Error::AssociationIntroduceChange_IsNotAssociationLeader);
    call.db.run("UPDATE association SET Introduce = ? WHERE ID = ?",
                freeText(call, "ChangeAssociationIntroduce"), association.id());
}

void changeEmblem(Call& call) {
    const std::string address = call.data.text("ChangeAssociationEmblem", kMaxAddressLength);
    // Changing the emblem is free, unlike changing the name, but just as much reserved to the
    // leader.
    const Association association =
        Association::ledBy(call.club, Error::AssociationEmblemChange_IsNotJoinAssociation,
                           Error::AssociationEmblemChange_IsNotAssociationLeader);
    call.db.run("UPDATE association SET Emblem = ? WHERE ID = ?", address, association.id());
}

// Completes a club's record with what is stored in the association's row. A club without an
// association has ID 0, which finds no row, and both columns are then left as they were.
void nameInClubRecord(Club& club, Row<ClubColumn>& row) {
    const auto named = club.world().db.first<std::string, std::string>(
        "SELECT Name, Emblem FROM association WHERE ID = ?", row[ClubColumn::AssociationID]);
    if (!named) return;
    row[ClubColumn::AssociationName] = std::get<0>(*named);
    row[ClubColumn::AssociationEmblem] = std::get<1>(*named);
}

}  // namespace

void installAssociations(Features& features) {
    using enum eOzmMessage;
    features.schema("association", {kTables});
    // Handlers that only read are registered as queries, and those that change the database as
    // actions.
    features.query(AssociationInfo, associationInfo);
    features.query(AssociationSearchList, searchList);
    features.action(AssociationFound, found);
    features.action(AssociationClose, close);
    features.action(AssociationLevelUp, levelUp);
    features.action(AssociationNameChange, changeName);
    features.action(AssociationNoticeChange, changeNotice);
    features.action(AssociationIntroduceChange, changeIntroduction);
    features.action(AssociationEmblemChange, changeEmblem);
    features.fillIn<ClubColumn>(nameInClubRecord);

    // The remaining parts of the feature are installed from here, so one call to
    // installAssociations sets up all of it.
    installAssociationMembers(features);
    installAssociationFunds(features);
    installComputerAssociations(features);
}

}  // namespace ozm::local
