#pragma once

#include <memory>

#include "engine/core/single.h"

namespace engine {

/// The open fonts, and the glyphs drawn from them so far.
class FontCache : public Single<FontCache> {
public:
    FontCache();
    ~FontCache();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
