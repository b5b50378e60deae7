/*
 * Keeps the accounts and decides who may go on from logging in to a club. Each successful log-in,
 * registration or link ends in admit, which notes the caller's address and marks the account as
 * admitted. The later steps ask admittedAccount or isOwnerAdmitted, which compare that address,
 * until the club's arrival ends the admission. Names are looked up by fingerprint, and a club id
 * of 0 stands for an account without a club.
 */
#include "localserver/account/Accounts.hpp"

#include <algorithm>

#include "foundation/rules/TextChecks.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/Secrets.hpp"

namespace ozm::local {
namespace {

// The name of a guest or a platform account is all that its log-in needs, so only its fingerprint is kept.
constexpr const char* kFirstTables = R"(
    CREATE TABLE account (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        NameFingerprint TEXT NOT NULL UNIQUE,
        Kind INT NOT NULL,
        PasswordHash TEXT NOT NULL DEFAULT '',
        Country TEXT NOT NULL,
        ClubID INT UNIQUE REFERENCES club ON DELETE CASCADE,
        Address TEXT NOT NULL DEFAULT '',
        Admitted INT NOT NULL DEFAULT 0,
        WantsPush INT NOT NULL DEFAULT 0);
)";

/// The code is the same for each platform's link message.
constexpr Error kAccountHasAClub = Error::GuestChangeGoogleLogin_AlreadyExistClub;

// The values are stored in the account table, so reordering them would change the kind of existing
// accounts.
enum class Kind { Password, Guest, Google, Apple, Kakao };

struct StoredAccount {
    Account account;
    Kind kind;
    std::string passwordHash;
};

std::string filledField(PlainCall& call, std::string_view key) {
    std::string text = call.form.text(key, kMaxAccountLength);
    // A missing field and an empty one are refused alike.
    require(!text.empty());
    return text;
}

std::optional<StoredAccount> findAccount(Database& db, const std::string& name) {
    const auto found = db.first<int, int, Kind, std::string>(
        "SELECT ID, ClubID, Kind, PasswordHash FROM account WHERE NameFingerprint = ?", fingerprint(name));
    if (!found) return std::nullopt;
    const auto& [id, clubId, kind, passwordHash] = *found;
    return StoredAccount{{id, clubId}, kind, passwordHash};
}

Account createAccount(PlainCall& call, const std::string& name, Kind kind,
                      const std::string& passwordHash = "") {
    const std::string country = call.form.text("NetworkCountry", kMaxAccountLength);
    // Just the id is filled in, so the returned account has no club yet. The country is stored as
    // the code from the nation table, not as the client sent it.
    return {call.world.db.insert(
        "INSERT INTO account (NameFingerprint, Kind, PasswordHash, Country) VALUES (?, ?, ?, ?)",
        fingerprint(name), kind, passwordHash, call.world.tables.GetNationCode(country).szCode)};
}

void admit(PlainCall& call, const std::string& name, const Account& account) {
    // One address is kept per account, so a log-in from elsewhere ends the admission of the
    // earlier address.
    call.world.db.run("UPDATE account SET Address = ?, Admitted = 1 WHERE ID = ?", call.address, account.id);
    // The name comes from the request because the table holds no more than its fingerprint.
    call.reply.set(Row<eOzmMSGLogin>{name, account.clubId});
}

bool isLettersAndDigits(const std::string& text) {
    return std::ranges::all_of(text,
                               [](char c) { return OzmGlobal::IsEnglish(c) || OzmGlobal::IsNumeric(c); });
}

void newAccount(PlainCall& call) {
    const std::string name = filledField(call, "Account");
    const std::string password = filledField(call, "Password");
    require(isLettersAndDigits(name));

    if (const auto existing = findAccount(call.world.db, name)) {
        // A client that missed the reply may send its registration again. With the same password
        // and no club yet it is admitted as if for the first time; otherwise the name counts as
        // taken.
        const bool isSameRequestAgain = existing->kind == Kind::Password && existing->account.clubId == 0 &&
                                        passwordMatches(password, existing->passwordHash);
        require(isSameRequestAgain, Error::NewAccount_AlreadyExist);
        return admit(call, name, existing->account);
    }
    admit(call, name, createAccount(call, name, Kind::Password, hashPassword(password)));
}

void logInWithPassword(PlainCall& call) {
    const std::string name = filledField(call, "Account");
    const auto stored = findAccount(call.world.db, name);
    // An account of another kind has no password, so it is reported as not existing.
    require(stored && stored->kind == Kind::Password, Error::Login_IsNotExistAccount);
    require(passwordMatches(filledField(call, "Password"), stored->passwordHash), Error::Login_WrongPassword);
    admit(call, name, stored->account);
}

/// The first log-in of a guest or a platform's user makes the account.
void logInByName(PlainCall& call, Kind kind) {
    const std::string name = filledField(call, "Account");
    const auto stored = findAccount(call.world.db, name);
    // All kinds share one set of names, so a name that belongs to another kind is refused instead
    // of being opened or created a second time.
    require(!stored || stored->kind == kind);
    admit(call, name, stored ? stored->account : createAccount(call, name, kind));
}

/// Hands a guest's club to a platform account. A club that this account already has is never replaced.
void linkGuest(PlainCall& call, Kind kind, std::string_view field) {
    Database& db = call.world.db;
    const std::string name = filledField(call, field);
    const auto guest = findAccount(db, filledField(call, "GuestAccount"));
    const auto target = findAccount(db, name);
    require(!target || target->kind == kind);
    // After a successful link the guest's name is gone from the table, so a missing guest with an
    // existing target is taken for a repeat.
    if (!guest && target) return admit(call, name, target->account);  // The same request again.

    require(guest && guest->kind == Kind::Guest);
    if (target) {
        require(target->account.clubId == 0, kAccountHasAClub);
        // The empty account has to go before the update, because NameFingerprint is unique and two
        // rows cannot hold the same name.
        db.run("DELETE FROM account WHERE ID = ?", target->account.id);
    }
    db.run("UPDATE account SET NameFingerprint = ?, Kind = ? WHERE ID = ?", fingerprint(name), kind,
           guest->account.id);
    admit(call, name, guest->account);
}

void registerForPush(PlainCall& call) {
    // Admitted is not asked for, since it is cleared once the club arrives. The address stays in
    // the row and still ties the request to the last log-in.
    const int changed = call.world.db.run(
        "UPDATE account SET WantsPush = ? WHERE NameFingerprint = ? AND Address = ?",
        call.form.integer("FCMRegister") != 0, fingerprint(filledField(call, "Account")), call.address);
    // The fingerprint is unique, so at most one row changes. None means that the account or the
    // address does not match.
    require(changed == 1);
}

void deleteAccount(Call& call) {
    require(call.club.get(ClubColumn::AssociationID) == 0, Error::DeleteAccount_AlreadyJoinOtherAssociation);
    // The deed is announced while the club's row still exists, so the hooks can still read it.
    call.club.did({Deed::Closing});
    // The account needs no statement of its own: its ClubID refers to the club with ON DELETE
    // CASCADE.
    call.db.run("DELETE FROM club WHERE ID = ?", call.club.id());
}

/// Once the client has its login key, nobody gets another one without logging in again.
void endAdmission(Club& club, const Deed& deed) {
    if (deed.kind == Deed::Arrived)
        club.world().db.run("UPDATE account SET Admitted = 0 WHERE ClubID = ?", club.id());
}

}  // namespace

