#pragma once

#include "engine/scene/node.h"

/// Ready-made showers of sparks, added over everything else in a node. They never end.
namespace spades::particleutils {

/// A fountain from the node's middle.
void addFireworkParticle(engine::Node* node);
/// A slow spray from its lower-left corner.
void addConfettyParticle(engine::Node* node);

}  // namespace spades::particleutils
