#include "live/broadcast/stadium/Stands.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "live/broadcast/stadium/Pitch.hpp"
#include "platform/render/three/Textures.hpp"

namespace ozm::stadium {
namespace {

using namespace three;

constexpr float kCornerRadius = 9;
constexpr int kCornerSteps = 8;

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
        const Vec2 centre = (kHalfGround - kCornerRadius) * Vec2{corner < 2 ? 1 : -1, corner % 3 == 0 ? 1 : -1};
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

/// Runs the face between two edges right round the ground. Its texture repeats every `tileLength` metres.
void addRing(MeshData& mesh, const Edge& upper, const Edge& lower, float tileLength = 1, int rows = 1) {
    const std::vector<Station> all = stations();
    const float middle = (upper.back + lower.back) / 2;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < all.size(); ++i) {
        along.push_back(along.back() + glm::distance(all[i - 1].point(middle, 0), all[i].point(middle, 0)));
    }
    const float tilesPerMetre = std::round(along.back() / tileLength) / along.back();
    mesh.addSheet(static_cast<int>(all.size()) - 1, rows, [&](int column, int row) {
        const float down = static_cast<float>(row) / rows;
        return Vertex{all[column].point(std::lerp(upper.back, lower.back, down), std::lerp(upper.height, lower.height, down)),
                      {along[column] * tilesPerMetre, down}, upper.color.mixed(lower.color, down)};
    });
}

MeshRenderer& addRing(SceneObject& parent, Edge upper, Edge lower, TexturePtr texture = {}, float tileLength = 1,
                      int rows = 1) {
    const MeshPtr mesh = makeMesh([=] {
        MeshData ring;
        addRing(ring, upper, lower, tileLength, rows);
        return ring;
    });
    return parent.add<MeshRenderer>(mesh, Material{std::move(texture)});
}

void addTier(SceneObject& parent, Crowd& crowd, Edge upper, Edge lower) {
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
        mesh.addQuad(centre - right + up, centre + right + up, centre - right - up, centre + right - up, color);
    };
    for (int corner = 0; corner < 4; ++corner) {
        const int first = corner * (kCornerSteps + 1);
        addBank(all[first + kCornerSteps / 2]);
        const Station& from = all[first + kCornerSteps];
        const Station& to = all[first + kCornerSteps + 1];
        const int banks = corner % 2 ? 5 : 3;
        for (int bank = 0; bank < banks; ++bank) addBank({glm::mix(from.at, to.at, (bank + 0.5f) / banks), to.outwards});
    }
    return mesh;
}

void addFloodlights(SceneObject& parent) {
    const auto lamps = [] { return buildBanks({3.6f, 1.2f}, kRoofEdge - 1.2f, kWhite); };
    const auto glare = [] { return buildBanks({12, 7.5f}, kRoofEdge - 3, Color::rgb(0xDCEBFF).withAlpha(0.42f)); };
    parent.add<MeshRenderer>(makeMesh(lamps), Material{makeTexture({paintPicture("stadium/floodlights")})});
    parent.add<MeshRenderer>(makeMesh(glare), Material{.texture = makeSoftSpot(), .pass = RenderPass::Glass});
}

}  // namespace

void addLowerTier(SceneObject& parent, Crowd& crowd) {
    SceneObject& tier = parent.addChild("LowerTier");
    addRing(tier, {0, 1.2f, Color::rgb(0x1B3355)}, {0, 0, Color::rgb(0x0A1424)});
    addTier(tier, crowd, {17, 9.5f, grey(0.68f)}, {0, 1.2f, grey(0.98f)});
    addRing(tier, {20.5f, 9.5f, Color::rgb(0x0A1424)}, {17, 9.5f, Color::rgb(0x222C3C)});
}

void addUpperStands(SceneObject& parent, Crowd& crowd) {
    SceneObject& stands = parent.addChild("UpperStands");
    addRing(stands, {20.5f, 13, kWhite}, {20.5f, 9.5f, kWhite}, tiled("stadium/boxes"), 28);
    addTier(stands, crowd, {37, 24, grey(0.3f)}, {20.5f, 13, grey(0.7f)});
    addRing(stands, {kRoofEdge, kRoofHeight, kWhite}, {37, 24, grey(0.4f)}, tiled("stadium/roof"), 12);
    addRing(stands, {kRoofEdge, kRoofHeight + 1.6f, Color::rgb(0x6A7C98)}, {kRoofEdge, kRoofHeight, Color::rgb(0x2C4A74)});
    addFloodlights(stands);
    addRing(parent.addChild("Sky"), {40, 80, Color::rgb(0x070E1B)}, {40, 24, Color::rgb(0x1F4275)});
}

}  // namespace ozm::stadium
