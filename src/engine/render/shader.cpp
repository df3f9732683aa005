/*
 * Builds a GL program from shared source text, with defines that switch on only what a fill needs
 * and a factor for each mask. Attribute locations are the same in all programs, so the vertices
 * are set once and serve every shader. For each batch `use` must come first, then `setMask` for
 * each slot, since uniforms go to the program in use.
 */
#include "engine/render/shader.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/texture.h"

namespace engine {
namespace {

// These numbers are the attribute locations, fixed before linking, which is why `setVertices`
// needs no program.
enum Attribute : GLuint { kPosition, kUv, kSpread, kColor };

// Goes in front of both the vertex and the fragment source, so that their varyings agree. The
// defines must stand before it.
constexpr const char* kVaryings = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec4 color;
    #ifdef PICTURE
    varying vec2 uv;
    #endif
    #ifdef REDUCED
    varying vec2 spread;
    #endif
)";

constexpr const char* kVertexSource = R"(
    attribute highp vec2 aPosition, aUv, aSpread;
    attribute vec4 aColor;
    uniform highp vec2 pixelSize;

    void main() {
        gl_Position = vec4(aPosition * pixelSize - 1., 0., 1.);
        color = aColor;
    #ifdef PICTURE
        uv = aUv;
    #endif
    #ifdef REDUCED
        spread = aSpread;
    #endif
    }
)";

// A mask lets through fully whatever is above its threshold, yet its outline must stay as smooth as it was drawn. So
// alpha is measured against the highest alpha nearby: that is 1 in any even area, and the coverage along an edge.
constexpr const char* kFragmentSource = R"(
    uniform sampler2D picture;

    vec4 average(sampler2D image, vec2 at, vec2 by) {
        vec2 across = vec2(by.x, -by.y);
        return .25 * (texture2D(image, at + by) + texture2D(image, at - by) +
                      texture2D(image, at + across) + texture2D(image, at - across));
    }

    float coverage(sampler2D mask, mat3 toUv, vec4 reach, float threshold) {
        vec2 at = (toUv * vec3(gl_FragCoord.xy, 1.)).xy;
        vec2 across = vec2(reach.z, -reach.w);
        float alpha = average(mask, at, reach.xy).a;
        float peak = max(max(texture2D(mask, at + reach.zw).a, texture2D(mask, at - reach.zw).a),
                         max(texture2D(mask, at + across).a, texture2D(mask, at - across).a));
        return clamp((alpha - threshold) / max(peak - threshold, .001), 0., 1.);
    }

    void main() {
    #if defined(REDUCED)
        gl_FragColor = average(picture, uv, spread) * color MASKED;
    #elif defined(PICTURE)
        gl_FragColor = texture2D(picture, uv) * color MASKED;
    #else
        gl_FragColor = color MASKED;
    #endif
    }
)";

// A reduced fill defines both names, since it needs the picture's coordinates as well as the
// spread.
std::string definesFor(Fill fill) {
    return std::string(fill != Fill::flat ? "#define PICTURE\n" : "") +
           (fill == Fill::reduced ? "#define REDUCED\n" : "");
}

// `MASKED` becomes a chain of factors, one for each mask, so a pixel shows only as far as all of
// them let it through. With no masks it is empty and the colour is left as it is.
std::string maskDeclarations(int count) {
    std::string uniforms;
    std::string factors;
    for (int i = 0; i < count; ++i) {
        uniforms += fmt::format(
            "uniform sampler2D mask{0}; uniform mat3 toUv{0}; uniform vec4 reach{0}; uniform float threshold{0};\n", i);
        factors += fmt::format(" * coverage(mask{0}, toUv{0}, reach{0}, threshold{0})", i);
    }
    return fmt::format("{}#define MASKED {}\n", uniforms, factors);
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    // Deleted at the end of this function, but GL keeps an attached shader until its program lets
    // go of it. Source that does not compile makes the link fail, and `link` throws.
    const GlShader shader(glCreateShader(kind));
    const char* const text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
}

void link(GLuint program) {
    // Locations take effect only at the next link, so these calls must precede it. A name that
    // this variant does not use is accepted.
    glBindAttribLocation(program, kPosition, "aPosition");
    glBindAttribLocation(program, kUv, "aUv");
    glBindAttribLocation(program, kSpread, "aSpread");
    glBindAttribLocation(program, kColor, "aColor");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("OpenGL ES refused a shader: {}", reason.data()));
}

}  // namespace

Shader::Shader(Fill fill, int maskCount) : program_(glCreateProgram()) {
    const GLuint program = program_.name();
    const std::string shared = definesFor(fill) + kVaryings;
    attach(program, GL_VERTEX_SHADER, shared + kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, shared + maskDeclarations(maskCount) + kFragmentSource);
    link(program);

    // `glUniform1i` below sets the program in use, so this one has to be made current first.
    glUseProgram(program);
    pixelSize_ = glGetUniformLocation(program, "pixelSize");
    for (int i = 0; i < maskCount; ++i) {
        const auto uniform = [&](const char* name) {
            return glGetUniformLocation(program, fmt::format("{}{}", name, i).c_str());
        };
        // A sampler keeps its unit for the life of the program, so it is set once here. The
        // picture's sampler stays at 0, its initial value.
        glUniform1i(uniform("mask"), i + 1);
        masks_.push_back({uniform("toUv"), uniform("reach"), uniform("threshold")});
    }
}

void Shader::setVertices(const Vertex* vertices) {
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
    glVertexAttribPointer(kSpread, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->spread);
    // `GL_TRUE` scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
    for (const GLuint attribute : {kPosition, kUv, kSpread, kColor}) glEnableVertexAttribArray(attribute);
}

void Shader::use(Size frame) const {
    glUseProgram(program_.name());
    // Turns pixels into GL's range of -1 to 1, where the vertex shader subtracts the 1. In a frame
    // 800 wide, x = 400 gives 400 * 2 / 800 - 1 = 0, the middle.
    glUniform2f(pixelSize_, 2 / frame.width, 2 / frame.height);
}

void Shader::setMask(int slot, const Mask& mask) const {
    constexpr float kNearbyTexels = 1.5f;
    const auto& [xAxis, yAxis, origin] = mask.pixelsToUv;
    // GL reads a matrix column by column: the two axes, then the origin. The shader multiplies it
    // by the pixel's position to get the place in the mask's texture.
    const std::array<GLfloat, 9> toUv{xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
    const Size size = mask.texture->size();
    // `slot` must be below the mask count that the shader was made with; it is not checked.
    const MaskUniforms& uniforms = masks_[slot];
    glUniformMatrix3fv(uniforms.toUv, 1, GL_FALSE, toUv.data());
    // The first two numbers space the samples that are averaged, the last two those that find the
    // peak. The peak is sought 1.5 texels further out: .015 more in a mask 100 texels wide.
    glUniform4f(uniforms.reach, mask.spread.x, mask.spread.y, mask.spread.x + kNearbyTexels / size.width,
                mask.spread.y + kNearbyTexels / size.height);
    // With a threshold of .5, an alpha of .75 beside a peak of 1 lets half through, while an even
    // area of .6 has .6 as its peak and passes fully.
    glUniform1f(uniforms.threshold, mask.threshold);
}

}  // namespace engine
