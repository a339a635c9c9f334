#pragma once

#include "engine/actions/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace eng {

class Node;

/// Describes a change of a node over time. A plain value: the same action can run on many nodes, and many times.
class Action {
public:
    /// Brings the node to where the action has it after that many seconds. Called once a tick, last with the duration.
    using Step = std::function<void(float seconds)>;
    /// Notes whatever the action starts from, and gives the step for this run.
    using Start = std::function<Step(Node&)>;

    Action(float duration, Start start) : duration_(std::max(duration, 0.F)), start_(std::move(start)) {}

    [[nodiscard]] float duration() const { return duration_; }
    [[nodiscard]] Step start(Node& node) const { return start_(node); }
    /// For a single change; a sequence cannot be eased as a whole.
    [[nodiscard]] Action eased(Ease kind) const;

private:
    float duration_;
    Start start_;
};

/// Durations are seconds, angles degrees clockwise, opacities 0 to 255.
namespace act {

/// An action whose step is given the elapsed fraction, 0 to 1, in place of seconds.
Action tween(float duration, Action::Start start);

Action moveTo(float duration, Vec2 place);
Action moveBy(float duration, Vec2 offset);
/// Along a cubic curve from where the node stands.
Action curveTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// The short way round.
Action rotateTo(float duration, float angle);
Action rotateBy(float duration, float angle);
Action fadeTo(float duration, int opacity);
/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Shows the pictures one after the other on a sprite.
Action animate(std::vector<std::string> pictureNames, float secondsEach);

Action delay(float duration);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();
/// The node and its ancestors are held during the call, so a screen may capture itself and close itself in it.
Action call(Callback function);
template <class T, class Function>
Action call(T* target, Function function) {
    return call(weakCall(target, function));
}

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

} // namespace act
} // namespace eng
