/*
 * Plays the animations of a rig and draws its pictures. `loop` picks an animation and restarts the
 * clock, `animate` moves the clock on, and `draw` works out the pose afresh from that time. Until
 * `loop` succeeds, the empty tracks of `rest` show the rig unmoved.
 */
#include "engine/effects/skeleton.h"

#include "engine/core/log.h"
#include "engine/effects/rig.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr Track::Values kZeros{0, 0, 0, 0};
constexpr Track::Values kOnes{1, 1, 1, 1};

// Keys are relative to the bone's own placing: they add to position and rotation but multiply the
// scale, so a bone of scale 2 with a key of 1.5 gets 3.
Transform toParentAt(float time, const Rig::Bone& bone, const RigAnimation::BoneTracks& tracks) {
    const Track::Values move = tracks.position.at(time, kZeros);
    const Track::Values turn = tracks.rotation.at(time, kZeros);
    const Track::Values scale = tracks.scale.at(time, kOnes);
    return Transform::placing(bone.position + Vec2{move[0], move[1]}, bone.rotation + turn[0],
                              {bone.scale.x * scale[0], bone.scale.y * scale[1]});
}

}  // namespace

Skeleton::Skeleton(Rig rig)
    : rig_(std::make_unique<Rig>(std::move(rig))), animation_(&rig_->rest), pose_(rig_->bones.size()) {}

Skeleton::~Skeleton() = default;

bool Skeleton::loop(std::string_view animation) {
    const auto found = rig_->animations.find(animation);
    if (found == rig_->animations.end()) {
        logMissing("animation", animation);
        return false;
    }
    animation_ = &found->second;
    time_ = 0;
    setAnimating(true);
    return true;
}

void Skeleton::animate(float seconds) {
    // With a duration of 2, 1.9 + 0.3 wraps to 0.2.
    time_ = std::fmod(time_ + seconds, animation_->duration);
}

void Skeleton::draw(DrawList& list, const Transform& transform, Color tint) {
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const Rig::Bone& bone = rig_->bones[i];
        // Parents come earlier in the list, so their pose for this frame is ready; a bone without
        // one hangs from the node itself.
        pose_[i] = (bone.parent ? pose_[*bone.parent] : transform) * toParentAt(time_, bone, animation_->bones[i]);
    }
    for (std::size_t i = 0; i < rig_->attachments.size(); ++i) {
        const Rig::Attachment& part = rig_->attachments[i];
        const auto [r, g, b, a] = animation_->colors[i].at(time_, kOnes);
        list.addPicture(part.picture, pose_[part.bone] * part.toBone, {-part.size.middle(), part.size},
                        toBytes({r, g, b, a}) * tint);
    }
}

std::unique_ptr<Skeleton> skeleton(std::string_view jsonFile, std::string_view atlasFile) {
    std::optional<Rig> rig = readRig(jsonFile, atlasFile);
    return rig ? std::make_unique<Skeleton>(std::move(*rig)) : nullptr;
}

}  // namespace engine
