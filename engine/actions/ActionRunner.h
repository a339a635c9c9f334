#pragma once

#include "engine/scene/Node.h"

namespace eng {

struct Node::RunningAction {
    Action::Step step;
    float duration = 0;
    int tag = kNoTag;
    double elapsed = 0;
    bool stopped = false;
};

/// Advances the actions of the running nodes. The nodes own their actions; this only knows which nodes have some.
class ActionRunner {
public:
    void watch(Node* node);
    void advance(float seconds);

private:
    void advance(Node& node, float seconds);

    std::vector<Weak<Node>> nodes_;
    /// One node's actions as they were before any of them ran; kept here to spare an allocation for each node.
    std::vector<std::shared_ptr<Node::RunningAction>> batch_;
};

} // namespace eng
