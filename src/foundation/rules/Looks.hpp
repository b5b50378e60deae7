#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/base/Color.hpp"

// What the numbers of the tables PlayerCostume and UniformParts mean. Portraits, kit pictures and the
// footballers of a match are all drawn from these values, so a player looks the same everywhere.

namespace ozm {

struct NamedColor {
    std::string_view name;
    Color color;
};

/// The colour at `index`, or white when the palette has none there.
template <std::size_t N>
constexpr Color paletteColor(const std::array<NamedColor, N>& palette, int index) {
    return index >= 0 && index < static_cast<int>(N) ? palette[static_cast<std::size_t>(index)].color
                                                     : kWhite;
}

/// One palette serves both colour columns of PlayerCostume: skin tones first, then hair colours.
inline constexpr std::array<NamedColor, 16> kCostumeColors{{
    {"fair", Color::rgb(0xF0C4A4)},       // 0
    {"pale", Color::rgb(0xF7D7C0)},       // 1
    {"golden", Color::rgb(0xE8BC8C)},     // 2
    {"olive", Color::rgb(0xD6A273)},      // 3
    {"tan", Color::rgb(0xBF8859)},        // 4
    {"bronze", Color::rgb(0xA06A42)},     // 5
    {"brown", Color::rgb(0x7F4F31)},      // 6
    {"deep", Color::rgb(0x5E3A26)},       // 7
    {"black", Color::rgb(0x1A1614)},      // 8
    {"darkBrown", Color::rgb(0x38251A)},  // 9
    {"chestnut", Color::rgb(0x60391F)},   // 10
    {"sandy", Color::rgb(0x9A7442)},      // 11
    {"blond", Color::rgb(0xD9B45E)},      // 12
    {"ginger", Color::rgb(0xB0501F)},     // 13
    {"grey", Color::rgb(0x94969B)},       // 14
    {"bleached", Color::rgb(0xEDE4C8)},   // 15
}};
inline constexpr int kFirstHairColor = 8;

enum class HairStyle { Bald, Buzz, Short, SidePart, Quiff, Curly, Afro, Long, Bun, Mohawk };
enum class Beard { None, Stubble, Moustache, Goatee, Full };

/// A player's head. His build comes from the height and weight on his card.
struct Face {
    HairStyle hair = HairStyle::Bald;
    Beard beard = Beard::None;
    Color hairColor = kCostumeColors[kFirstHairColor].color;
    Color skin = kCostumeColors[0].color;

    bool operator==(const Face&) const = default;
};

/// The face of a PlayerCostume row. The hair type is `Beard` x 10 + `HairStyle`; an unknown beard is none.
constexpr Face faceOf(int hairType, int hairColorCode, int skinColorCode) {
    const int type = hairType < 0 ? 0 : hairType;
    const bool knownBeard = type / 10 <= static_cast<int>(Beard::Full);
    return {static_cast<HairStyle>(type % 10), knownBeard ? static_cast<Beard>(type / 10) : Beard::None,
            paletteColor(kCostumeColors, hairColorCode), paletteColor(kCostumeColors, skinColorCode)};
}

inline constexpr std::array<NamedColor, 20> kUniformColors{{
    {"white", Color::rgb(0xF4F6F8)},     // 0
    {"black", Color::rgb(0x1B1D22)},     // 1
    {"red", Color::rgb(0xD9232E)},       // 2
    {"blue", Color::rgb(0x1F56D6)},      // 3
    {"navy", Color::rgb(0x16275A)},      // 4
    {"sky", Color::rgb(0x74BDF0)},       // 5
    {"green", Color::rgb(0x12914A)},     // 6
    {"yellow", Color::rgb(0xFAD823)},    // 7
    {"orange", Color::rgb(0xF7781B)},    // 8
    {"claret", Color::rgb(0x7D1734)},    // 9
    {"purple", Color::rgb(0x6732B0)},    // 10
    {"pink", Color::rgb(0xF573AE)},      // 11
    {"teal", Color::rgb(0x10AAA6)},      // 12
    {"lime", Color::rgb(0xC8F03C)},      // 13
    {"gold", Color::rgb(0xD6A632)},      // 14
    {"silver", Color::rgb(0xB4BCC8)},    // 15
    {"charcoal", Color::rgb(0x434956)},  // 16
    {"forest", Color::rgb(0x0E5232)},    // 17
    {"cream", Color::rgb(0xF2E6C4)},     // 18
    {"brown", Color::rgb(0x6B4226)},     // 19
}};

/// The parts of a uniform set. `Shoes` is the socks, worn over dark boots.
enum class eUniformPart { Upper, Lower, Shoes, Gloves };

/// Where a part shows its trim colour. Every shirt also has its collar and cuffs in it.
/// Shorts, socks and gloves come only `Plain` or `Trimmed`.
enum class KitPattern {
    Plain,
    Trimmed,     ///< shirt: the shoulders; shorts: side stripes; socks: the tops; gloves: the wrists
    Stripes,     ///< broad and upright
    Hoops,       ///< broad and level
    Halves,      ///< the wearer's left half and right sleeve
    Sash,        ///< from the wearer's right shoulder to his left hip
    Sleeves,     ///< both sleeves
    Band,        ///< one band across the chest
    Pinstripes,  ///< thin and upright
    Checks,
    Chevron,  ///< a V on the chest
    Centre,   ///< one broad stripe down the middle
};

/// A kit picture is its part's sprite in the main colour under "<sprite>-<pattern name>" in the trim colour.
inline constexpr std::array<std::string_view, 12> kKitPatternNames{
    "plain",   "trimmed", "stripes",    "hoops",  "halves",  "sash",
    "sleeves", "band",    "pinstripes", "checks", "chevron", "centre"};
inline constexpr std::array<std::string_view, 4> kKitSpriteNames{"kit/shirt", "kit/shorts", "kit/socks",
                                                                 "kit/gloves"};

/// The cloth of one part of a kit.
struct KitMaterial {
    KitPattern pattern = KitPattern::Plain;
    Color color = kWhite;
    Color trim = kWhite;

    bool operator==(const KitMaterial&) const = default;
};

/// The cloth of a UniformParts row. The material index is `KitPattern` x 100 + the index of the trim colour;
/// there is no cloth for a pattern that the part does not come in, or for an unknown trim.
constexpr std::optional<KitMaterial> kitMaterialOf(eUniformPart part, int materialIndex, int colorIndex) {
    const KitPattern last = part == eUniformPart::Upper ? KitPattern::Centre : KitPattern::Trimmed;
    const int pattern = materialIndex / 100;
    const int trim = materialIndex % 100;
    if (materialIndex < 0 || pattern > static_cast<int>(last)) return std::nullopt;
    if (trim >= static_cast<int>(kUniformColors.size())) return std::nullopt;
    return KitMaterial{static_cast<KitPattern>(pattern), paletteColor(kUniformColors, colorIndex),
                       paletteColor(kUniformColors, trim)};
}

/// A whole uniform set. Only a goalkeeper's has gloves.
struct Kit {
    std::optional<KitMaterial> shirt;
    std::optional<KitMaterial> shorts;
    std::optional<KitMaterial> socks;
    std::optional<KitMaterial> gloves;

    bool operator==(const Kit&) const = default;
};

}  // namespace ozm
