#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Scheduler.h"
#include "engine/input/Touch.h"

#include <array>
#include <string>
#include <vector>

namespace eng {

class Canvas;
class Timelines;
struct Pen;

inline constexpr int kNoTag = -1;

/// One element of the scene graph. A parent owns its children, whose positions count from its lower left corner.
/// Actions, timers and touches only work while the node is running, that is, in the running scene.
class Node : public Object {
public:
    Node();
    ~Node() override;
    static Node* create() { return eng::create<Node>(); }

    /// @name Place and shape
    /// The position is that of the anchor, a fraction of the size; the node scales and turns about it.
    ///@{
    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] float x() const { return position_.x; }
    [[nodiscard]] float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void moveBy(Vec2 offset) { position_ += offset; }
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    [[nodiscard]] virtual Size size() const { return size_; }
    [[nodiscard]] float width() const { return size().width; }
    [[nodiscard]] float height() const { return size().height; }
    virtual void setSize(Size size) { size_ = size; }
    [[nodiscard]] float scaleX() const { return scale_.x; }
    [[nodiscard]] float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis; 180 is the mirror image.
    [[nodiscard]] float rotationY() const { return rotationY_; }
    void setRotationY(float degrees) { rotationY_ = degrees; }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWindow() const;
    [[nodiscard]] Vec2 toWindow(Vec2 local) const { return toWindow().apply(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 inWindow) const { return toWindow().inverse().apply(inWindow); }
    /// In the parent's points, scaled and turned.
    [[nodiscard]] Rect bounds() const { return toParent().apply(Rect({}, size())); }
    [[nodiscard]] Rect windowBounds() const { return toWindow().apply(Rect({}, size())); }
    /// Whether a point of the window lies on the node, which is shown and not clipped away there.
    [[nodiscard]] bool isHit(Vec2 inWindow) const;
    ///@}

    /// @name Look
    ///@{
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with every ancestor.
    [[nodiscard]] bool isShown() const;
    /// Tints the node itself, not its children. Its alpha is not used.
    [[nodiscard]] Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// 0 to 255; fades the children too, except those of a ColorLayer.
    [[nodiscard]] int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_ = color_.withAlpha(std::clamp(opacity, 0, 255)); }
    /// Cuts the children off at the node's edges, for the eye and for the finger.
    void setClipping(bool clipping) { clipping_ = clipping; }
    [[nodiscard]] bool isClipping() const { return clipping_; }
    ///@}

