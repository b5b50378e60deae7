#include "live/broadcast/stadium/Stands.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "live/broadcast/stadium/Pitch.hpp"
#include "platform/render/three/Textures.hpp"

namespace ozm::stadium {
namespace {

using namespace three;

constexpr float kCornerRadius = 9;
constexpr int kCornerSteps = 6;

/// A place on the rounded line that the stands follow, at the front wall.
struct Station {
    Vec2 at;
    Vec2 outwards;

    Vec3 point(float back, float height) const {
        return {at.x + outwards.x * back, height, at.y + outwards.y * back};
    }
};

/// Once round, from left to right as seen from the pitch, and back to the start.
std::vector<Station> stations() {
    std::vector<Station> all;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre =
            (kHalfGround - kCornerRadius) * Vec2{corner < 2 ? 1 : -1, corner % 3 == 0 ? 1 : -1};
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = glm::radians(90.0f * (corner + static_cast<float>(step) / kCornerSteps));
            const Vec2 outwards{std::sin(angle), std::cos(angle)};
            all.push_back({centre + outwards * kCornerRadius, outwards});
        }
    }
    all.push_back(all.front());
    return all;
}

/// An edge of the stands' cross-section: how far behind the front wall it lies, how high, and its light.
struct Edge {
    float back;
    float height;
    Color color;
};

constexpr Color grey(float light) {
    return {light, light, light * 1.06f};
}

constexpr Edge kFrontRow{0, 1.2f, grey(1)};
constexpr Edge kBackRow{17, 9.5f, grey(0.68f)};

Edge between(const Edge& from, const Edge& to, float share) {
    return {std::lerp(from.back, to.back, share), std::lerp(from.height, to.height, share),
            from.color.mixed(to.color, share)};
}

/// The texture's u at each station, for a whole number of tiles round a line `back` behind the front wall.
std::vector<float> tilesAlong(const std::vector<Station>& all, float back, float tileLength) {
    std::vector<float> along{0};
    for (std::size_t i = 1; i < all.size(); ++i) {
        along.push_back(along.back() + glm::distance(all[i - 1].point(back, 0), all[i].point(back, 0)));
    }
    const float tilesPerMetre = std::round(along.back() / tileLength) / along.back();
    for (float& distance : along) distance *= tilesPerMetre;
    return along;
}

/// The face between two edges, right round the ground. Its texture repeats every `tileLength` metres.
MeshData buildRing(const Edge& upper, const Edge& lower, float tileLength, int rows) {
    const std::vector<Station> all = stations();
    const std::vector<float> along = tilesAlong(all, (upper.back + lower.back) / 2, tileLength);
    MeshData mesh;
    mesh.addSheet(static_cast<int>(all.size()) - 1, rows, [&](int column, int row) {
        const float down = static_cast<float>(row) / rows;
        const Edge edge = between(upper, lower, down);
        return Vertex{all[column].point(edge.back, edge.height), {along[column], down}, edge.color};
    });
    return mesh;
}

/// In the lower tier each row is an upright strip, so that people sit up straight from wherever they are
/// seen.
MeshData buildRows() {
    constexpr float kRowHeight = 0.85f;
    /// A strip reaches this many rows down, behind the one in front of it.
    constexpr float kReach = 1.4f;
    const std::vector<Station> all = stations();
    const std::vector<float> along = tilesAlong(all, kBackRow.back / 2, kCrowdTileLength);
    MeshData mesh;
    for (int row = kCrowdTileRows - 1; row >= 0; --row) {
        const Edge seat = between(kBackRow, kFrontRow, (row + 0.7f) / kCrowdTileRows);
        mesh.addSheet(static_cast<int>(all.size()) - 1, 1, [&](int column, int foot) {
            return Vertex{all[column].point(seat.back, seat.height + kRowHeight * (0.6f - kReach * foot)),
                          {along[column], (row + kReach * foot) / kCrowdTileRows},
                          seat.color};
        });
    }
    return mesh;
}

