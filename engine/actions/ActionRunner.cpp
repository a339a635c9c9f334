/*
 * Steps the actions of those watched nodes that are running, ends the actions whose time is up,
 * and forgets nodes that are gone or idle.
 */
#include "engine/actions/ActionRunner.h"

namespace eng {

void ActionRunner::watch(Node* node) {
    if (!std::exchange(node->knownToRunner_, true))
        nodes_.emplace_back(node);
}

void ActionRunner::advance(float seconds) {
    // Nodes watched during this pass wait for the next one; an index stays valid when the list
    // grows.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i)
        if (const Ref<Node> node = nodes_[i].lock(); node && node->isRunning())
            advance(*node, seconds);

    std::erase_if(nodes_, [](const Weak<Node>& node) {
        if (node && node->actions_.empty())
            node->knownToRunner_ = false;
        return !node || !node->knownToRunner_;
    });
}

void ActionRunner::advance(Node& node, float seconds) {
    // A step may change the node's own list, so a copy is walked.
    batch_ = node.actions_;
    for (const auto& action : batch_) {
        if (action->stopped)
            continue;
        action->elapsed += seconds;
        const bool last = action->elapsed + kTimeTolerance >= action->duration;
        action->stopped = last;
        action->step(last ? action->duration : static_cast<float>(action->elapsed));
    }
    std::erase_if(node.actions_, [](const auto& action) { return action->stopped; });
    batch_.clear();
}

} // namespace eng
