/*
 * Finds pictures by name, either in the loaded sheets or among single files, and decides how long
 * they are kept. Both kinds are cut from images that are shared by path. The cache holds one
 * shared pointer to each picture, so a higher count means that something outside uses it; trimming
 * and dropping both rest on this. Warming takes two steps: names are queued first, and their
 * images begin to decode on a later call.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/string_map.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

/// How many pixels of files that nothing shows are kept in case they are wanted again: a deck and a few backgrounds.
constexpr float kSparePixels = 3'000'000;

using SharedPicture = std::shared_ptr<const Picture>;

struct Sheet {
    std::string name;
    StringMap<SharedPicture> frames;
    // False once `dropUnused` has taken frames away. The rest can still be found, but `addSheet`
    // then reads the sheet again.
    bool complete = true;
};

struct File {
    SharedPicture picture;
    // The value of `requests` at the last call for this file: an order, not a time.
    std::uint64_t lastAsked = 0;
};

// A count of 1 is the cache's own pointer. A further copy kept inside the cache would make every
// picture look used.
bool isUnused(const SharedPicture& picture) {
    return picture.use_count() == 1;
}

/// In a property list a value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    // An empty node is harmless to callers: pugixml gives empty children, empty text and 0 for it,
    // so lookups can be chained without checks.
    return {};
}

pugi::xml_node framesIn(const pugi::xml_document& sheet) {
    return valueOf(sheet.child("plist").child("dict"), "frames");
}

Rect readFrame(pugi::xml_node frame) {
    const auto number = [&](std::string_view key) { return valueOf(frame, key).text().as_int(); };
    return {{number("x"), number("y")}, {number("width"), number("height")}};
}

}  // namespace

struct PictureCache::State {
    /// The last added first.
    std::vector<Sheet> sheets;
    StringMap<File> files;
    std::uint64_t requests = 0;
    /// By path, so that a sheet which is added again shares the texture that sprites still show.
    StringMap<std::weak_ptr<ImageFile>> images;
    /// Asked for by `warm` and not yet begun.
    std::vector<std::string> sheetsToWarm;
    std::vector<std::string> filesToWarm;
    /// Decoding ahead, or decoded and not yet drawn.
    std::vector<std::shared_ptr<ImageFile>> warming;

    std::shared_ptr<ImageFile> openImage(const std::string& path) {
        std::weak_ptr<ImageFile>& known = images[path];
        std::shared_ptr<ImageFile> image = known.lock();
        // The shared pointer is assigned first and owns the image; the map gets only a weak one.
        // After a failed open the entry stays empty, so the next call tries again.
        if (!image) known = image = ImageFile::open(path);
        return image;
    }

    std::optional<Sheet> readSheet(std::string_view name) {
        const auto path = platform().files.find(name);
        pugi::xml_document document;
        if (!path || !document.load_file(path->c_str())) return std::nullopt;

        Sheet sheet{std::string(name)};
        for (const pugi::xml_node key : framesIn(document).children("key")) {
            const pugi::xml_node frame = key.next_sibling();
            const auto image = openImage(ImageFile::pathBeside(*path, valueOf(frame, "texture").child_value()));
            const Rect pixels = readFrame(frame);
            // All or nothing: one image that does not open, or one frame that reaches outside its
            // image, rejects the whole sheet.
            if (!image || !image->holds(pixels)) return std::nullopt;
            sheet.frames[key.child_value()] = std::make_shared<Picture>(image->cut(pixels));
        }
        if (sheet.frames.empty()) return std::nullopt;
        return sheet;
    }

    void decodeAhead(const std::shared_ptr<ImageFile>& image) {
        if (!image || std::ranges::find(warming, image) != warming.end()) return;
        image->decodeAhead();
        // The map of images holds only weak pointers, so without this entry an image that no
        // picture uses would be freed on return.
        if (image->isDecodingAhead()) warming.push_back(image);
    }

    void warmSheet(std::string_view name) {
        const auto path = platform().files.find(name);
        pugi::xml_document document;
        if (!path || !document.load_file(path->c_str())) return;
        // Counts the frames on each texture. With two frames on one texture and a single frame on
        // another, only the first is decoded ahead.
        StringMap<int> framesOn;
        for (const pugi::xml_node key : framesIn(document).children("key")) {
            ++framesOn[valueOf(key.next_sibling(), "texture").child_value()];
        }
        for (const auto& [texture, frames] : framesOn) {
            if (frames > 1) decodeAhead(openImage(ImageFile::pathBeside(*path, texture)));
        }
    }

    void warmFile(const std::string& name) {
        const auto path = platform().files.find(name);
        if (path) decodeAhead(openImage(*path));
    }

    // Searches the sheets in their stored order and stops at the first hit, which lets the last
    // added sheet win. Incomplete sheets are searched too.
    [[nodiscard]] SharedPicture findFrame(std::string_view name) const {
        for (const Sheet& sheet : sheets) {
            if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return found->second;
        }
        return nullptr;
    }

    SharedPicture findFile(const std::string& name) {
        auto found = files.find(name);
        if (found == files.end()) {
            const auto path = platform().files.find(name);
            const auto image = path ? openImage(*path) : nullptr;
            if (!image) return nullptr;
            // Trimming has to come before the new entry goes in. Nobody outside holds that picture
            // yet, so it would count as spare and could be erased at once if it were large.
            trimSpareFiles();
            found = files.emplace(name, File{std::make_shared<Picture>(image->cut({{}, image->size()}))}).first;
        }
        found->second.lastAsked = ++requests;
        return found->second.picture;
    }

    // Runs only when a new file is opened, so spare files may exceed the limit until then.
    void trimSpareFiles() {
        std::vector<StringMap<File>::iterator> spare;
        for (auto entry = files.begin(); entry != files.end(); ++entry) {
            if (isUnused(entry->second.picture)) spare.push_back(entry);
        }
        // Most recently asked for first, so the running total below spends the allowance on those.
        // Three spare files of 1,200,000 pixels give 1.2, 2.4 and 3.6 million: the third, asked
        // for longest ago, is erased.
        std::ranges::sort(spare, std::greater{}, [](auto entry) { return entry->second.lastAsked; });
        float pixels = 0;
        for (const auto entry : spare) {
            const Size size = entry->second.picture->pixels.size;
            pixels += size.width * size.height;
            if (pixels > kSparePixels) files.erase(entry);
        }
    }
};

PictureCache::PictureCache() : state_(std::make_unique<State>()) {}

PictureCache::~PictureCache() = default;

std::shared_ptr<const Picture> PictureCache::find(const PictureName& name) {
    const bool isFrame = name.kind == PictureName::Kind::frame;
    SharedPicture picture = isFrame ? state_->findFrame(name.name) : state_->findFile(name.name);
    if (!picture) logMissing(isFrame ? "frame" : "picture", name.name);
    return picture;
}

bool PictureCache::addSheet(std::string_view name) {
    std::vector<Sheet>& sheets = state_->sheets;
    // A complete sheet is not read again; adding it only moves it to the front.
    if (!isSheetLoaded(name)) {
        std::optional<Sheet> sheet = state_->readSheet(name);
        if (!sheet) {
            logMissing("sheet", name);
            return false;
        }
        if (const auto rest = std::ranges::find(sheets, name, &Sheet::name); rest != sheets.end()) {
            // The frames that it has kept stay the same objects, so that they still count as in use.
            rest->frames.merge(sheet->frames);
            rest->complete = true;
        } else {
            sheets.push_back(std::move(*sheet));
        }
    }
    const auto added = std::ranges::find(sheets, name, &Sheet::name);
    // Moves the sheet to the front and keeps the order of the others: A, B, C becomes C, A, B when
    // C is added.
    std::rotate(sheets.begin(), added, added + 1);
    return true;
}

void PictureCache::removeSheet(std::string_view name) {
    std::erase_if(state_->sheets, [&](const Sheet& sheet) { return sheet.name == name; });
}

bool PictureCache::isSheetLoaded(std::string_view name) const {
    const auto sheet = std::ranges::find(state_->sheets, name, &Sheet::name);
    return sheet != state_->sheets.end() && sheet->complete;
}

void PictureCache::warm(const std::vector<std::string>& sheets, const std::vector<std::string>& files) {
    state_->sheetsToWarm.insert(state_->sheetsToWarm.end(), sheets.begin(), sheets.end());
    state_->filesToWarm.insert(state_->filesToWarm.end(), files.begin(), files.end());
}

void PictureCache::beginWarming() {
    State& state = *state_;
    // Lets go of images that no longer need holding before new ones join the list.
    std::erase_if(state.warming, [](const auto& image) { return !image->isDecodingAhead(); });
    // The exchange empties the queue as it is read, so each request is begun once, and later
    // frames find nothing to do.
    for (const std::string& sheet : std::exchange(state.sheetsToWarm, {})) state.warmSheet(sheet);
    for (const std::string& file : std::exchange(state.filesToWarm, {})) state.warmFile(file);
}

void PictureCache::dropUnused() {
    state_->warming.clear();
    for (Sheet& sheet : state_->sheets) {
        // The sheet itself stays in the list even when it loses frames, so that those still shown
        // can be found and a later `addSheet` can fill the gaps.
        if (std::erase_if(sheet.frames, [](const auto& entry) { return isUnused(entry.second); }) > 0) {
            sheet.complete = false;
        }
    }
    std::erase_if(state_->files, [](const auto& entry) { return isUnused(entry.second.picture); });
}

}  // namespace engine
