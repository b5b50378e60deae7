#pragma once

#include <array>

// A club's emblem and its kits are each stored and sent as one number.

namespace ozm {

struct sDataEmblem;
struct sDataUniformSet;

/// Two-digit part indices, by eEmblemPart.
using EmblemParts = std::array<int, 4>;
/// Three-digit set ids, by eUniformSets.
using UniformSets = std::array<int, 3>;

inline constexpr EmblemParts kFallbackEmblem{11, 11, 11, 11};
inline constexpr UniformSets kFallbackUniform{801, 901, 500};

int emblemCodeOf(const EmblemParts& parts);
/// A code that does not have eight digits reads as the fallback.
EmblemParts emblemPartsOf(int code);

int uniformCodeOf(const UniformSets& sets);
/// A code that does not have nine digits reads as the fallback.
UniformSets uniformSetsOf(int code);

/// What releases emblem parts and kits to a club.
struct ClubStanding {
    int level = 0;
    int vipLevel = 0;
};

bool isReleased(const sDataEmblem& part, ClubStanding club);
bool isReleased(const sDataUniformSet& set, ClubStanding club);

}  // namespace ozm
