/*
 * Keeps the tree of nodes in drawing order, takes subtrees in and out of the running scene, and
 * draws them. Adding to a running node sends enter() and finishEnter() down the child's subtree;
 * removing sends exit() and, if wanted, cleanUp(). The state flags change before the hooks are
 * called, because a hook may itself add, move or remove nodes, and the code that follows a hook
 * checks again where that matters.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Timelines.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Census.h"

namespace eng {
namespace {

int liveNodes = 0;
// Shared by all parents and only rising, so the child inserted last sorts behind its equals in z.
std::uint64_t arrivals = 0;

} // namespace

int liveNodeCount() {
    return liveNodes;
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A child may outlive its parent through another reference, and parent_ is a plain pointer.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// Place and shape

Transform Node::toParent() const {
    // The turn about the vertical axis shows as a change of width: 90 degrees leaves none, 180
    // gives -1, the mirror image.
    const float scaleX = rotationY_ == 0 ? scale_.x : scale_.x * std::cos(radians(rotationY_));
    Transform result{scaleX, 0, 0, scale_.y, position_};
    if (rotation_ != 0) {
        const Vec2 turn = Vec2::ofAngle(-radians(rotation_));
        result = {turn.x * scaleX, turn.y * scaleX, -turn.y * scale_.y, turn.x * scale_.y, position_};
    }
    if (anchor_ != Vec2()) {
        const Size own = size();
        // The shift still holds the position here, so this moves the origin from the anchor to the
        // lower left corner. Size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100)
        // give (100, 50).
        result.shift = result.apply(Vec2(-anchor_.x * own.width, -anchor_.y * own.height));
    }
    return result;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

bool Node::isHit(Vec2 inWindow) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_)
            return false;
        // The node's own edges always count, an ancestor's only if it clips.
        if ((node == this || node->clipping_) && !Rect({}, node->size()).contains(node->toLocal(inWindow)))
            return false;
    }
    return true;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// Tree

void Node::attach(Node* child, int z, int tag) {
    // Refusing a child that encloses this node, or is it, keeps the tree free of cycles.
    if (!child || child->encloses(this))
        return;
    const Hold holdSelf(running_ ? this : nullptr);
    // The old parent may hold the last reference, which the removal drops.
    const Ref<Node> held = child;
    // Without cleanup, so that a node that moves keeps its actions and timers.
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    insertChild(held);
    if (running_)
        child->enter();
    // While this node is still entering, the child has to wait: finishEnter() reaches it along
    // with its siblings.
    if (enterFinished_)
        child->finishEnter();
}

void Node::insertChild(Ref<Node> child) {
    child->arrival_ = ++arrivals;
    // Finds the place behind equals: among z 0, 0, 5 a new 0 goes third.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& other) { return z < other->z_; });
    children_.insert(place, std::move(child));
}

// The child must be in the list, since the result of the search is used unchecked. Its z_ must
// still be the one it was sorted by, or the halving misses and the whole list is searched.
Ref<Node> Node::takeChild(Node* child) {
    const auto place =
        std::lower_bound(children_.begin(), children_.end(), child, [](const Ref<Node>& other, const Node* sought) {
            return std::pair(other->z_, other->arrival_) < std::pair(sought->z_, sought->arrival_);
        });
    const auto found = place != children_.end() && place->get() == child
                           ? place
                           : std::find(children_.begin(), children_.end(), child);
    Ref<Node> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    const Ref<Node> held = child;
    // Comes while the child is still linked, so that onExit() can reach its parent.
    child->exit();
    if (cleanup)
        child->cleanUp();
    // onExit() may already have removed the child or moved it elsewhere.
    if (child->parent_ == this) {
        takeChild(child);
        child->parent_ = nullptr;
    }
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_))
        removeChild(child);
}

Node* Node::childByTag(int tag) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [tag](const auto& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::find(const std::string& name) const {
    // Searches a child's whole subtree before the next sibling, so a deep match under the first
    // child wins over the second child itself.
    for (const auto& child : children_)
        if (Node* found = child->name_ == name ? child.get() : child->find(name))
            return found;
    return nullptr;
}

bool Node::encloses(const Node* other) const {
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

void Node::setZ(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    // The list is sorted by z_, so the node leaves it under the old value and returns under the
    // new. It then stands behind its equals, even if z has not changed.
    Ref<Node> self = parent_->takeChild(this);
    z_ = z;
    parent_->insertChild(std::move(self));
}

// The hooks below run game code that may add and remove children, so each walks a copy of the list.

void Node::enter() {
    // Set first, so that a child added in onEnter() enters at once through attach(); the loop's
    // call for it then returns here.
    if (std::exchange(running_, true))
        return;
    if (touchEnabled_)
        touches().add(this);
    onEnter();
    for (const auto& child : std::vector(children_))
        if (running_ && child->parent_ == this)
            child->enter();
}

void Node::finishEnter() {
    if (!running_ || std::exchange(enterFinished_, true))
        return;
    onEnterFinished();
    for (const auto& child : std::vector(children_))
        child->finishEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    enterFinished_ = false;
    if (touchEnabled_)
        touches().remove(this);
    for (const auto& child : std::vector(children_))
        child->exit();
    // Children are told before their parent, the reverse of entering.
    onExit();
}

void Node::cleanUp() {
    stopActions();
    unscheduleAll();
    for (const auto& child : children_)
        child->cleanUp();
}

// Actions and timers

void Node::run(const Action& action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{action.start(*this), action.duration(), tag}));
    service<ActionRunner>().watch(this);
}

void Node::stopActions() {
    // The mark reaches whoever still shares an action once the list is gone.
    for (const auto& action : std::exchange(actions_, {}))
        action->stopped = true;
}

void Node::stopAction(int tag) {
    // Stopped actions stay in the list, where hasActions() passes over them. kNoTag stops those
    // that were run without a tag.
    for (const auto& action : actions_)
        action->stopped = action->stopped || action->tag == tag;
}

bool Node::hasActions() const {
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& action) { return !action->stopped; });
}

void Node::startTimer(TimerKey key, Scheduler::Timing timing, Scheduler::Function function) {
    hasTimers_ = true;
    scheduler().start(this, std::move(key), timing, std::move(function), this);
}

void Node::unscheduleAll() {
    if (std::exchange(hasTimers_, false))
        scheduler().stopAll(this);
}

// Touches

void Node::takeTouches(int priority, bool swallow) {
    // Off and on again, so that a running node is registered anew with the new priority.
    setTouchEnabled(false);
    touchPriority_ = priority;
    swallows_ = swallow;
    setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    // A node that is not running only notes the wish, and enter() acts on it.
    if (std::exchange(touchEnabled_, enabled) == enabled || !running_)
        return;
    if (enabled)
        touches().add(this);
    else
        touches().remove(this);
}

// Timelines

void Node::setTimelines(Timelines* timelines) {
    timelines_ = timelines;
}

void Node::play(const std::string& timeline, float tween) {
    if (timelines_)
        timelines_->play(timeline, tween);
    else
        reportProblem(fmt::format("timeline {} was asked of a node that is no layout's root", timeline));
}

void Node::play(const std::string& timeline, Callback done) {
    if (timelines_) {
        timelines_->play(timeline, 0, std::move(done));
        return;
    }
    // The node stands in for a layout that could not be read; whoever waits for it must still go on.
    play(timeline);
    run(act::call(std::move(done)));
}

// Drawing

void Node::visit(Canvas& canvas, const Pen& parentPen) {
    if (!visible_)
        return;
    // Comes before the transform is taken and the children are looked at, as it may change both.
    beforeDraw();
    const Pen own{parentPen.transform * toParent(), parentPen.tint * color_};
    if (children_.empty()) {
        draw(canvas, own);
        return;
    }
    // Children get childTint() instead of the node's colour: under a red node at opacity 128 they
    // fade by half but do not turn red.
    const Pen inherited{own.transform, parentPen.tint * childTint()};
    if (clipping_)
        canvas.pushClip(own.transform.apply(Rect({}, size())));
    // Negative z sorts to the front, so one iterator serves both loops: z -1, 0, 3 draws -1, the
    // node itself, 0, 3.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(canvas, inherited);
    draw(canvas, own);
    for (; child != children_.end(); ++child)
        (*child)->visit(canvas, inherited);
    if (clipping_)
        canvas.popClip();
}

} // namespace eng