    /// @name Identity
    ///@{
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The member name from the layout, or for a nameless button its handler's. Tests find nodes by it.
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Not owned.
    [[nodiscard]] void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    [[nodiscard]] Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }
    ///@}

    /// @name Tree
    /// Children are drawn by z, then in the order of adding; those with a negative z behind the parent.
    ///@{
    /// Returns the child. A null child is ignored; one that has a parent moves here.
    template <class T>
    T* addChild(T* child) {
        return child ? addChild(child, child->Node::z(), child->Node::tag()) : nullptr;
    }
    template <class T>
    T* addChild(T* child, int z) {
        return child ? addChild(child, z, child->Node::tag()) : nullptr;
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        attach(child, z, tag);
        return child;
    }
    template <class T, class... Order>
    T* addChild(const Ref<T>& child, Order... order) {
        return addChild(child.get(), order...);
    }
    /// Adds the child at a position.
    template <class T>
    T* addAt(T* child, Vec2 position, int z = 0) {
        if (child)
            child->setPosition(position);
        return addChild(child, z);
    }
    /// Removing with cleanup ends the actions and timers of the whole subtree. The last reference may go with it.
    void removeFromParent(bool cleanup = true);
    /// Nothing happens when the node is null or no child of this one.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();
    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order. Copy it before adding or removing in a loop.
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    [[nodiscard]] Node* childByTag(int tag) const;
    template <class T>
    [[nodiscard]] T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// The first node of that name below this one, at any depth.
    [[nodiscard]] Node* find(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* find(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    template <class T>
    [[nodiscard]] T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (auto* match = dynamic_cast<T*>(node))
                return match;
        return nullptr;
    }
    /// Whether the other node is this one or lies below it.
    [[nodiscard]] bool encloses(const Node* other) const;
    [[nodiscard]] int z() const { return z_; }
    void setZ(int z);
    [[nodiscard]] bool isRunning() const { return running_; }
    ///@}

    /// @name Actions
    ///@{
    void run(const Action& action, int tag = kNoTag);
    /// Runs the actions one after the other.
    void runSequence(std::vector<Action> actions) { run(act::sequence(std::move(actions))); }
    void stopActions();
    void stopAction(int tag);
    [[nodiscard]] bool hasActions() const;
    ///@}

    /// @name Timers
    /// A member function takes the elapsed seconds, or nothing. See Scheduler for the rules.
    ///@{
    /// An interval of 0 is every tick.
    template <class T, class Signature>
    void schedule(Signature T::*member, float interval = 0) {
        startTimer(member, {interval, true}, weakCall(static_cast<T*>(this), member));
    }
    template <class T, class Signature>
    void scheduleOnce(Signature T::*member, float delay) {
        startTimer(member, {delay, false}, weakCall(static_cast<T*>(this), member));
    }
    /// Any function under a key of the caller's choosing: a name, or the member function of a collaborator.
    template <class Function>
    void schedule(TimerKey key, float interval, Function function) {
        startTimer(std::move(key), {interval, true}, weakCall(this, std::move(function)));
    }
    template <class Function>
    void scheduleOnce(TimerKey key, float delay, Function function) {
        startTimer(std::move(key), {delay, false}, weakCall(this, std::move(function)));
    }
    void unschedule(const TimerKey& key) { scheduler().stop(this, key); }
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const TimerKey& key) const { return scheduler().isScheduled(this, key); }
    ///@}

    /// @name Touches
    ///@{
    /// Offers this node every new touch while it runs, shown or not. A swallowed touch goes no further.
    void takeTouches(int priority, bool swallow = true);
    /// Switches touches off and on again, keeping the priority (at first 0, swallowing).
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    [[nodiscard]] int touchPriority() const { return touchPriority_; }
    [[nodiscard]] bool swallowsTouches() const { return swallows_; }
    /// True claims the touch; only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    ///@}

    /// @name Timelines
    ///@{
    /// Those of the layout whose root this is; null for any other node.
    [[nodiscard]] Timelines* timelines() const { return timelines_; }
    void setTimelines(Timelines* timelines);
    /// Plays a timeline of the layout from its start, blending into it over `tween` seconds. An unknown one is
    /// reported.
    void play(const std::string& timeline, float tween = 0);
    /// Plays it, and calls `done` once when it ends, unless another was played meanwhile. `done` may remove the node.
    void play(const std::string& timeline, Callback done);
    ///@}

    /// Draws the node and its subtree.
    void visit(Canvas& canvas, const Pen& parentPen);

protected:
    /// The node has become part of the running scene: by being added, or because the scene above was popped. Parents
    /// are told before their children. None of these needs to call its base.
    virtual void onEnter() {}
    /// Follows once the whole subtree has entered.
    virtual void onEnterFinished() {}
    /// The node has left the running scene, or the scene has been covered.
    virtual void onExit() {}
    /// The node is about to be drawn with its children, and may still rearrange them.
    virtual void beforeDraw() {}
    virtual void draw(Canvas& /*canvas*/, const Pen& /*pen*/) {}
    /// What the children's colours are multiplied by.
    [[nodiscard]] virtual Color childTint() const { return kWhite.withAlpha(color_.a); }

private:
    friend class ActionRunner;
    friend class Director;
    struct RunningAction;

    void attach(Node* child, int z, int tag);
    void insertChild(Ref<Node> child);
    /// Takes a child out of the list, which stays in order.
    Ref<Node> takeChild(Node* child);
    void enter();
    void finishEnter();
    void exit();
    void cleanUp();
    void startTimer(TimerKey key, Scheduler::Timing timing, Scheduler::Function function);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float rotationY_ = 0;
    Color color_;
    int z_ = 0;
    /// Tells apart children of one z, which are kept in the order of adding, so that a child is found by halving.
    std::uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    bool visible_ = true;
    bool clipping_ = false;
    bool running_ = false;
    bool enterFinished_ = false;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool hasTimers_ = false;
    bool knownToRunner_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::string name_;
    void* userData_ = nullptr;
    Ref<Object> userObject_;
    Ref<Timelines> timelines_;
};

/// Keeps a node and its ancestors alive for a scope. Every dispatcher makes one round a call into game code, which may
/// well close the screen that it runs in.
class Hold {
public:
    explicit Hold(Node* node) {
        for (; node; node = node->parent())
            if (nearCount_ < near_.size())
                near_[nearCount_++] = node;
            else
                far_.emplace_back(node);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        // Let go from the node upwards, as they were taken.
        for (std::size_t i = 0; i < nearCount_; ++i)
            near_[i] = nullptr;
    }

private:
    /// Most nodes lie no deeper than this, so a hold seldom needs the heap.
    std::array<Ref<Node>, 8> near_;
    std::size_t nearCount_ = 0;
    std::vector<Ref<Node>> far_;
};

} // namespace eng
