/*
 * Turns a skeleton's JSON file and its atlas into a `Rig`, and evaluates keyframe tracks.
 * `readRig` loads the atlas first, because `RigReader` needs its regions to attach pictures. The
 * reader then takes bones, pictures and animations in that order, since later steps look up names
 * that earlier ones recorded. A broken rule throws through `require`, and `readRig` turns that
 * into a log line and an empty result, so no half-read rig gets out.
 */
#include "engine/effects/rig.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

void require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

template <class T>
const T& named(const StringMap<T>& all, std::string_view name) {
    const auto found = all.find(name);
    require(found != all.end(), fmt::format("nothing is called \"{}\"", name));
    return found->second;
}

/// A member that is left out counts as an empty one of its type.
const Json& member(const Json& object, const char* key, rapidjson::Type type) {
    // Shared by all calls, so a returned reference stays valid. `type` must be one of these three,
    // as the search below covers no others.
    static const std::array<Json, 3> kEmpty{Json(rapidjson::kObjectType), Json(rapidjson::kArrayType), Json("")};
    require(object.IsObject(), "an object was expected");
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return *std::ranges::find(kEmpty, type, &Json::GetType);
    require(found->value.GetType() == type, fmt::format("\"{}\" is of the wrong type", key));
    return found->value;
}

std::string text(const Json& object, const char* key) {
    return member(object, key, rapidjson::kStringType).GetString();
}

float number(const Json& value) {
    require(value.IsNumber(), "a number was expected");
    return value.GetFloat();
}

float number(const Json& object, const char* key, float fallback = 0) {
    require(object.IsObject(), "an object was expected");
    return object.HasMember(key) ? number(object[key]) : fallback;
}

StringMap<Picture> readAtlas(std::string_view file) {
    const auto path = platform().files.find(file);
    std::istringstream lines(path ? readWholeFile(*path).value_or("") : "");
    std::string name;
    // The first word of the atlas names the image, which is looked for beside it. A missing or
    // empty atlas gives a null image too.
    const auto image = path && lines >> name ? ImageFile::open(ImageFile::pathBeside(*path, name)) : nullptr;
    require(image != nullptr, "its atlas cannot be read");

    StringMap<Picture> regions;
    // A region is a name without spaces and four numbers. The loop stops when such a group can no
    // longer be read; a repeated name replaces the earlier region.
    for (Rect area; lines >> name >> area.origin.x >> area.origin.y >> area.size.width >> area.size.height;) {
        require(image->holds(area), "a region lies outside its picture");
        regions[name] = image->cut(area);
    }
    return regions;
}

Track readTrack(const Json& tracks, const char* name, unsigned width) {
    Track track;
    for (const Json& entry : member(tracks, name, rapidjson::kArrayType).GetArray()) {
        // A key is its time followed by `width` values: with a width of 2, [0.5, 10, 20] gives
        // time 0.5 and values 10, 20, 0, 0.
        require(entry.IsArray() && entry.Size() == width + 1, "a key has the wrong number of values");
        Track::Key& key = track.keys.emplace_back(Track::Key{number(entry[0])});
        for (unsigned i = 0; i < width; ++i) key.values[i] = number(entry[i + 1]);
    }
    // `Track::at` does a binary search and needs this order. Equal times are allowed and make a
    // jump.
    require(std::ranges::is_sorted(track.keys, {}, &Track::Key::time), "keys are out of order");
    return track;
}

class RigReader {
public:
    explicit RigReader(StringMap<Picture> regions) : regions_(std::move(regions)) {}

    Rig read(const Json& root) && {
        for (const Json& bone : member(root, "bones", rapidjson::kArrayType).GetArray()) addBone(bone);
        for (const Json& picture : member(root, "pictures", rapidjson::kArrayType).GetArray()) attach(picture);
        // Both need their final size before the animations are read, as each of those starts as a
        // copy of `rest`.
        rig_.rest.bones.resize(rig_.bones.size());
        rig_.rest.colors.resize(rig_.attachments.size());
        for (const auto& [name, animation] : member(root, "animations", rapidjson::kObjectType).GetObject()) {
            rig_.animations[name.GetString()] = readAnimation(animation);
        }
        return std::move(rig_);
    }

private:
    void addBone(const Json& bone) {
        const std::string parent = text(bone, "parent");
        // Only bones already read can be found here, so a parent has the lower index, which lets
        // `Skeleton::draw` place it first. An unknown parent, or one listed after its child, fails
        // the whole file.
        rig_.bones.push_back({parent.empty() ? std::nullopt : std::optional(named(bones_, parent)),
                              {number(bone, "x"), number(bone, "y")},
                              number(bone, "rotation"),
                              {number(bone, "scaleX", 1), number(bone, "scaleY", 1)}});
        bones_[text(bone, "name")] = rig_.bones.size() - 1;
    }

    void attach(const Json& picture) {
        attachments_[text(picture, "name")] = rig_.attachments.size();
        rig_.attachments.push_back(
            {named(bones_, text(picture, "bone")),
             named(regions_, text(picture, "region")),
             Transform::placing({number(picture, "x"), number(picture, "y")}, number(picture, "rotation"), {1, 1}),
             {number(picture, "width"), number(picture, "height")}});
    }

    [[nodiscard]] RigAnimation readAnimation(const Json& source) const {
        // Starting from `rest` gives every bone and picture its tracks, which stay empty where the
        // file names none.
        RigAnimation animation = rig_.rest;
        animation.duration = number(source, "duration");
        // `Skeleton::animate` wraps its time by this value, so it cannot be zero.
        require(animation.duration > 0, "an animation has no duration");
        for (const auto& [name, tracks] : member(source, "bones", rapidjson::kObjectType).GetObject()) {
            animation.bones[named(bones_, name.GetString())] = {
                readTrack(tracks, "position", 2), readTrack(tracks, "rotation", 1), readTrack(tracks, "scale", 2)};
        }
        for (const auto& [name, tracks] : member(source, "pictures", rapidjson::kObjectType).GetObject()) {
            animation.colors[named(attachments_, name.GetString())] = readTrack(tracks, "color", 4);
        }
        return animation;
    }

    StringMap<Picture> regions_;
    StringMap<std::size_t> bones_;
    StringMap<std::size_t> attachments_;
    Rig rig_;
};

}  // namespace

Track::Values Track::at(float time, const Values& rest) const {
    if (keys.empty()) return rest;
    // The first key strictly later than `time`. The one before it is at or before `time`, so the
    // division below is never by zero, and of several keys at the same time the last counts. Keys
    // of 10 at 0 and 20 at 1 give 12.5 at 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->values;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.values;
    const float part = (time - last.time) / (next->time - last.time);
    Values values;
    std::ranges::transform(last.values, next->values, values.begin(),
                           [&](float from, float to) { return std::lerp(from, to, part); });
    return values;
}

std::optional<Rig> readRig(std::string_view jsonFile, std::string_view atlasFile) {
    try {
        rapidjson::Document document;
        // A missing file becomes empty text, which is a parse error, so it leaves by the same way
        // as a damaged one.
        document.Parse(platform().files.read(jsonFile).value_or("").c_str());
        require(!document.HasParseError(), "it cannot be read");
        return RigReader(readAtlas(atlasFile)).read(document);
    } catch (const std::runtime_error& error) {
        logMissing("skeleton", fmt::format("{} ({})", jsonFile, error.what()));
        return std::nullopt;
    }
}

}  // namespace engine
