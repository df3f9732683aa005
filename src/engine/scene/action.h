#pragma once

#include <memory>

namespace engine {

class Node;

/// A change of a node over time. They are made by the functions of "engine/actions/actions.h".
class ActionStep {
public:
    virtual ~ActionStep() = default;
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace engine
