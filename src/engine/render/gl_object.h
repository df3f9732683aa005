#pragma once

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

/// Owns the name of a GL object. The context that made it must be current when it ends.
template <void (*Delete)(GLuint)>
class GlObject {
public:
    explicit GlObject(GLuint name) : name_(name) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() {
        if (name_ != 0) Delete(name_);
    }

    [[nodiscard]] GLuint name() const { return name_; }

private:
    GLuint name_;
};

inline void deleteGlTexture(GLuint name) {
    glDeleteTextures(1, &name);
}

inline void deleteGlFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}

using GlShader = GlObject<glDeleteShader>;
using GlProgram = GlObject<glDeleteProgram>;
using GlTexture = GlObject<deleteGlTexture>;
using GlFramebuffer = GlObject<deleteGlFramebuffer>;

/// A texture without pixels yet, filtered and clamped at its edges, and left bound.
[[nodiscard]] inline GlTexture makeGlTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return GlTexture(name);
}

}  // namespace engine
