#pragma once

#include "engine/render/gl_object.h"
#include "engine/render/mesh.h"

namespace engine {

/// The GL program for one kind of fill under a number of nested masks. Each has only the code that it needs, because a
/// software renderer pays for every instruction at every pixel. The picture is on texture unit 0, the masks from 1 on.
class Shader {
public:
    /// Throws when GL refuses it.
    Shader(Fill fill, int maskCount);

    /// Points the attributes of every shader at `vertices`.
    static void setVertices(const Vertex* vertices);

    void use(Size frame) const;
    /// `slot` counts from 0.
    void setMask(int slot, const Mask& mask) const;

private:
    struct MaskUniforms {
        GLint toUv;
        GLint reach;
        GLint threshold;
    };

    GlProgram program_;
    GLint pixelSize_;
    std::vector<MaskUniforms> masks_;
};

}  // namespace engine
