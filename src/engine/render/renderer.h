#pragma once

#include <memory>

namespace engine {

class DrawList;

/// Draws finished lists with OpenGL ES 2. One GL context must be current whenever it is used, and when it ends.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the bound framebuffer, on black.
    void draw(const DrawList& list);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
