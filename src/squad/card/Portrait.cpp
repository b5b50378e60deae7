/*
 * Builds a footballer's portrait as SVG text out of named pieces and gives it to the sprite as its
 * picture. The setters only mark the portrait as out of date; the next draw or prepare composes it
 * through pictureOf, which returns a fixed sign or asks the scene's PortraitCache. On a miss
 * there, the colours and features chosen for the player are filled into the piece "picture". A
 * player must be set before anything is composed, because compose reads the id unchecked.
 */
#include "squad/card/Portrait.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/Formulas.hpp"
#include "foundation/rules/Looks.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"
#include "squad/card/PortraitCache.hpp"

namespace ozm {
namespace {

using Pieces = std::map<std::string, std::string, std::less<>>;

/// The features that no table fixes, and how many drawings each has.
constexpr std::pair<const char*, unsigned> kFeatures[]{
    {"jaw", 4}, {"eyes", 3}, {"brows", 4}, {"nose", 3}, {"mouth", 4}};
// Kept as text because they are pasted into the picture as they stand.
constexpr std::array kHeadWidths{"0.96", "1", "1.03", "1.06"};
/// The first two are the dark ones.
constexpr std::array kIrises{"#4a2c18", "#6b4423", "#3f78a8", "#4f7d52", "#6d8494"};
constexpr unsigned kDarkIrises = 2;
constexpr float kFairSkinBlue = 0.6f;

/// The file's pieces, each under a line "# name".
Pieces readPieces() {
    Pieces pieces;
    std::string name;
    for (const std::string& line : split(Resources::read("art/card/portrait.parts").value_or(""), '\n')) {
        if (line.starts_with("# ")) {
            // The space in the mark matters: a line that starts with a colour such as #4a2c18
            // still belongs to the piece above it.
            name = line.substr(2);
        } else {
            // Line breaks are lost here, so words on two lines of a piece need a space of their
            // own between them.
            pieces[name] += line;
        }
    }
    return pieces;
}

/// Empty for a piece that is not drawn, such as the back of short hair.
std::string piece(const std::string& name) {
    static const Pieces kPieces = readPieces();
    const auto found = kPieces.find(name);
    return found == kPieces.end() ? "" : found->second;
}

std::string svgColor(Color color) {
    // Channels must lie within 0 to 1: 0.5 gives 127.5, is rounded to 128 and printed as 80, but
    // 1.1 would give 281, which needs three digits.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return formatText("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

Pieces coloursOf(const Face& face) {
    const auto tone = [](Color base, std::uint32_t towards, float amount) {
        return svgColor(base.mixed(Color::rgb(towards), amount));
    };
    // Two colours come straight from the face and the other six are mixed from them, so a new skin
    // or hair colour needs no further entries.
    return {{"skin", svgColor(face.skin)},
            {"glow", tone(face.skin, 0xFFF1DC, 0.16f)},
            {"shade", tone(face.skin, 0x4A1C14, 0.24f)},
            {"crease", tone(face.skin, 0x2E0E08, 0.55f)},
            {"lips", tone(face.skin, 0x8C3A3A, 0.32f)},
            {"mane", svgColor(face.hairColor)},
            {"sheen", tone(face.hairColor, 0xF5E6D0, 0.2f)},
            {"roots", tone(face.hairColor, 0x1C0E04, 0.4f)}};
}

/// What the table leaves open is drawn by lot from the player's id, so he always looks the same.
Pieces choicesFor(const Face& face, int baseId) {
    Pieces choices = coloursOf(face);
    choices["back"] = piece(formatText("back{0}", toInt(face.hair)));
    choices["front"] = piece(formatText("front{0}", toInt(face.hair)));
    choices["beard"] = piece(formatText("beard{0}", toInt(face.beard)));
    // The empty choice hides the piece of the same name, which filledIn would otherwise fall back
    // to and draw.
    if (face.beard < Beard::Moustache) choices["moustache"] = "";

    // The standard fixes this generator's sequence, and a plain remainder keeps the result the
    // same with every library. The order of the draws is part of each face: a feature added or
    // moved in kFeatures changes all the draws after it, and so the looks of existing players.
    std::mt19937 lot(baseId);
    for (const auto& [feature, drawings] : kFeatures)
        choices[feature] = piece(feature + std::to_string(lot() % drawings));
    choices["build"] = kHeadWidths[lot() % kHeadWidths.size()];
    // A draw of 7 gives entry 7 % 5 = 2 for fair skin and entry 7 % 2 = 1 for the rest. Skin whose
    // blue is exactly the limit counts with the rest.
    choices["iris"] = kIrises[lot() % (face.skin.b > kFairSkinBlue ? kIrises.size() : kDarkIrises)];
    return choices;
}

/// Replaces each "$name" by that choice, or else by the piece of that name.
std::string filledIn(std::string_view text, const Pieces& choices) {
    std::string result;
    // In "a$skin;b" the mark is at 1: "a" is copied, the colour follows, and 1 + 1 + 4 = 6
    // characters are dropped, which leaves ";b" for the next round.
    for (std::size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        const auto start = text.begin() + mark + 1;
        // A name ends at the first character that is not a lowercase letter, so the keys of
        // choices must be lowercase letters only.
        const std::string name(start, std::find_if_not(start, text.end(), [](unsigned char letter) {
                                   return std::islower(letter);
                               }));
        const auto chosen = choices.find(name);
        result += text.substr(0, mark);
        // Inserted text is filled in as well, so pieces may use colours and other pieces. A piece
        // that leads back to itself would recurse without end. A name found nowhere leaves nothing
        // behind.
        result += filledIn(chosen == choices.end() ? piece(name) : chosen->second, choices);
        text.remove_prefix(mark + 1 + name.size());
    }
    return result += text;
}

PicturePtr pictureOf(int baseId, int place, Scene& scene) {
    Pictures& pictures = scene.service<Pictures>();
    const GameTables& tables = OzmDataManager::inst();
    const auto type = static_cast<eOzmCardType>(tables.GetPlayer(OzmGlobal::makeLicense(1, baseId)).iType);
    if (type == eOzmCardType::Exp) return pictures.named("card/exp");
    if (type == eOzmCardType::Jorker) return pictures.named("card/joker");
    if (!tables.m_mapPlayerCustume.contains(baseId)) return pictures.named("card/unknown");

    return PortraitCache::of(scene).find({baseId, place}, [&] {
        const sDataPlayerCustume& costume = tables.GetPlayerCustume(baseId);
        const Face face = faceOf(costume.iHairType, costume.iHairColorCode, costume.iSkinColorCode);
        // Hundreds are kept, and the parsed document is many times the size of its text.
        return pictures.fromSvgText(filledIn(piece("picture"), choicesFor(face, baseId)));
    });
}

}  // namespace

void Portrait::setPlayer(int baseId) {
    // The first call always differs from the empty id. Setting the same player again keeps the
    // picture, so refilling a row with him costs nothing.
    if (std::exchange(m_baseId, baseId) != baseId) m_isComposed = false;
}

void Portrait::setPlace(int place) {
    if (std::exchange(m_place, place) != place) m_isComposed = false;
}

void Portrait::prepare(std::optional<PixelSize> size) {
    if (!m_baseId) return;
    // This must come before picture() is read, which could otherwise still be the previous
    // player's. Without a size the work ends with composing.
    compose();
    const PreparedPicture* prepared = preparedIn(picture());
    if (prepared && size) prepared->prepare(*size);
}

std::optional<PixelSize> Portrait::drawnSize() const {
    const PreparedPicture* prepared = preparedIn(picture());
    return prepared ? prepared->drawnSize() : std::nullopt;
}

void Portrait::draw(const Painter& painter) {
    compose();
    Sprite::draw(painter);
}

void Portrait::compose() {
    // The flag starts out true, so a portrait that was never given a player or a place keeps the
    // picture it has.
    if (!std::exchange(m_isComposed, true)) setPicture(pictureOf(*m_baseId, m_place, scene()));
}

}  // namespace ozm
