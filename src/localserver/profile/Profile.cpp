// How a club presents itself: its name, introduction, emblem and kits.

#include "foundation/rules/Formulas.hpp"
#include "foundation/rules/LookCodes.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/account/Founding.hpp"
#include "localserver/core/Call.hpp"

namespace ozm::local {
namespace {

constexpr std::size_t kMaxIntroductionLength = 60;

// Emblems and uniforms are released by the same two measures: the club's level and the VIP level
// derived from its VIP column.
ClubStanding standingOf(const Call& call) {
    return {call.club.level(), OzmGlobal::GetVIPLevel(call.tables, call.club.get(ClubColumn::VIP))};
}

void changeEmblem(Call& call) {
    const int code = call.data.integer("Emblem");
    const EmblemParts parts = emblemPartsOf(code);
    // Putting the parts together again must give the same code, so a number that the parts do not
    // fully account for is refused instead of stored.
    require(emblemCodeOf(parts) == code);
    // A part that the table lacks has no rule that would release it.
    for (int kind = 0; kind < std::ssize(parts); ++kind) {
        require(isReleased(call.tables.GetEmblemData(kind, parts[kind]), standingOf(call)));
    }

    call.club.set(ClubColumn::TeamEmblem, code);
}

void changeUniform(Call& call) {
    const int code = call.data.integer("Uniform");
    const UniformSets ids = uniformSetsOf(code);
    require(uniformCodeOf(ids) == code);
    for (int kind = 0; kind < std::ssize(ids); ++kind) {
        const sDataUniformSet& set = call.tables.GetUniformSet(ids[kind]);
        // The lookup goes by id alone, so the type is compared with the position. Without that, a
        // set of one kind could be stored in the place of another.
        require(set.iType == kind && isReleased(set, standingOf(call)));
    }

    call.club.set(ClubColumn::TeamUniform, code);
}

void clubIntroduce(Call& call) {
    const std::string text = call.data.text("ClubIntroduce", kMaxIntroductionLength);
    // An empty text skips the check, which lets a club clear its introduction.
    require(text.empty() || OzmGlobal::checkFreeText(text) == TextFault::None);

    call.club.set(ClubColumn::ClubIntroduce, text);
}

void changeClubName(Call& call) {
    // The column is a permit for one change: it must be 1 here and drops to 0 together with the
    // new name.
    require(call.club.get(ClubColumn::ChangeClubName) == 1);
    const std::string name = validClubName(call.world, call.data, "ChangeClubName");
    // Every check comes before the first write, so a name that is refused does not use up the
    // permit.
    require(!isClubNameTaken(call.world, name), Error::ChangeClubName_AlreadyExist);

    call.club.set(ClubColumn::Name, name);
    call.club.set(ClubColumn::ChangeClubName, 0);
}

}  // namespace

void installProfile(Features& features) {
    features.action(eOzmMessage::ChangeEmblem, changeEmblem);
    features.action(eOzmMessage::ChangeUniform, changeUniform);
    features.action(eOzmMessage::ClubIntroduce, clubIntroduce);
    features.action(eOzmMessage::ChangeClubName, changeClubName);
}

}  // namespace ozm::local
