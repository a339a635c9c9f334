/*
 * Builds actions, each a length in seconds with a start function that reads the node and returns
 * the step for one run. Timed changes go through tween, which turns seconds into a fraction, and
 * sequences and repeats go through Chain, which starts an action only when the one before has
 * ended. Steps refer to the node without owning it, so none may be called once the node is gone.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Sprite.h"

#include <limits>

namespace eng {

// Bends the time, not the value: the inner step still gets seconds. With Ease::In over 2 seconds,
// half way gives it 0.25 * 2 = 0.5 seconds. Kinds that overshoot hand it seconds below 0 or beyond
// its duration.
Action Action::eased(Ease kind) const {
    return act::tween(duration_, [inner = *this, kind](Node& node) -> Step {
        return
            [step = inner.start(node), duration = inner.duration(), kind](float t) { step(ease(kind, t) * duration); };
    });
}

namespace act {
namespace {

using Step = Action::Step;
constexpr float kForever = std::numeric_limits<float>::infinity();

Action instant(std::function<void(Node&)> change) {
    return {0, [change = std::move(change)](Node& node) -> Step { return [&node, change](float) { change(node); }; }};
}

/// Takes a property from whatever it is when the action starts to the goal.
template <class Value, class Get, class Set>
Action changeTo(float duration, Value goal, Get get, Set set) {
    // The start value is read when a run starts, not when the action is built, so a move in a
    // sequence leaves from where the one before ended.
    return tween(duration, [=](Node& node) -> Step {
        return [=, &node, from = static_cast<Value>(std::invoke(get, node))](float t) {
            std::invoke(set, node, mix(from, goal, t));
        };
    });
}

void setRoundedOpacity(Node& node, float opacity) {
    node.setOpacity(static_cast<int>(std::lround(opacity)));
}

Action fadeBetween(float duration, float from, float to) {
    return changeTo(
        duration, to, [from](Node&) { return from; }, setRoundedOpacity);
}

/// Runs `count` actions back to back, starting each when its turn comes.
class Chain {
public:
    Chain(Node& node, std::shared_ptr<const std::vector<Action>> actions, long count, float duration)
        : node_(&node), actions_(std::move(actions)), count_(count), duration_(duration) {}

    // One call may end several actions and start the next. With two of 0.5 seconds, a call at 0.7
    // gives the first its full 0.5, then starts the second and gives it 0.2.
    void operator()(float seconds) {
        // At the end everything left is finished, even if rounding in the summed durations leaves
        // an action slightly short.
        const bool finishing = seconds >= duration_;
        // An empty list comes with a count of 0, so the remainder below never divides by zero.
        while (index_ < count_) {
            const Action& action = (*actions_)[static_cast<std::size_t>(index_) % actions_->size()];
            const auto elapsed = static_cast<float>(seconds - startedAt_);
            const bool over = finishing || elapsed + kTimeTolerance >= action.duration();
            if (!step_)
                step_ = action.start(*node_);
            if (!over) {
                if (elapsed > kTimeTolerance)
                    step_(elapsed);
                return;
            }
            // The exact duration puts the node on its goal, and emptying step_ makes the next pass
            // start the next action afresh.
            std::exchange(step_, nullptr)(action.duration());
            startedAt_ += action.duration();
            ++index_;
        }
    }

private:
    Node* node_;
    std::shared_ptr<const std::vector<Action>> actions_;
    long count_;
    float duration_;
    long index_ = 0;
    double startedAt_ = 0;
    Step step_;
};

Action chain(std::vector<Action> actions, long count, float duration) {
    return {duration,
            [shared = std::make_shared<const std::vector<Action>>(std::move(actions)), count,
             duration](Node& node) -> Step { return Chain(node, shared, count, duration); }};
}

} // namespace

Action tween(float duration, Action::Start start) {
    return {duration, [duration, start = std::move(start)](Node& node) -> Step {
                // Without a duration the step goes straight to the end instead of dividing by
                // zero.
                return [duration, step = start(node)](float seconds) { step(duration > 0 ? seconds / duration : 1); };
            }};
}

Action moveTo(float duration, Vec2 place) {
    return changeTo(duration, place, &Node::position, &Node::setPosition);
}

Action moveBy(float duration, Vec2 offset) {
    return tween(duration, [offset](Node& node) -> Step {
        // Whatever else moves the node meanwhile adds to this move.
        return [&node, offset, from = node.position(), last = node.position()](float t) mutable {
            // With an offset of 100, half way stands at 50. If something else pushes the node to
            // 60, from becomes 10 and the move ends at 110.
            from += node.position() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

Action curveTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(duration, [=](Node& node) -> Step {
        return [=, &node, from = node.position()](float t) {
            // Repeated mixing of the four points gives the cubic curve: t = 0 yields from, t = 1
            // yields end.
            const Vec2 middle = mix(control1, control2, t);
            node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
        };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return changeTo(
        duration, Vec2(scaleX, scaleY), [](Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
        [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action rotateTo(float duration, float angle) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the node turns by 20, so the
    // last rotation set is 370, not 10.
    return {duration,
            [=](Node& node) { return rotateBy(duration, std::remainder(angle - node.rotation(), 360.F)).start(node); }};
}

Action rotateBy(float duration, float angle) {
    return tween(duration, [angle](Node& node) -> Step {
        return [&node, angle, from = node.rotation()](float t) { node.setRotation(from + angle * t); };
    });
}

Action fadeTo(float duration, int opacity) {
    return changeTo(duration, static_cast<float>(opacity), &Node::opacity, setRoundedOpacity);
}

Action fadeIn(float duration) {
    return fadeBetween(duration, 0, 255);
}

Action fadeOut(float duration) {
    return fadeBetween(duration, 255, 0);
}

Action animate(std::vector<std::string> pictureNames, float secondsEach) {
    const auto count = static_cast<float>(pictureNames.size());
    return tween(count * secondsEach, [count, names = std::move(pictureNames)](Node& node) -> Step {
        return [count, names, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            // Must come before the clamp, whose upper bound would be -1 for an empty list. On a
            // node that is no Sprite the action merely takes its time.
            if (!sprite || names.empty())
                return;
            // Of four pictures, t = 0.5 shows the third; t = 1 would give index 4 and is held at
            // 3.
            const auto& name = names[static_cast<std::size_t>(std::clamp(t * count, 0.F, count - 1))];
            if (name != sprite->pictureName())
                sprite->setPicture(name);
        };
    });
}

Action delay(float duration) {
    return {duration, [](Node&) -> Step { return [](float) {}; }};
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Callback function) {
    return instant([function = std::move(function)](Node& node) {
        const Hold hold(&node);
        if (function)
            function();
    });
}

Action sequence(std::vector<Action> actions) {
    float duration = 0;
    for (const Action& action : actions)
        duration += action.duration();
    const auto count = std::ssize(actions);
    return chain(std::move(actions), count, duration);
}

Action together(std::vector<Action> actions) {
    float duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.duration());
    return {duration, [actions = std::move(actions)](Node& node) -> Step {
                std::vector<std::pair<float, Step>> parts;
                parts.reserve(actions.size());
                // All parts start together, so each notes the node as it was before any of them
                // stepped.
                for (const Action& action : actions)
                    parts.emplace_back(action.duration(), action.start(node));
                return [parts = std::move(parts)](float seconds) mutable {
                    for (auto& [length, step] : parts) {
                        // A part ends once, at its own length, and is then emptied: with lengths 1
                        // and 3, the first gets no call after its end at 1.
                        if (step && seconds + kTimeTolerance >= length)
                            std::exchange(step, nullptr)(length);
                        else if (step)
                            step(seconds);
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    const float duration = action.duration() * static_cast<float>(times);
    return chain({std::move(action)}, times, duration);
}

Action forever(Action action) {
    // A round that takes no time would never let the tick end.
    constexpr float kShortestRound = 1.F / 60;
    if (action.duration() <= kTimeTolerance)
        action = sequence({std::move(action), delay(kShortestRound)});
    // The infinite duration is never reached, so whatever follows this in a sequence never starts.
    return chain({std::move(action)}, std::numeric_limits<long>::max(), kForever);
}

} // namespace act
} // namespace eng
