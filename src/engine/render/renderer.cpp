/*
 * Draws a mesh batch by batch, keeping GL copies of its textures and one compiled shader for each
 * pair of fill and mask depth. Each draw first brings the copies up to date, then sets shader,
 * masks, picture and blending for every batch. Warming of pictures is begun last.
 */
#include "engine/render/renderer.h"

#include <map>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// GL's copy of a texture.
struct Upload {
    std::weak_ptr<Texture> source;
    GlTexture copy = makeGlTexture();
    // 0 means that nothing has been uploaded. Textures count from 1, so a new entry always differs
    // and gets filled.
    Texture::Revision revision = 0;
};

void refresh(Upload& upload, Texture& texture) {
    const int width = static_cast<int>(texture.size().width);
    texture.read(upload.revision, [&](const PixelRows& rows) {
        // The first upload also sets the size of GL's texture, taking its height from
        // `rows.count`. So for revision 0 the rows must arrive in one piece.
        if (upload.revision == 0) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, rows.count, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.bytes);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, width, rows.count, GL_RGBA, GL_UNSIGNED_BYTE, rows.bytes);
        }
    });
    upload.revision = texture.revision();
}

// Counts a mask and those around it: a mask inside one outer mask gives 2, and no mask gives 0.
int maskDepth(const Mesh& mesh, int mask) {
    return mask == kNoMask ? 0 : 1 + maskDepth(mesh, mesh.masks[mask].outer);
}

}  // namespace

struct Renderer::State {
    std::unordered_map<const Texture*, Upload> uploads;
    std::map<std::pair<Fill, int>, Shader> shaders;

    /// Frees first, so that the sheets of two screens are not held at once.
    void updateTextures(const Mesh& mesh) {
        // The keys are plain addresses, which a new texture may reuse. An entry left from a dead
        // one could have the same revision, and the new pixels would never be uploaded.
        std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });
        for (const std::shared_ptr<Texture>& texture : mesh.textures) {
            Upload& upload = uploads[texture.get()];
            if (upload.revision == texture->revision()) continue;
            upload.source = texture;
            glBindTexture(GL_TEXTURE_2D, upload.copy.name());
            refresh(upload, *texture);
        }
    }

    void bind(int unit, const Texture* texture) const {
        glActiveTexture(GL_TEXTURE0 + unit);
        // `at` throws for an unknown texture, so the mesh must list the textures of its masks as
        // well as those of its materials.
        glBindTexture(GL_TEXTURE_2D, uploads.at(texture).copy.name());
    }

    void apply(const Material& material, const Mesh& mesh) {
        const int depth = maskDepth(mesh, material.mask);
        // The shader is compiled only when this pair is first met; later batches find it in the
        // map.
        const Shader& shader = shaders.try_emplace({material.fill, depth}, material.fill, depth).first->second;
        shader.use(mesh.frameSize);
        // Walks from the innermost mask outwards. Slot 0 uses texture unit 1, because unit 0
        // belongs to the picture.
        for (int slot = 0, mask = material.mask; mask != kNoMask; ++slot, mask = mesh.masks[mask].outer) {
            shader.setMask(slot, mesh.masks[mask]);
            bind(slot + 1, mesh.masks[mask].texture);
        }
        if (material.texture) bind(0, material.texture);
        if (material.blended) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) {
    const Mesh& mesh = list.mesh();
    state_->updateTextures(mesh);

    glViewport(0, 0, static_cast<int>(mesh.frameSize.width), static_cast<int>(mesh.frameSize.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!mesh.batches.empty()) {
        // Colours are premultiplied, so the source is added whole: white at half alpha is stored
        // as .5 and over black gives .5, not .25.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // GL is given a pointer into the mesh, so the vertices must stay in place until the last
        // batch is drawn.
        Shader::setVertices(mesh.vertices.data());
        for (const Batch& batch : mesh.batches) {
            state_->apply(batch.material, mesh);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }
    if (PictureCache::exists()) pictures().beginWarming();
}

}  // namespace engine
