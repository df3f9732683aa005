/*
 * Serves image files as textures in two stages: opening reads just the size from the header, and
 * the pixels are decoded when read is called or, if asked for, ahead on another thread. Parts cut
 * from an image are registered as regions, and reading finds out which of them are opaque. Both
 * ways of decoding go through one function and one lock.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>

#include "engine/core/color.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLargestSide = 16384;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

Size readPngSize(std::istream& file) {
    // The signature takes 8 bytes, and the length and type of the first chunk 4 each.
    constexpr int kSizeOffset = 16;
    file.seekg(kSizeOffset);
    const std::uint32_t width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

Size readJpegSize(std::istream& file) {
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        // The starts of a baseline, an extended and a progressive frame.
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            // Skips the sample precision; the height comes next, before the width.
            file.ignore(1);
            const std::uint32_t height = readBigEndian(file, 2);
            return {readBigEndian(file, 2), height};
        }
        // The length counts its own two bytes: 16 leaves 14 to skip. Anything below 2 would wrap
        // round in the subtraction.
        if (length < 2) break;
        file.ignore(length - 2);
    }
    return {};
}

std::optional<Size> readSize(const std::string& path) {
    constexpr std::uint32_t kPng = 0x8950;
    constexpr std::uint32_t kJpeg = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    const std::uint32_t magic = readBigEndian(file, 2);
    const Size size = magic == kPng ? readPngSize(file) : magic == kJpeg ? readJpegSize(file) : Size{};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // Also turns away unknown formats and a JPEG without a frame header, whose size is still 0 x
    // 0.
    if (!file || shorter < 1 || longer > kLargestSide) return std::nullopt;
    return size;
}

void premultiply(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
}

bool isSolid(std::span<const Color> pixels, std::size_t stride, const Rect& area) {
    const auto left = static_cast<std::size_t>(area.origin.x);
    const auto width = static_cast<std::size_t>(area.size.width);
    const auto end = static_cast<std::size_t>(area.origin.y + area.size.height);
    for (auto y = static_cast<std::size_t>(area.origin.y); y < end; ++y) {
        // In an image 100 wide, an area 5 wide at (10, 2) starts with pixels 210 to 214.
        const auto row = pixels.subspan(y * stride + left, width);
        if (!std::ranges::all_of(row, [](Color pixel) { return pixel.a == 255; })) return false;
    }
    return true;
}

/// SDL_image keeps some state of its own without a lock, so one file is decoded at a time.
std::mutex decoding;

/// Premultiplied, and null when the file cannot be decoded at the size that its header gave.
ImageFile::Surface decode(const std::string& path, Size size) {
    ImageFile::Surface image(nullptr, SDL_FreeSurface);
    {
        // Held for loading and converting only, so that premultiplying can overlap with another
        // file's decoding.
        const std::scoped_lock lock(decoding);
        image.reset(IMG_Load(path.c_str()));
        if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
            image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }
    // The caller counts pixels by the header's size, so a surface of another size would be read
    // past its end or with its rows shifted.
    if (!image || Size{image->w, image->h} != size) return {nullptr, SDL_FreeSurface};
    premultiply({static_cast<Color*>(image->pixels), static_cast<std::size_t>(image->w) * image->h});
    return image;
}

}  // namespace

std::shared_ptr<ImageFile> ImageFile::open(const std::string& path) {
    const auto size = readSize(path);
    return size ? std::make_shared<ImageFile>(path, *size) : nullptr;
}

std::string ImageFile::pathBeside(const std::string& listPath, std::string_view name) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which leaves the name alone.
    // Otherwise ui/menu.atlas and menu.png give ui/menu.png.
    return listPath.substr(0, listPath.rfind('/') + 1).append(name);
}

bool ImageFile::holds(const Rect& pixels) const {
    return pixels.size.width > 0 && pixels.size.height > 0 && Rect{{}, size()}.encloses(pixels);
}

Picture ImageFile::cut(const Rect& pixels) {
    const auto region =
        static_cast<std::size_t>(std::ranges::find(regions_, pixels, &Region::pixels) - regions_.begin());
    // Equal parts share a region, and none is ever removed, so an index stays valid. One added
    // after reading counts as not opaque until the next read.
    if (region == regions_.size()) regions_.push_back({pixels});
    return {shared_from_this(), pixels, region};
}

void ImageFile::decodeAhead() {
    if (read_ || ahead_.valid()) return;
    try {
        // The path and size are copied, so the thread never touches this object. The future waits
        // for its thread when destroyed, and so does the image.
        ahead_ = std::async(std::launch::async, [path = path_, size = size()] {
            Surface image = decode(path, size);
            // What SDL keeps for a thread that it did not make, such as the text of a failure, is freed only on
            // request.
            SDL_TLSCleanup();
            return image;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the pixels are decoded when they are read, as usual.
    }
}

void ImageFile::read(Revision /*known*/, const Receiver& receive) {
    const auto width = static_cast<std::size_t>(size().width);
    const int height = static_cast<int>(size().height);
    read_ = true;
    // Taking the result empties the future, so a later read decodes the file again.
    const Surface image = ahead_.valid() ? ahead_.get() : decode(path_, size());
    if (!image) {
        logMissing("picture", path_);
        // The vector lives only until this call returns, as the surface below ends with the
        // method: the receiver has to use or copy the pixels at once.
        receive({0, height, std::vector<Color>(width * height, kTransparent).data()});
        return;
    }
    const std::span pixels(static_cast<Color*>(image->pixels), width * height);
    for (Region& region : regions_) region.opaque = isSolid(pixels, width, region.pixels);
    receive({0, height, pixels.data()});
}

}  // namespace engine
