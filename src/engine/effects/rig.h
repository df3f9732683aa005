#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/render/picture.h"

namespace engine {

/// Up to four numbers that change over time.
struct Track {
    using Values = std::array<float, 4>;

    struct Key {
        float time = 0;
        Values values{};
    };

    /// In order of time.
    std::vector<Key> keys;

    /// Linear between keys and held beyond them; `rest` when there are none.
    [[nodiscard]] Values at(float time, const Values& rest) const;
};

struct RigAnimation {
    struct BoneTracks {
        Track position;
        Track rotation;
        Track scale;
    };

    float duration = 0;
    /// One for each bone and each picture of the rig, in its order.
    std::vector<BoneTracks> bones;
    std::vector<Track> colors;
};

/// What the files of a skeleton hold.
struct Rig {
    struct Bone {
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };

    struct Attachment {
        std::size_t bone = 0;
        Picture picture;
        Transform toBone;
        Size size;
    };

    std::vector<Bone> bones;
    std::vector<Attachment> attachments;
    /// Moves nothing.
    RigAnimation rest;
    StringMap<RigAnimation> animations;
};

/// Nothing, and one line in the log, when a file is missing or damaged.
[[nodiscard]] std::optional<Rig> readRig(std::string_view jsonFile, std::string_view atlasFile);

}  // namespace engine
