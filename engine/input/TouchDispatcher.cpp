/*
 * Offers each press to the registered nodes in order and remembers those that accept it; they
 * alone hear its moves and its end or cancellation. Callbacks may unregister or destroy nodes, so
 * loops that call them run over weak copies. The wheel takes another path: it searches the scene
 * for a list and uses the handlers only to see whether something modal covers it.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

constexpr float kPointsPerNotch = 80;

bool listens(const Node* node) {
    return node && node->isRunning() && node->isTouchEnabled();
}

/// The list that is drawn last of those under the point.
ScrollView* topmostList(Node& node, Vec2 location) {
    if (!node.isVisible())
        return nullptr;
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and tries the node itself last.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        if (ScrollView* found = topmostList(**child, location))
            return found;
    auto* list = dynamic_cast<ScrollView*>(&node);
    return list && list->isHit(location) ? list : nullptr;
}

void forward(Weak<Node>& tracked, void (Node::*handler)(const Touch&), const Touch& touch) {
    if (Node* node = tracked) {
        const Hold hold(node);
        (node->*handler)(touch);
    }
}

} // namespace

TouchDispatcher& touches() {
    return service<TouchDispatcher>();
}

void TouchDispatcher::add(Node* node) {
    // Registering again moves the node instead of doubling it, and takes up a changed priority.
    remove(node);
    // Stops at the first equal priority: a new 0 among -128, 0, 0 goes in second.
    const auto place = std::find_if(handlers_.begin(), handlers_.end(), [node](const Node* other) {
        return other->touchPriority() >= node->touchPriority();
    });
    handlers_.insert(place, node);
}

void TouchDispatcher::remove(const Node* node) {
    std::erase(handlers_, node);
}

void TouchDispatcher::press(Vec2 location) {
    // A press that was never released ends as cancelled before the next begins.
    cancel();
    pressed_ = true;
    touch_ = {touch_.id + 1, location, location, location};
    const std::vector<Weak<Node>> asked(handlers_.begin(), handlers_.end());
    for (Node* node : asked) {
        if (!listens(node))
            continue;
        const Hold hold(node);
        // Read before the call, so a change made by the handler counts from the next press.
        const bool swallows = node->swallowsTouches();
        if (!node->onTouchBegan(touch_))
            continue;
        claimants_.emplace_back(node);
        if (swallows)
            break;
    }
}

void TouchDispatcher::move(Vec2 location) {
    if (!pressed_ || location == touch_.location)
        return;
    touch_.previous = std::exchange(touch_.location, location);
    tellClaimants(&Node::onTouchMoved);
}

void TouchDispatcher::release(Vec2 location) {
    // Claimants hear of the last stretch of travel before the end.
    move(location);
    if (std::exchange(pressed_, false))
        tellClaimants(&Node::onTouchEnded);
    claimants_.clear();
}

void TouchDispatcher::cancel() {
    if (std::exchange(pressed_, false))
        tellClaimants(&Node::onTouchCancelled);
    claimants_.clear();
}

void TouchDispatcher::tellClaimants(void (Node::*handler)(const Touch&)) {
    // A copy, because a handler may cancel or press again and so change claimants_. A claimant
    // that has left the scene or been disabled since the press is passed over.
    for (Weak<Node> claimant : std::vector(claimants_))
        if (listens(claimant))
            forward(claimant, handler, touch_);
}

void TouchDispatcher::wheel(Vec2 location, float notches) {
    if (pressed_ || handlers_.empty())
        return;
    // Any registered node leads up to the root of its scene.
    Node* root = handlers_.front();
    while (root->parent())
        root = root->parent();
    ScrollView* list = topmostList(*root, location);
    if (!list)
        return;
    // A swallowing layer that is asked before the menus is modal: a popup, a mask, an overlay.
    for (const Node* node : handlers_) {
        // From here on, the handlers can't block the list. A swallowing layer at -200 that doesn't
        // enclose it stops the wheel; one at -128 ends the loop and the list scrolls.
        if (node->encloses(list) || node->touchPriority() >= kMenuTouchPriority)
            break;
        if (node->swallowsTouches() && !dynamic_cast<const Button*>(node) && !dynamic_cast<const Menu*>(node))
            return;
    }
    const Hold hold(list);
    list->scrollBack(notches * kPointsPerNotch);
}

bool TouchForwarder::began(const Touch& touch, std::initializer_list<Node*> nodes) {
    tracked_ = nullptr;
    for (Node* node : nodes) {
        const Hold hold(node);
        if (node && node->onTouchBegan(touch)) {
            tracked_ = node;
            return true;
        }
    }
    return false;
}

void TouchForwarder::moved(const Touch& touch) {
    forward(tracked_, &Node::onTouchMoved, touch);
}

void TouchForwarder::ended(const Touch& touch) {
    // Cleared before the call, so isTracking() is already false in the handler and a touch begun
    // there is not lost.
    auto last = std::exchange(tracked_, nullptr);
    forward(last, &Node::onTouchEnded, touch);
}

void TouchForwarder::cancelled(const Touch& touch) {
    auto last = std::exchange(tracked_, nullptr);
    forward(last, &Node::onTouchCancelled, touch);
}

} // namespace eng
