#pragma once

namespace engine {

/// The moments of a program's life, as its host reports them on the rendering thread. The platform and the stage exist
/// before it is launched.
class Application {
public:
    virtual ~Application() = default;

    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// In pixels.
    virtual void screenSizeChanged(int width, int height) = 0;
};

}  // namespace engine
