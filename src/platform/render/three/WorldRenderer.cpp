/*
 * Draws a frame in two stages. Actors first go one by one into tiles of an off-screen sheet; then
 * the target is cleared and the sorted draws follow in order, an actor with a tile as a flat
 * textured quad and the others as meshes. Tiles and draws share an index, so the list must be
 * sorted before tiles are reserved and keep its order afterwards.
 */
#include "platform/render/three/WorldRenderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <optional>

#include "platform/render/three/ActorSheet.hpp"
#include "platform/render/three/GpuStore.hpp"
#include "platform/render/three/MeshShader.hpp"

namespace ozm::three {
namespace {

void setSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// Actors and glass are mixed, from far to near. The other passes keep the order of the scene.
bool drawnBefore(const MeshDraw& one, const MeshDraw& other) {
    // Later passes count as Actor here, so glass and actors are compared by depth: 0.9 is drawn
    // before 0.5.
    const RenderPass first = std::min(one.material.pass, RenderPass::Actor);
    const RenderPass second = std::min(other.material.pass, RenderPass::Actor);
    return first != second ? first < second : first == RenderPass::Actor && one.depth > other.depth;
}

/// Stretches the whole picture (-1 to 1) over a part of it.
glm::mat4 onto(const Rect& part, float depth) {
    // The picture is 2 units wide, hence half the size: for a part from 0 to 1, x = -1 lands on
    // 0.5 - 0.5 = 0.
    return glm::scale(glm::translate(glm::mat4(1), {part.centre(), depth}), {part.size() / 2.0f, 1});
}

MeshData wholePicture() {
    MeshData quad;
    quad.addQuad({-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, kWhite, {{0, 1}, {1, 0}});
    return quad;
}

}  // namespace

class WorldRenderer::Passes {
public:
    explicit Passes(Pictures& pictures) : m_store(pictures) {}

    void draw(WorldFrame& frame, const Viewport& viewport) {
        // Kept so that the target can be bound again after the sheet has been drawn.
        const GLint target = integer(GL_DRAW_FRAMEBUFFER_BINDING);
        std::ranges::stable_sort(frame.draws, drawnBefore);
        begin(frame);

        Tiles tiles(frame.draws.size());
        // A target with several samples per pixel smooths edges itself, so there the tiles stay
        // empty and actors are drawn directly.
        if (integer(GL_SAMPLES) <= 1) drawActorsOnSheet(frame, viewport, tiles);

        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        clear(viewport, frame.lighting.background);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i] ? paste(frame.draws[i], *tiles[i]) : drawMesh(frame.draws[i], frame.worldToClip);
        }
        end();
    }

private:
    using Tiles = std::vector<std::optional<Viewport>>;

    void begin(const WorldFrame& frame) {
        m_rigid.setLight(frame.lighting, frame.towardsCamera);
        m_skinned.setLight(frame.lighting, frame.towardsCamera);
        glActiveTexture(GL_TEXTURE0);
        glFrontFace(GL_CW);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // glClear leaves the depth buffer untouched while this mask is off.
        glDepthMask(GL_TRUE);
    }

    void end() {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        m_store.sweep();
    }

    static void clear(const Viewport& viewport, Color background) {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        // glClear ignores the viewport; the scissor keeps it from wiping the rest of the target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void drawActorsOnSheet(WorldFrame& frame, const Viewport& viewport, Tiles& tiles) {
        if (!m_sheet) m_sheet.emplace();
        m_sheet->freeTiles();
        const Vec2 halfSize = Vec2(viewport.width, viewport.height) / 2.0f;
        // The nearest first: if the sheet runs out, it is those behind that stay rough.
        for (std::size_t i = tiles.size(); i-- > 0;) {
            MeshDraw& draw = frame.draws[i];
            // An actor without an extent, such as one that crosses the near plane, gets no tile
            // and is drawn directly.
            if (draw.material.pass != RenderPass::Actor || draw.extent.empty()) continue;
            // Rounds outwards to whole pixels, so that the tile's pixels match the screen's one to
            // one. With a half width of 100, 0.101 to 0.205 becomes pixels 110 to 121, and the
            // extent is then widened to 0.10 to 0.21.
            const Rect pixels{glm::floor((draw.extent.min + 1.0f) * halfSize),
                              glm::ceil((draw.extent.max + 1.0f) * halfSize)};
            draw.extent = {pixels.min / halfSize - 1.0f, pixels.max / halfSize - 1.0f};
            tiles[i] = m_sheet->reserve(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()));
        }

        glEnable(GL_SCISSOR_TEST);
        m_sheet->beginDrawing();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (!tiles[i]) continue;
            glViewport(tiles[i]->x, tiles[i]->y, tiles[i]->width, tiles[i]->height);
            // The inverse stretches the actor's extent over the whole tile; depth 0 leaves z as it
            // was.
            drawMesh(frame.draws[i], glm::inverse(onto(frame.draws[i].extent, 0)) * frame.worldToClip);
        }
    }

    void drawMesh(const MeshDraw& draw, const glm::mat4& worldToClip) {
        const RenderPass pass = draw.material.pass;
        const bool blended = pass == RenderPass::Decal || pass == RenderPass::Glass;
        setSwitch(GL_BLEND, blended);
        setSwitch(GL_DEPTH_TEST, pass >= RenderPass::Solid);
        setSwitch(GL_CULL_FACE, !blended);
        // Only Solid and Actor write depth, so a blended mesh hides nothing that is drawn after
        // it.
        glDepthMask(pass == RenderPass::Solid || pass == RenderPass::Actor);
        (draw.joints.empty() ? m_rigid : m_skinned).use(draw, worldToClip);
        m_store.bind(draw.material.texture);
        m_store.draw(draw.mesh);
    }

    void paste(const MeshDraw& actor, const Viewport& tile) {
        constexpr float kSheetSize = ActorSheet::kSize;
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        // The quad is tested at the depth of the actor's centre but writes none, or its empty
        // corners would hide what comes later.
        glDepthMask(GL_FALSE);
        m_rigid.use({.material{.textureOffset = Vec2(tile.x, tile.y) / kSheetSize}},
                    onto(actor.extent, actor.depth), Vec2(tile.width, tile.height) / kSheetSize);
        m_sheet->bindTexture();
        m_store.draw(m_quad);
    }

    GpuStore m_store;
    MeshShader m_rigid{MeshShader::Kind::Rigid};
    MeshShader m_skinned{MeshShader::Kind::Skinned};
    std::optional<ActorSheet> m_sheet;
    MeshPtr m_quad = makeMesh(wholePicture);
};

WorldRenderer::WorldRenderer(Pictures& pictures) : m_passes(std::make_unique<Passes>(pictures)) {}

// Defaulted here because unique_ptr needs the complete Passes to delete it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::draw(WorldFrame frame, const Viewport& viewport) {
    m_passes->draw(frame, viewport);
}

}  // namespace ozm::three