Account admittedAccount(PlainCall& call) {
    const auto found = call.world.db.first<int, int>(
        "SELECT ID, ClubID FROM account WHERE NameFingerprint = ? AND Address = ? AND Admitted",
        fingerprint(filledField(call, "Account")), call.address);
    if (!found) throw Refusal::badRequest("the account has not logged in");
    const auto [id, clubId] = *found;
    return {id, clubId};
}

// Makes the same check as admittedAccount for callers that know the club instead of the name, and
// answers false where that one throws.
bool isOwnerAdmitted(PlainCall& call, int clubId) {
    return call.world.db.exists("SELECT 1 FROM account WHERE ClubID = ? AND Address = ? AND Admitted", clubId,
                                call.address);
}

bool isOperator(Club& club) {
    World& world = club.world();
    // Operators are configured by plain name, so each name is turned into its fingerprint to
    // compare it with the club's account. An empty list makes nobody an operator.
    return std::ranges::any_of(world.operators, [&](const std::string& name) {
        return world.db.exists("SELECT 1 FROM account WHERE ClubID = ? AND NameFingerprint = ?", club.id(),
                               fingerprint(name));
    });
}

void installAccounts(Features& features) {
    features.schema("account", {kFirstTables});
    features.onDeed(endAdmission);

    // These two build a handler for each platform. The field names are captured as pointers, which
    // works because they are literals that outlive the handlers.
    const auto byName = [](Kind kind) { return [=](PlainCall& call) { logInByName(call, kind); }; };
    const auto link = [](Kind kind, const char* field) {
        return [=](PlainCall& call) { linkGuest(call, kind, field); };
    };
    features.plain(eOzmMessage::NewAccount, newAccount);
    features.plain(eOzmMessage::Login, logInWithPassword);
    features.plain(eOzmMessage::GuestLogin, byName(Kind::Guest));
    features.plain(eOzmMessage::GoogleLogin, byName(Kind::Google));
    features.plain(eOzmMessage::AppleLogin, byName(Kind::Apple));
    features.plain(eOzmMessage::KakaoLogin, byName(Kind::Kakao));
    features.plain(eOzmMessage::GuestChangeGoogleLogin, link(Kind::Google, "GoogleAccount"));
    features.plain(eOzmMessage::GuestChangeAppleLogin, link(Kind::Apple, "AppleAccount"));
    features.plain(eOzmMessage::GuestChangeKakaoLogin, link(Kind::Kakao, "KakaoAccount"));
    features.plain(eOzmMessage::GCMRegister, registerForPush);
    // Deletion is an action, whose Call brings the club along, while the handlers above get a
    // PlainCall and find the account by name.
    features.action(eOzmMessage::DeleteAccount, deleteAccount);
}

}  // namespace ozm::local
