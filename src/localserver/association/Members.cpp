// Joining and leaving an association, and its offices. An invitation or an application is open for as long as
// its letter lies in the mailbox.

#include "foundation/rules/Constants.hpp"
#include "localserver/association/Association.hpp"
#include "localserver/chat/ClubNews.hpp"
#include "localserver/model/Mail.hpp"

namespace ozm::local {
namespace {

// Brings clubs into and out of associations, with letters as the only record of a pending request.
// An invitation carries the association's id in Param and lies with the invited club; an
// application carries the applicant's id and lies with the leader. hasLetter is the test that both
// acceptances make, so a letter that has expired or whose Param was set to 0 no longer opens the
// door. Handlers check membership, office and room before they admit or release anyone.
bool hasLetter(const Club& club, MailTitle title, int about) {
    World& world = club.world();
    return world.db.exists("SELECT 1 FROM mail WHERE ClubID = ? AND Title = ? AND Param = ? AND Expires > ?",
                           club.id(), title, about, world.now);
}

// While an equal letter is still open, a repeat sends nothing and is no error. Equal means the
// same title and the same subject, so two associations can each have an invitation with one club.
void sendLetterOnce(Club receiver, MailTitle title, int about, const std::string& senderName) {
    if (hasLetter(receiver, title, about)) return;
    sendMail(receiver,
             {.title = title, .itemId = kItemAssociationLetter, .param = about, .senderName = senderName});
}

void sendInvitation(const Association& association, const Club& club) {
    sendLetterOnce(club, MailTitle::AssociationInvitation, association.id(), association.name());
}

/// Admits the club, and uses up the letters that would let it in again.
void welcome(Association& association, Club& club) {
    association.admit(club);
    // For club 7 joining association 3, the first half finds the invitation with Param 3 in its
    // own mailbox, the second half its applications, with Param 7, in the mailboxes of leaders.
    // The letters stay but hasLetter no longer matches them. Invitations from other associations
    // are left as they are; acceptInvitation refuses a club that is already a member somewhere.
    club.world().db.run(
        "UPDATE mail SET Param = 0 WHERE (ClubID = ?1 AND Title = ?2 AND Param = ?3) OR (Title = ?4 AND "
        "Param = ?1)",
        club.id(), MailTitle::AssociationInvitation, association.id(), MailTitle::AssociationApplication);
}

/// A member other than the caller.
Club otherMember(Call& call, const Association& association, std::string_view key, Error whenNoMember) {
    const int id = call.data.integer(key);
    // The id comes from the request, so membership is checked before the club is fetched. The
    // caller's own id gets the same error as a stranger's, which keeps leaders from expelling or
    // appointing themselves.
    require(id != call.club.id() && association.hasMember(id), whenNoMember);
    return call.world.club(id);
}

void memberList(Call& call) {
    call.reply.set(
        Association::of(call.club, Error::AssociationMemberList_IsNotJoinAssociation).memberRows());
}

void invite(Call& call) {
    // An unknown name gives 0, which the next check relies on.
    const int id = call.db.value("SELECT ID FROM club WHERE Name = ?",
                                 call.data.text("InviteClubName", kMaxClubNameLength));
    require(id != 0, Error::AssociationInvite_IsNotExistClub);
    Club invited = call.world.club(id);
    Association association =
        Association::managedBy(call.club, Error::AssociationInvite_IsNotJoinAssociation,
                               Error::AssociationInvite_IsNotAssociationLeaderOrSubLeader);
    require(!association.isFull(), Error::AssociationInvite_AssociationMemberFull);
    // Without an error argument, Association::of returns an optional and does not refuse, so it
    // can serve as a plain test here.
    require(!Association::of(invited), Error::AssociationInvite_AlreadyJoinOtherAssociation);
    require(invited.level() >= OzmGlobal::associationJoinLevel, Error::AssociationInvite_LowTargetClubLevel);

    // A computer-run club joins at once. Any other club gets a letter and joins when it accepts.
    invited.isComputer() ? association.admit(invited) : sendInvitation(association, invited);
}

void acceptInvitation(Call& call) {
    std::optional<Association> association =
        Association::find(call.world, call.data.integer("InviteAssociationID"));
    require(!Association::of(call.club), Error::AssociationInviteAccept_AlreadyJoinOtherAssociation);
    // The association is tested first because the letter check reads its id. An association that
    // does not exist and a missing, expired or used letter give the same error.
    require(association && hasLetter(call.club, MailTitle::AssociationInvitation, association->id()),
            Error::AssociationInviteAccept_IsNotExistAssociation);
    // The last place may have gone since the letter was sent, so room is checked again.
    require(!association->isFull(), Error::AssociationInviteAccept_AssociationMemberFull);

    welcome(*association, call.club);
}

void apply(Call& call) {
    const std::optional<Association> association =
        Association::find(call.world, call.data.integer("JoinAssociationID"));
    require(call.club.level() >= OzmGlobal::associationJoinLevel, Error::AssociationJoin_LowTargetClubLevel);
    require(!Association::of(call.club), Error::AssociationJoin_AlreadyJoinOtherAssociation);
    // Must stay ahead of the lines below, which all reach into the optional.
    require(association.has_value(), Error::AssociationJoin_IsNotExistAssociation);
    require(!association->isFull(), Error::AssociationJoin_AssociationMemberFull);

    // A computer-run leader says yes by return of post: accepting that letter is what refreshes the game.
    if (association->leader().isComputer()) return sendInvitation(*association, call.club);
    // The letter goes to the leader's mailbox with the applicant's id as its subject, which is
    // where acceptApplication looks for it.
    sendLetterOnce(association->leader(), MailTitle::AssociationApplication, call.club.id(),
                   call.club.name());
}

void acceptApplication(Call& call) {
    const int id = call.data.integer("JoinClubID");
    // Applications are a matter for the leader alone; the deputy, who holds no such letters, is
    // refused.
    Association association = Association::ledBy(call.club, Error::AssociationJoinAccept_IsNotJoinAssociation,
                                                 Error::AssociationJoinAccept_IsNotAssociationLeader);
    require(!association.isFull(), Error::AssociationJoinAccept_AssociationMemberFull);
    // The order counts: hasClub comes first so that the club is fetched only for an id that
    // exists. The last part catches an applicant that has joined elsewhere while the letter lay
    // there.
    const bool isWaiting = call.world.hasClub(id) &&
                           hasLetter(call.club, MailTitle::AssociationApplication, id) &&
                           !Association::of(call.world.club(id));
    require(isWaiting, Error::AssociationJoinAccept_AlreadyJoinOtherAssociation);

    Club applicant = call.world.club(id);
    welcome(association, applicant);
    // The applicant did not make this call, so its game has to be told of the change separately.
    announceChangeTo(applicant);
}

void leave(Call& call) {
    Association association = Association::of(call.club, Error::AssociationLeave_IsNotJoinAssociation);
    // A leader has to hand over the office with changeLeader before leaving, so an association is
    // not left without one.
    require(!association.isLedBy(call.club));
    association.release(call.club);
}

void expel(Call& call) {
    Association association = Association::ledBy(call.club, Error::AssociationExpulsion_IsNotJoinAssociation,
                                                 Error::AssociationExpulsion_IsNotAssociationLeader);
    // otherMember rules out the caller, so a leader cannot get round the rule in leave by
    // expelling itself.
    Club member = otherMember(call, association, "ExpulsionClubID",
                              Error::AssociationExpulsion_IsNotSameAssociationMember);

    association.release(member);
    announceChangeTo(member);
    // The release letter names the association, and is skipped if one from an earlier expulsion is
    // still open.
    sendLetterOnce(member, MailTitle::AssociationRelease, association.id(), association.name());
}

void changeLeader(Call& call) {
    const Association association =
        Association::ledBy(call.club, Error::AssociationLeaderChange_IsNotJoinAssociation,
                           Error::AssociationLeaderChange_IsNotAssociationLeader);
    const Club heir = otherMember(call, association, "ChangeClubID",
                                  Error::AssociationLeaderChange_IsNotSameAssociationMember);

    // One club does not hold both offices: with deputy 8, handing over to 8 sets LeaderID to 8 and
    // DeputyID to 0, while handing over to 9 keeps 8 as deputy. The former leader stays on as a
    // member.
    call.db.run(
        "UPDATE association SET LeaderID = ?1, DeputyID = iif(DeputyID = ?1, 0, DeputyID) WHERE ID = ?2",
        heir.id(), association.id());
    // Open applications move with the office, since acceptApplication searches the mailbox of the
    // leader who calls. Left behind, they could no longer be accepted.
    call.db.run("UPDATE mail SET ClubID = ? WHERE ClubID = ? AND Title = ?", heir.id(), call.club.id(),
                MailTitle::AssociationApplication);
}

void changeDeputy(Call& call) {
    const Association association =
        Association::ledBy(call.club, Error::AssociationSubLeaderChange_IsNotJoinAssociation,
                           Error::AssociationSubLeaderChange_IsNotAssociationLeader);
    const Club deputy = otherMember(call, association, "ChangeClubID",
                                    Error::AssociationSubLeaderChange_IsNotSameAssociationMember);
    // There is one deputy at a time, so the new one simply replaces the old, who remains a member.
    call.db.run("UPDATE association SET DeputyID = ? WHERE ID = ?", deputy.id(), association.id());
}

}  // namespace

// Inviting and applying are registered as repeatable; for letters, sendLetterOnce keeps a repeat
// from piling up copies.
void installAssociationMembers(Features& features) {
    using enum eOzmMessage;
    features.query(AssociationMemberList, memberList);
    features.repeatableAction(AssociationInvite, invite);
    features.action(AssociationInviteAccept, acceptInvitation);
    features.repeatableAction(AssociationJoin, apply);
    features.action(AssociationJoinAccept, acceptApplication);
    features.action(AssociationLeave, leave);
    features.action(AssociationExpulsion, expel);
    features.action(AssociationLeaderChange, changeLeader);
    features.action(AssociationSubLeaderChange, changeDeputy);
}

}  // namespace ozm::local
