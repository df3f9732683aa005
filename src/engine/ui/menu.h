#pragma once

#include "engine/scene/layer.h"
#include "engine/ui/button.h"

namespace engine {

/// A layer of buttons, its items, that are switched on and off together. Its colour and opacity reach them. A touch
/// beside the items is not its business.
class Menu : public Layer {
public:
    Menu() { setCascades(true); }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

[[nodiscard]] inline std::unique_ptr<Menu> menu() {
    return std::make_unique<Menu>();
}

}  // namespace engine
