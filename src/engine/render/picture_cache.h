#pragma once

#include <string_view>

#include "engine/core/single.h"
#include "engine/render/picture.h"

namespace engine {

/// The loaded sprite sheets and image files. Pixels are decoded only when first drawn, so that a run without drawing
/// needs no GL and costs next to nothing. Of the files that nothing shows, only the last few are kept.
class PictureCache : public Single<PictureCache> {
public:
    PictureCache();
    ~PictureCache();

    /// Null, and one line in the log, when there is no such picture. Whoever holds the result keeps it in use.
    [[nodiscard]] std::shared_ptr<const Picture> find(const PictureName& name);

    /// Makes the frames of a ".plist" sheet known; false, and one line in the log, when it cannot be read. Where
    /// two sheets have a frame of one name, the sheet added last gives it.
    bool addSheet(std::string_view name);
    /// Forgets a sheet's frames. Sprites that show them are not affected.
    void removeSheet(std::string_view name);
    /// A sheet that has lost any of its frames is not loaded.
    [[nodiscard]] bool isSheetLoaded(std::string_view name) const;

    /// Forgets every frame and file that nothing shows, and frees their textures.
    void dropUnused();

private:
    struct State;
    std::unique_ptr<State> state_;
};

[[nodiscard]] inline PictureCache& pictures() {
    return PictureCache::instance();
}

}  // namespace engine
