#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <vector>

namespace eng {

class Node;

/// Hands the one finger to the nodes that take touches: by priority, and on a tie to the latest registered first.
class TouchDispatcher {
public:
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    void cancel();
    /// Scrolls the list under the pointer, unless something modal lies over it. Positive notches scroll towards the
    /// top.
    void wheel(Vec2 location, float notches);
    [[nodiscard]] bool isPressed() const { return pressed_; }

    /// Nodes do this themselves; see Node::takeTouches.
    void add(Node* node);
    void remove(const Node* node);

private:
    void tellClaimants(void (Node::*handler)(const Touch&));

    /// In the order of asking.
    std::vector<Node*> handlers_;
    std::vector<Weak<Node>> claimants_;
    Touch touch_;
    bool pressed_ = false;
};

TouchDispatcher& touches();

/// For a layer that takes all touches and passes them on by hand to its buttons or its list.
class TouchForwarder {
public:
    /// Offers a new touch to each node in turn, null ones aside; the first that takes it gets the rest of it.
    bool began(const Touch& touch, std::initializer_list<Node*> nodes);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);
    [[nodiscard]] bool isTracking() const { return tracked_.get() != nullptr; }

private:
    Weak<Node> tracked_;
};

} // namespace eng
