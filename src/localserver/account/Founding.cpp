/*
 * Answers two plain calls: one reports whether a club name is taken, the other founds the club of
 * an admitted account. Founding validates the name and the chosen starter deck first, so a refused
 * request writes nothing. It then either repeats the reply for the club that the account already
 * has, or builds a new club, links it to the account and replies with the same kind of row.
 */
#include "localserver/account/Founding.hpp"

#include "foundation/rules/TextChecks.hpp"
#include "localserver/account/Accounts.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/ClubLooks.hpp"

namespace ozm::local {
namespace {

constexpr Reward kStartingPurse[] = {
    {kItemSP, 30'000},
    {kItemGP, 300},
    {kItemMatchPointRecovery, 5},
    {kItemConditionRecovery, 5},
    {toInt(eOzmInventory::AutoMatch), 10},
};

Club foundClub(World& world, const std::string& name, const std::string& nation,
               const std::vector<sDataStarter>& deck) {
    Club club = Club::create(world, name, nation);
    const ClubLooks looks(world.tables);
    club.set(ClubColumn::TeamEmblem, looks.randomEmblem(world.dice));
    club.set(ClubColumn::TeamUniform, looks.randomUniform(world.dice));

    for (const sDataStarter& starter : deck) {
        Card card = newCard(world.tables, world.dice, starter.iLicense);
        card.slot = static_cast<eOzmFormation>(starter.iFormation);
        club.add(card);
    }
    // Roles and strength are worked out after the loop, once the club holds its whole starter
    // deck.
    club.assignRoles();
    club.updateStrength();

    for (const Reward& reward : kStartingPurse) grant(club, reward);
    club.raise(Alarm::Tutorial);
    return club;
}

void replyCreated(PlainCall& call, const Club& club) {
    call.reply.set(Row<eOzmMSGCreateClub>{call.form.text("Account", kMaxAccountLength), club.id(),
                                          club.name(), club.text(ClubColumn::CreateTime)});
}

void createClub(PlainCall& call) {
    World& world = call.world;
    const Account account = admittedAccount(call);
    const std::string name = validClubName(world, call.form, "ClubName");
    const std::vector<sDataStarter> deck = world.tables.GetStarterSet(call.form.integer("DeckSet"));
    require(!deck.empty());

    // This has to come before the test for a taken name: on a repeated request the account's own
    // club holds that name, and the repeat would be refused.
    if (account.clubId != 0) {
        const Club existing = world.club(account.clubId);
        require(existing.name() == name, Error::CreateClub_AlreadyExist);
        return replyCreated(call, existing);  // The same request again.
    }
    require(!isClubNameTaken(world, name), Error::CreateClub_AlreadyExist);

    const auto nation = world.db.value<std::string>("SELECT Country FROM account WHERE ID = ?", account.id);
    Club club = foundClub(world, name, nation, deck);
    // Writes the link that lets a repeated request be recognised above; without it the account
    // would still read as having no club.
    world.db.run("UPDATE account SET ClubID = ? WHERE ID = ?", club.id(), account.id);
    club.did({Deed::Founded});
    replyCreated(call, club);
}

void duplicateClubName(PlainCall& call) {
    call.reply.setParam(isClubNameTaken(call.world, validClubName(call.world, call.form, "ClubName")));
}

}  // namespace

std::string validClubName(World& world, const Fields& fields, std::string_view key) {
    std::string name = fields.text(key, kMaxClubNameLength);
    require(OzmGlobal::checkName(name) == TextFault::None);
    // Masking serves as a test here: if the filter changes even one letter, the name is refused
    // instead of being stored masked.
    require(OzmGlobal::maskFilteredWords(world.tables, name) == name);
    return name;
}

bool isClubNameTaken(World& world, const std::string& name) {
    return world.db.exists("SELECT 1 FROM club WHERE Name = ?", name);
}

void installFounding(Features& features) {
    features.plain(eOzmMessage::DuplicateClubName, duplicateClubName);
    features.plain(eOzmMessage::CreateClub, createClub);
}

}  // namespace ozm::local
