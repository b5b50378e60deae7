#include "live/broadcast/figure/Appearance.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "live/broadcast/Svg.hpp"
#include "live/broadcast/figure/Atlas.hpp"
#include "live/broadcast/figure/HeadMesh.hpp"

namespace ozm::figure {
namespace {

// Each part is painted in units of its own: x from 0 to 100 round the body, and y in centimetres down from
// the ground, so that everything lies at negative y.
constexpr float kAround = 100;
constexpr float kCentimetres = 100;

constexpr std::array kBootColors{Color::rgb(0x17181C), Color::rgb(0xF2F2EE), Color::rgb(0xFF6A1F),
                                 Color::rgb(0x17181C), Color::rgb(0xD8F23A), Color::rgb(0x27B4F0),
                                 Color::rgb(0xE8304F)};

std::string onPatch(const atlas::Patch& patch, const std::string& shapes) {
    const Rect box = patch.pixels.grown(atlas::kBleed);
    const float down = patch.pixels.height() / (patch.top - patch.bottom) / kCentimetres;
    return fmt::format(
        R"svg(<svg x="{}" y="{}" width="{}" height="{}"><g transform="translate({} {}) scale({} {})">{}</g></svg>)svg",
        box.min.x, box.min.y, box.width(), box.height(), atlas::kBleed,
        atlas::kBleed + patch.top * kCentimetres * down, patch.pixels.width() / kAround, down, shapes);
}

/// Paint all round the body, from one height in metres down to another.
std::string band(float top, float bottom, Color color) {
    return svg::rect({-kAround, -top * kCentimetres}, {3 * kAround, (top - bottom) * kCentimetres}, color);
}

std::string fill(Color color) {
    return band(2, -1, color);
}

std::string stripe(float centre, float width, Color color) {
    return svg::rect({centre - width / 2, -200}, {width, 200}, color);
}

std::string beardShapes(const Face& face) {
    constexpr const char* kJaw =
        "M28-165 L31-165 Q35-160 43-160.8 Q50-161.6 57-160.8 Q65-160 69-165 L72-165 "
        "Q73-154 62-152.4 L38-152.4 Q27-154 28-165Z";
    constexpr const char* kMoustache =
        "M44.6-158.4 Q45-160.9 50-160.6 Q55-160.9 55.4-158.4 Q50-159.9 44.6-158.4Z";
    constexpr const char* kGoatee = "M44.4-159 Q45-161 50-160.7 Q55-161 55.6-159 L54.6-153.2 L45.4-153.2Z";
    switch (face.beard) {
        case Beard::Stubble: return svg::path(kJaw, face.hairColor.withAlpha(0.32f));
        case Beard::Moustache: return svg::path(kMoustache, face.hairColor);
        case Beard::Goatee: return svg::path(kGoatee, face.hairColor.withAlpha(0.9f));
        case Beard::Full: return svg::path(kJaw, face.hairColor.withAlpha(0.94f));
        default: return {};
    }
}

std::string scalpShape(const Face& face) {
    if (face.hair == HairStyle::Bald) return {};
    std::string outline = "M100-190 L0-190";
    for (float x = 0; x <= kAround; x += 2) {
        outline +=
            fmt::format(" L{} {}", x, -hairline(std::abs(x / kAround - 0.5f) * 360) * kCentimetres + 0.3f);
    }
    const float cover = face.hair == HairStyle::Mohawk ? 0.4f : face.hair == HairStyle::Buzz ? 0.82f : 1;
    return svg::path(outline, face.hairColor.withAlpha(cover));
}

std::string headShapes(const Face& face) {
    const Color shade = face.skin.mixed(Color::rgb(0x3A1408), 0.45f);
    const Color lash = Color::rgb(0x24160F);
    std::string eye = svg::ellipse({56.6f, -166.2f}, {4.4f, 1.6f}, shade.withAlpha(0.3f));
    eye += svg::ellipse({56.6f, -165.8f}, {2.9f, 0.72f}, Color::rgb(0xEFEAE2));
    eye += svg::ellipse({56.4f, -165.85f}, {1.25f, 0.72f}, lash);
    eye += svg::stroke("M53.6-165.8 Q56.5-167.3 59.7-165.8", lash, 0.35f);
    eye += svg::stroke("M53-167.9 Q57-168.9 60.6-167.9", face.hairColor.mixed(lash, 0.45f), 0.85f);

    std::string shapes = fill(face.skin) + band(1.532f, 1.4f, shade.withAlpha(0.25f)) + beardShapes(face);
    shapes += eye + R"svg(<g transform="matrix(-1 0 0 1 100 0)">)svg" + eye + "</g>";
    shapes += svg::ellipse({50, -161.1f}, {2.8f, 0.45f}, shade.withAlpha(0.7f));
    shapes += svg::ellipse({50, -158.2f}, {4.1f, 0.85f}, face.skin.mixed(Color::rgb(0x9C3F38), 0.5f));
    shapes += svg::stroke("M46-158.5 Q50-158 54-158.5", shade.mixed(lash, 0.5f), 0.32f);
    return shapes + scalpShape(face);
}

std::string hairShapes(Color hair) {
    constexpr int kStrands = 9;
    std::string shapes = fill(hair);
    for (int strand = 0; strand < kStrands; ++strand) {
        const Color tone = strand % 2 ? kBlack.withAlpha(0.16f) : kWhite.withAlpha(0.05f);
        shapes += stripe(strand * kAround / kStrands, 4.0f + strand % 3, tone);
    }
    return shapes;
}

std::string patternShapes(KitPattern pattern, Color trim) {
    std::string shapes;
    const auto stripes = [&](int count, float width) {
        for (int i = 0; i <= count; ++i) shapes += stripe(i * kAround / count, width, trim);
    };
    switch (pattern) {
        case KitPattern::Trimmed: return band(1.6f, 1.41f, trim);
        case KitPattern::Stripes: stripes(8, 6.25f); break;
        case KitPattern::Pinstripes: stripes(20, 1); break;
        case KitPattern::Hoops:
            for (float top = 1.4f; top > 1; top -= 0.17f) shapes += band(top, top - 0.085f, trim);
            break;
        case KitPattern::Halves: return stripe(50, 50, trim);
        case KitPattern::Sash:
            return svg::path("M6-150 L18-150 L50-100 L82-150 L94-150 L56-90 L44-90Z", trim);
        case KitPattern::Band: return band(1.36f, 1.22f, trim);
        case KitPattern::Checks:
            for (int cell = 0; cell < 60; ++cell) {
                const Vec2 size{kAround / 10, 10};
                const Vec2 corner = Vec2(cell % 10, cell / 10 - 15) * size;
                if ((cell + cell / 10) % 2) shapes += svg::rect(corner, size, trim);
            }
            break;
        case KitPattern::Chevron: return svg::path("M4-145 L25-129 L46-145 L46-135 L25-118 L4-135Z", trim);
        case KitPattern::Centre: return stripe(25, 12, trim) + stripe(75, 12, trim);
        default: break;
    }
    return shapes;
}

float brightness(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

std::string numberShapes(int number, const KitMaterial& shirt) {
    if (number <= 0) return {};
    const bool plain = shirt.pattern == KitPattern::Plain || shirt.pattern == KitPattern::Trimmed ||
                       shirt.pattern == KitPattern::Sleeves;
    const Color readable = brightness(shirt.color) > 0.55f ? Color::rgb(0x14161B) : kWhite;
    const bool trimReads = plain && std::abs(brightness(shirt.trim) - brightness(shirt.color)) > 0.35f;
    const auto digits = [&](Vec2 at, float size) {
        return fmt::format(
            R"svg(<text transform="translate({} {}) scale(0.8 1)" font-family="Inter" font-weight="800" )svg"
            R"(font-size="{}" text-anchor="middle" fill="{}" stroke="{}" stroke-width="{}" )"
            R"(stroke-linejoin="round" paint-order="stroke">{}</text>)",
            at.x, at.y, size, svg::hex(trimReads ? shirt.trim : readable), svg::hex(shirt.color), size / 7,
            number);
    };
    return digits({75, -113}, 29) + digits({17.5f, -131}, 9);
}

std::string trunkShapes(const Appearance& looks, const KitMaterial& shirt, const KitMaterial& shorts) {
    std::string shapes =
        fill(shirt.color) + patternShapes(shirt.pattern, shirt.trim) + band(1.6f, 1.497f, shirt.trim);
    shapes += svg::path("M13-151 L25-143.5 L37-151Z", shirt.trim) +
              svg::path("M17-152 L25-146 L33-152Z", looks.face.skin);
    shapes +=
        svg::path("M30.4-138 H35 V-134 Q35-131.8 32.7-130.8 Q30.4-131.8 30.4-134Z", Color::rgb(0xE9C65B));
    return shapes + numberShapes(looks.number, shirt) + band(atlas::kShirtHem - 0.004f, 0, shorts.color);
}

std::string armShapes(const Appearance& looks, const KitMaterial& shirt, bool right) {
    const bool contrasting =
        shirt.pattern == KitPattern::Sleeves || (shirt.pattern == KitPattern::Halves && right);
    const float hem = looks.goalkeeper ? atlas::kWrist : atlas::kSleeveHem - 0.003f;
    std::string shapes = fill(looks.face.skin) + band(2, hem, contrasting ? shirt.trim : shirt.color);
    if (shirt.pattern == KitPattern::Trimmed) shapes += band(2, 1.39f, shirt.trim);
    shapes += band(hem + 0.025f, hem, contrasting ? shirt.color : shirt.trim);
    if (!looks.goalkeeper) return shapes;

    const KitMaterial gloves = looks.kit.gloves.value_or(KitMaterial{});
    shapes += band(hem, 0, gloves.color);
    return gloves.pattern == KitPattern::Trimmed ? shapes + band(hem, hem - 0.03f, gloves.trim) : shapes;
}

std::string legShapes(Color skin, const KitMaterial& shorts, const KitMaterial& socks) {
    std::string shapes = fill(shorts.color);
    if (shorts.pattern == KitPattern::Trimmed) shapes += stripe(50, 8, shorts.trim);
    shapes += band(atlas::kShortsHem - 0.003f, 0, skin) + band(atlas::kSockTop, -1, socks.color);
    if (socks.pattern == KitPattern::Trimmed)
        shapes += band(atlas::kSockTop, atlas::kSockTop - 0.06f, socks.trim);
    return shapes;
}

std::string bootShapes(Color boot) {
    const Color flash = brightness(boot) > 0.5f ? kBootColors.front() : kWhite;
    return fill(boot) + svg::rect({22, -11}, {7, 11}, flash) + svg::rect({71, -11}, {7, 11}, flash);
}

}  // namespace

std::string paintAppearance(const Appearance& looks) {
    const KitMaterial shirt = looks.kit.shirt.value_or(KitMaterial{});
    const KitMaterial shorts = looks.kit.shorts.value_or(KitMaterial{});
    const KitMaterial socks = looks.kit.socks.value_or(KitMaterial{});
    const Color boot = kBootColors[static_cast<std::size_t>(looks.number) % kBootColors.size()];
    return svg::document(atlas::kSize, onPatch(atlas::kHead, headShapes(looks.face)) +
                                           onPatch(atlas::kTrunk, trunkShapes(looks, shirt, shorts)) +
                                           onPatch(atlas::kRightArm, armShapes(looks, shirt, true)) +
                                           onPatch(atlas::kLeftArm, armShapes(looks, shirt, false)) +
                                           onPatch(atlas::kLeg, legShapes(looks.face.skin, shorts, socks)) +
                                           onPatch(atlas::kBoot, bootShapes(boot)) +
                                           onPatch(atlas::kHair, hairShapes(looks.face.hairColor)));
}

}  // namespace ozm::figure
