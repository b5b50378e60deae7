/*
 * Packs the parts of an emblem or a uniform into one integer and back, and decides whether a club
 * may use a part. Codes that do not unpack cleanly give the fallback look.
 */
#include "foundation/rules/LookCodes.hpp"

#include <string_view>

#include "foundation/tables/Records.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr int kEmblemBase = 100;
constexpr int kUniformBase = 1000;

template <class Fields>
int pack(const Fields& fields, int base) {
    int code = 0;
    // The first field ends up in the highest digits: 12 and 34 at base 100 give 1234. A field must
    // stay below the base, or it spills into its neighbour.
    for (const int field : fields) code = code * base + field;
    return code;
}

template <class Fields>
Fields unpack(int code, int base, const Fields& fallback) {
    Fields fields{};
    for (auto field = fields.rbegin(); field != fields.rend(); ++field, code /= base) *field = code % base;
    // Digits left over mean the code is too long, and a first field without its full digits means
    // it is too short: below 10 for emblems, below 100 for uniforms.
    const bool hasAllDigits = code == 0 && fields.front() >= base / 10;
    return hasAllDigits ? fields : fallback;
}

bool meets(std::string_view rule, std::string_view argument, ClubStanding club) {
    // An argument that is no number counts as 0.
    const int needed = parseInt(argument).value_or(0);
    if (rule == "ClubLevel") return club.level >= needed;
    if (rule == "VIPLevel") return club.vipLevel >= needed;
    // These two rules hold for every club; an unknown rule releases nothing.
    return rule == "CreateClub" || rule == "Event";
}

}  // namespace

int emblemCodeOf(const EmblemParts& parts) {
    return pack(parts, kEmblemBase);
}

EmblemParts emblemPartsOf(int code) {
    return unpack(code, kEmblemBase, kFallbackEmblem);
}

int uniformCodeOf(const UniformSets& sets) {
    return pack(sets, kUniformBase);
}

UniformSets uniformSetsOf(int code) {
    return unpack(code, kUniformBase, kFallbackUniform);
}

bool isReleased(const sDataEmblem& part, ClubStanding club) {
    return part.szReleaseTitle == "None" || meets(part.szReleaseTitle, part.szScript, club);
}

bool isReleased(const sDataUniformSet& set, ClubStanding club) {
    return set.szReleaseTitle == "Nation" || meets(set.szReleaseTitle, set.szScript, club);
}

}  // namespace ozm
