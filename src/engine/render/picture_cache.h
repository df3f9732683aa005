#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single.h"
#include "engine/render/picture.h"

namespace engine {

/// The loaded sprite sheets and image files. Pixels are decoded only when first drawn, or warmed, so that a run without
/// drawing needs no GL and costs next to nothing. Of the files that nothing shows, only the last few are kept.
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

    /// For a screen about to open: once a frame has been drawn, the pixels of these image files and of the sheets'
    /// shared textures are decoded ahead, each on a thread of its own, and held until they are first drawn. A texture
    /// that holds a single frame is left until that frame is drawn. What cannot be read is passed over without a word;
    /// the screen reports it when it asks.
    void warm(const std::vector<std::string>& sheets, const std::vector<std::string>& files);
    /// Begins what `warm` has asked for. A renderer calls it whenever it has drawn a frame, so that the pictures of
    /// that frame come first, and a run that never draws never decodes.
    void beginWarming();

    /// Forgets every frame and file that nothing shows, and frees their textures. It lets go of what was decoded ahead.
    void dropUnused();

private:
    struct State;
    std::unique_ptr<State> state_;
};

[[nodiscard]] inline PictureCache& pictures() {
    return PictureCache::instance();
}

}  // namespace engine