MeshRenderer& addRing(SceneObject& parent, Edge upper, Edge lower, TexturePtr texture = {},
                      float tileLength = 1, int rows = 1) {
    const MeshPtr mesh = makeMesh([=] { return buildRing(upper, lower, tileLength, rows); });
    return parent.add<MeshRenderer>(mesh, Material{std::move(texture)});
}

void addSlope(SceneObject& parent, Crowd& crowd, Edge upper, Edge lower) {
    crowd.fill(addRing(parent, upper, lower, {}, kCrowdTileLength, 4));
}

TexturePtr tiled(std::string picture) {
    return makeTexture({.paint = paintPicture(std::move(picture)), .repeats = true, .halvings = 2});
}

constexpr float kRoofEdge = 22;
constexpr float kRoofHeight = 27;

/// A square of `half` size at each bank of floodlights, facing the pitch from under the roof's edge.
MeshData buildBanks(Vec2 half, float back, Color color) {
    const std::vector<Station> all = stations();
    MeshData mesh;
    const auto addBank = [&](const Station& station) {
        const Vec3 centre = station.point(back, kRoofHeight - 0.4f);
        const Vec3 right = Vec3{station.outwards.y, 0, -station.outwards.x} * half.x;
        const Vec3 up{0, half.y, 0};
        mesh.addQuad(centre - right + up, centre + right + up, centre - right - up, centre + right - up,
                     color);
    };
    for (int corner = 0; corner < 4; ++corner) {
        const int first = corner * (kCornerSteps + 1);
        addBank(all[first + kCornerSteps / 2]);
        const Station& from = all[first + kCornerSteps];
        const Station& to = all[first + kCornerSteps + 1];
        const int banks = corner % 2 ? 5 : 3;
        for (int bank = 0; bank < banks; ++bank)
            addBank({glm::mix(from.at, to.at, (bank + 0.5f) / banks), to.outwards});
    }
    return mesh;
}

void addFloodlights(SceneObject& parent) {
    const auto lamps = [] { return buildBanks({3.6f, 1.2f}, kRoofEdge - 1.2f, kWhite); };
    const auto glare = [] {
        return buildBanks({12, 7.5f}, kRoofEdge - 3, Color::rgb(0xDCEBFF).withAlpha(0.42f));
    };
    parent.add<MeshRenderer>(makeMesh(lamps), Material{makeTexture({paintPicture("stadium/floodlights")})});
    parent.add<MeshRenderer>(makeMesh(glare), Material{.texture = makeSoftSpot(), .pass = RenderPass::Glass});
}

}  // namespace

void addFlatStands(SceneObject& parent, Crowd& crowd) {
    addSlope(parent, crowd, kBackRow, kFrontRow);
}

void addStands(SceneObject& parent, Crowd& crowd) {
    SceneObject& stands = parent.addChild("Stands");
    addRing(stands, {0, 1.2f, Color::rgb(0x1B3355)}, {0, 0, Color::rgb(0x0A1424)});
    crowd.fill(stands.add<MeshRenderer>(makeMesh(buildRows), Material{}));
    addRing(stands, {20.5f, 13, kWhite}, {20.5f, 9.5f, kWhite}, tiled("stadium/boxes"), 28);
    addSlope(stands, crowd, {37, 24, grey(0.3f)}, {20.5f, 13, grey(0.7f)});
    addRing(stands, {kRoofEdge, kRoofHeight, kWhite}, {37, 24, grey(0.4f)}, tiled("stadium/roof"), 12);
    addRing(stands, {kRoofEdge, kRoofHeight + 1.6f, Color::rgb(0x6A7C98)},
            {kRoofEdge, kRoofHeight, Color::rgb(0x2C4A74)});
    addFloodlights(stands);
    addRing(parent.addChild("Sky"), {40, 80, Color::rgb(0x070E1B)}, {40, 24, Color::rgb(0x1F4275)});
}

}  // namespace ozm::stadium
