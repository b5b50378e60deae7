/*
 * Paints the crowd in three textures, one seated and two for the beats of a cheer, and animates
 * the stands by swapping them. wear() paints the whole set, cheer() starts a countdown, and
 * update() turns the time left into a beat that indexes the textures for the registered tiers.
 * Seat and row decide each spectator's looks, so the same people appear in all three pictures and
 * only their posture changes.
 */
#include "live/broadcast/stadium/Crowd.hpp"

#include <cmath>

#include "foundation/rules/Looks.hpp"
#include "live/broadcast/stadium/Noise.hpp"
#include "platform/render/three/Textures.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm::stadium {
namespace {

constexpr int kSeats = 56;
constexpr int kSeatsPerBlock = 28;
constexpr float kCheerSeconds = 7;
constexpr float kBeatSeconds = 0.24f;

constexpr std::array kCoats{Color::rgb(0x1C2230), Color::rgb(0x2B3447), Color::rgb(0x4A5363),
                            Color::rgb(0x24406B), Color::rgb(0xC9CED6), Color::rgb(0x15181E),
                            Color::rgb(0x6B5B48), Color::rgb(0x7E2F35)};

struct Spectator {
    bool present = false;
    bool armsUp = false;
    /// From the middle of his seat, in seats and rows.
    Vec2 shift{};
    Color shirt;
    Color skin;
    Color hair;
};

/// Paints a tile of the stand. `beat` is 0 for a seated crowd; at 1 and 2, one half or the other jumps.
class CrowdPainter {
public:
    CrowdPainter(Color home, Color away, int beat) {
        for (int row = 0; row < kCrowdTileRows; ++row) {
            for (int seat = 0; seat < kSeats; ++seat)
                m_people.push_back(spectator(seat, row, home, away, beat));
        }
    }

    // Both coordinates of `at` must be at least 0 and below 1, because they become an index into
    // m_people.
    Color operator()(Vec2 at) const {
        const Vec2 place = at * Vec2(kSeats, kCrowdTileRows);
        const int seat = static_cast<int>(place.x);
        const int row = static_cast<int>(place.y);
        const float down = place.y - row;
        // Seats 0 and 28 of a tile are aisles. The shade runs through twice per row, which makes
        // two steps.
        if (seat % kSeatsPerBlock == 0)
            return Color::rgb(0x7C8696).mixed(kBlack, 0.5f * std::fmod(down * 2, 1.0f));

        const Color backrest = Color::rgb(0x1B3355).mixed(kBlack, 0.3f + 0.5f * down);
        const Spectator& person = m_people[row * kSeats + seat];
        // Subtracting the seat's middle and the shift puts the origin at the middle of the head.
        // Only the seat's own spectator is looked up, so a figure ends at the edge of its cell.
        return person.present ? over(backrest, person, place - Vec2(seat + 0.5f, row) - person.shift)
                              : backrest;
    }

private:
    static Spectator spectator(int seat, int row, Color home, Color away, int beat) {
        int salt = 0;
        // Each draw uses the next salt. The number and order of draws must not depend on `beat`,
        // or people would change clothes during a cheer. The braces below are evaluated from left
        // to right, so reordering the fields changes the crowd too.
        const auto draw = [&] { return chance(seat, row, ++salt); };
        const float loyalty = draw();
        const Color coat = kCoats[static_cast<std::size_t>(draw() * kCoats.size())];
        // Never true for beat 0. The same draw puts a person in the same half on both beats.
        const bool jumping = beat == (draw() < 0.5f ? 1 : 2);
        const float keenness = draw();
        // Whoever has his arms up when seated keeps them up in a cheer, since 0.07 is below 0.7.
        // The shift grows downwards, so 0.12 lifts a jumper above the seated 0.16, and 0.3 drops
        // the other half below it.
        return {.present = draw() < 0.95f,
                .armsUp = keenness < (beat == 0 ? 0.07f : 0.7f),
                .shift{0.2f * (draw() - 0.5f), 0.1f * draw() + (jumping     ? 0.12f
                                                                : beat == 0 ? 0.16f
                                                                            : 0.3f)},
                .shirt = (loyalty < 0.4f   ? home
                          : loyalty < 0.5f ? away
                                           : coat)
                             .mixed(kBlack, 0.35f * draw()),
                .skin = paletteColor(kCostumeColors, draw() * kFirstHairColor).mixed(kBlack, 0.12f),
                .hair = paletteColor(kCostumeColors, kFirstHairColor + draw() * keenness * 7)};
    }

    /// `at` is measured from the middle of his head.
    static Color over(Color behind, const Spectator& person, Vec2 at) {
        const auto within = [&](Vec2 centre, Vec2 radii) {
            // Taking the absolute x mirrors the figure, so one ellipse at 0.34 makes both arms.
            const Vec2 offset = (Vec2{std::abs(at.x), at.y} - centre) / radii;
            return offset.x * offset.x + offset.y * offset.y < 1;
        };
        // The first shape that is hit wins: the head covers the arms, and the arms cover the body.
        if (within({0, 0}, {0.18f, 0.14f})) return at.y < -0.05f ? person.hair : person.skin;
        if (person.armsUp && within({0.34f, 0.02f}, {0.08f, 0.3f}))
            return at.y < 0 ? person.skin : person.shirt;
        // The body reaches from 0.1 to 0.9 below the head, so its shade grows from 0 to 0.64.
        if (within({0, 0.5f}, {0.46f, 0.4f})) return person.shirt.mixed(kBlack, 0.8f * (at.y - 0.1f));
        return behind;
    }

    std::vector<Spectator> m_people;
};

}  // namespace

// The constructor has already called wear(), so there is a seated texture to show before the first
// update().
void Crowd::fill(three::MeshRenderer& tier) {
    m_tiers.emplace_back(tier);
    tier.material.texture = m_textures.front();
}

void Crowd::wear(Color home, Color away) {
    for (int beat = 0; beat < std::ssize(m_textures); ++beat) {
        // The colours and the beat are captured by value, so the function does not depend on this
        // call's variables.
        const auto paint = [=](Pictures& pictures) {
            return three::paintPixels(1024, 512, CrowdPainter(home, away, beat))(pictures);
        };
        // Tiers keep the old texture until the next update() hands them the new one.
        m_textures[beat] = three::makeTexture({.paint = paint, .repeats = true, .halvings = 2});
    }
    m_cheerLeft = 0;
}

void Crowd::cheer() {
    m_cheerLeft = kCheerSeconds;
}

void Crowd::update() {
    m_cheerLeft = std::max(m_cheerLeft - scene().deltaTime(), 0.0f);
    // The beat changes every 0.24 seconds: with 0.5 seconds left, 0.5 / 0.24 gives 2 and so beat
    // 1, and with 0.3 left it is beat 2.
    const int beat = m_cheerLeft > 0 ? 1 + static_cast<int>(m_cheerLeft / kBeatSeconds) % 2 : 0;
    for (const auto& tier : m_tiers) tier->material.texture = m_textures[beat];
}

}  // namespace ozm::stadium
