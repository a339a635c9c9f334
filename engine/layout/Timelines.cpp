/*
 * Plays keyframed animations on the nodes of a layout. compile turns the JSON into a Script once;
 * each Timelines binds that script to its own nodes, with one Channel for each pair of node and
 * property that its tracks refer to by index. play picks the timeline, sets the clock and starts a
 * timer, whose ticks go through advance, which moves the clock, and apply, which writes the
 * values, until finish stops the timer and runs the callbacks. The clock starts below zero while
 * blending in. playCount_ rises with each successful play and each stop, which tells finish
 * whether a callback has stepped in.
 */
#include "engine/layout/Timelines.h"

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/JsonFile.h"

#include <variant>

namespace eng {
namespace {

// Together with `this` it identifies the timer, so play and stop must use the same name.
constexpr const char* kPlayTimer = "play";

// read, write and parse must agree on the type each property has in Value: Vec2 for Position and
// Scale, float for Rotation and Opacity, string for Image. Otherwise get<T> throws
// std::bad_variant_access.
enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Image };
using Value = std::variant<Vec2, float, Color, bool, std::string>;

Value read(const Node& node, Property property) {
    switch (property) {
    case Property::Position: return node.position();
    case Property::Scale: return Vec2(node.scaleX(), node.scaleY());
    case Property::Rotation: return node.rotation();
    case Property::Opacity: return static_cast<float>(node.opacity());
    case Property::Color: return node.color();
    case Property::Visible: return node.isVisible();
    case Property::Image: break;
    }
    // A node that is no Sprite reads as an empty name, and write leaves it alone.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->pictureName() : std::string();
}

void write(Node& node, Property property, const Value& value) {
    switch (property) {
    case Property::Position: return node.setPosition(get<Vec2>(value));
    case Property::Scale: return node.setScale(get<Vec2>(value).x, get<Vec2>(value).y);
    case Property::Rotation: return node.setRotation(get<float>(value));
    // Opacity is a float in Value so that it blends smoothly; 127.5 is rounded to 128 here, where
    // a bare cast would cut it to 127.
    case Property::Opacity: return node.setOpacity(static_cast<int>(std::lround(get<float>(value))));
    case Property::Color: return node.setColor(get<Color>(value));
    case Property::Visible: return node.setVisible(get<bool>(value));
    case Property::Image: break;
    }
    // Between two keys the same name arrives on every tick, so the picture is set only when it
    // changes.
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->pictureName() != get<std::string>(value))
        sprite->setPicture(get<std::string>(value));
}

Value parse(Property property, const Json::Value& value) {
    switch (property) {
    case Property::Position:
    case Property::Scale: return json::pair(value);
    case Property::Rotation:
    case Property::Opacity: return value.asFloat();
    case Property::Color: return json::color(value);
    case Property::Visible: return value.asBool();
    case Property::Image: break;
    }
    return value.asString();
}

/// Flags and pictures cannot be blended: they keep the first value until the second is reached.
Value blend(const Value& from, const Value& to, float t) {
    // Goes by the type that `from` holds. `to` must hold the same one, which is so as long as both
    // belong to one property.
    return std::visit(
        [&]<class T>(const T& first) -> Value {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
                return t < 1 ? from : to;
            else
                return mix(first, get<T>(to), t);
        },
        from);
}

Ease easeOf(const Json::Value& name) {
    return json::choice<Ease>(name, {{"linear", Ease::Linear},
                                     {"in", Ease::In},
                                     {"out", Ease::Out},
                                     {"inOut", Ease::InOut},
                                     {"sineInOut", Ease::SineInOut},
                                     {"backIn", Ease::BackIn},
                                     {"backOut", Ease::BackOut},
                                     {"elasticOut", Ease::ElasticOut},
                                     {"bounceOut", Ease::BounceOut},
                                     {"step", Ease::Step}});
}

} // namespace

/// One property of one node, shared by all the timelines that animate it.
struct Timelines::Channel {
    // Weak, since a node may be gone before the timelines are; play and apply then skip the
    // channel.
    Weak<Node> node;
    Property property;
    // The node's value when the constructor made the channel. play restores it when the next
    // timeline leaves the property alone.
    Value inLayout;
    // Set by play when there is a tween, and read by apply only while the clock is negative.
    Value beforeTween;
};

// The keys of one channel within one timeline. There is at least one, as the constructor drops
// tracks without keys; at() relies on that for front() and back().
struct Timelines::Track {
    struct Key {
        float time;
        Value value;
        Ease ease;
    };
    using Keys = std::vector<Key>;

    // Holds the first value before the first key and the last value after the last one. In
    // between, the ease of the key ahead shapes the way to it. With keys 10 at 0 s and 30 at 2 s,
    // a time of 0.5 gives 0.25 of the way, which is 15 with a linear ease.
    [[nodiscard]] Value at(float time) const {
        // Takes the first key that is later, so the keys must be in ascending time. The tolerance
        // counts a key as reached despite float error. Of two keys at the same time the second
        // wins once it is reached, which makes a jump.
        const auto next = std::find_if(keys->begin(), keys->end(),
                                       [time](const Key& key) { return key.time > time + kTimeTolerance; });
        if (next == keys->begin() || next == keys->end())
            return (next == keys->begin() ? keys->front() : keys->back()).value;
        // This key is not later than the tolerance allows and the next one is, so their times
        // differ and the division below is never by zero.
        const Key& last = *(next - 1);
        return blend(last.value, next->value, ease(next->ease, (time - last.time) / (next->time - last.time)));
    }

    // An index rather than a pointer, as channels_ may reallocate while the tracks are being
    // bound.
    std::size_t channel;
    /// Shared with the script, but for a move.
    std::shared_ptr<const Keys> keys;
};

struct Timelines::Timeline {
    [[nodiscard]] bool writes(std::size_t channel) const {
        return std::any_of(tracks.begin(), tracks.end(),
                           [channel](const Track& track) { return track.channel == channel; });
    }

    std::string name;
    // Played by finish after this one; empty for none. A timeline that names itself here loops.
    std::string next;
    float duration = 0;
    std::vector<Track> tracks;
};

// Holds node names where the bound timelines hold channels, so one script can serve many copies of
// a layout. The keys are const and shared, and only a move makes its own.
class Timelines::Script {
public:
    using Keys = Timelines::Track::Keys;
    struct Track {
        Property property;
        /// The keys of a move count from where the node stands.
        bool move;
        std::shared_ptr<const Keys> keys;
    };
    struct Target {
        std::string name;
        std::vector<Track> tracks;
    };
    struct Timeline {
        std::string name;
        std::string next;
        float duration;
        std::vector<Target> targets;
    };

    /// Up to the fault, if there is one.
    std::vector<Timeline> timelines;
    /// Why the rest could not be read.
    std::optional<std::string> fault;
};

namespace {

// "at" and "move" both animate the position, so the name itself has to be kept as a flag to tell
// them apart later.
Timelines::Script::Track readTrack(const std::string& propertyName, const Json::Value& keys) {
    const auto property = json::choice<Property>(propertyName, {{"at", Property::Position},
                                                                {"move", Property::Position},
                                                                {"scale", Property::Scale},
                                                                {"rotation", Property::Rotation},
                                                                {"opacity", Property::Opacity},
                                                                {"color", Property::Color},
                                                                {"visible", Property::Visible},
                                                                {"image", Property::Image}});
    auto parsed = std::make_shared<Timelines::Script::Keys>();
    // A key is written as time, value and ease, such as [0.5, [10, 20], "out"]. The order is kept
    // as written, and Track::at needs it ascending.
    for (const Json::Value& key : keys) {
        Value value = parse(property, key[1]);
        parsed->push_back({key[0].asFloat(), std::move(value), easeOf(key[2])});
    }
    return {property, propertyName == "move", std::move(parsed)};
}

} // namespace

std::shared_ptr<const Timelines::Script> Timelines::compile(const Json::Value& description) {
    auto script = std::make_shared<Script>();
    try {
        for (auto entry = description.begin(); entry != description.end(); ++entry) {
            // Added before its tracks are read, so a fault further down leaves it in the script
            // with the targets read so far. The reference stays good for this pass, as the vector
            // grows again only in the next one.
            Script::Timeline& timeline = script->timelines.emplace_back(
                Script::Timeline{entry.name(), (*entry)["next"].asString(), (*entry)["duration"].asFloat(), {}});
            const Json::Value& tracks = (*entry)["tracks"];
            for (auto target = tracks.begin(); target != tracks.end(); ++target) {
                Script::Target& told = timeline.targets.emplace_back(Script::Target{target.name(), {}});
                for (auto keys = target->begin(); keys != target->end(); ++keys)
                    told.tracks.push_back(readTrack(keys.name(), *keys));
            }
        }
    } catch (const Json::Exception& error) {
        script->fault = error.what();
    }
    return script;
}

// Reads the nodes' present values as the layout's own, so it must run before anything else changes
// them.
Timelines::Timelines(Node& root, std::string file, const Script& script, const std::map<std::string, Node*>& targets)
    : root_(&root), file_(std::move(file)) {
    for (const Script::Timeline& told : script.timelines) {
        Timeline timeline{told.name, told.next, told.duration, {}};
        for (const Script::Target& target : told.targets) {
            const auto found = targets.find(target.name);
            if (found == targets.end())
                throw Json::RuntimeError("a track of the unknown node \"" + target.name + "\"");
            Node& node = *found->second;
            for (const Script::Track& track : target.tracks) {
                // Timelines that animate the same property of the same node share one channel, and
                // with it one layout value to return to.
                const auto known = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& channel) {
                    return channel.node.get() == &node && channel.property == track.property;
                });
                // The difference is the index of the channel found or, if there is none, the
                // current size, which is where the push_back below puts the new one. It is taken
                // first because that push_back may invalidate `known`.
                Track bound{static_cast<std::size_t>(known - channels_.begin()), track.keys};
                if (known == channels_.end())
                    channels_.push_back({&node, track.property, read(node, track.property), {}});
                // The keys of a move are offsets: for a node at (100, 50), a key of (10, 0)
                // becomes (110, 50). The script's keys serve other copies too, so the sums go into
                // a private vector.
                if (track.move) {
                    auto moved = std::make_shared<Track::Keys>(*track.keys);
                    for (Track::Key& key : *moved)
                        get<Vec2>(key.value) += node.position();
                    bound.keys = std::move(moved);
                }
                if (!bound.keys->empty())
                    timeline.tracks.push_back(std::move(bound));
            }
        }
        timelines_.push_back(std::move(timeline));
    }
    // Comes last, so an unknown node in the readable part is reported ahead of the fault itself.
    if (script.fault)
        throw Json::RuntimeError(*script.fault);
}

// Defined here because Channel, Track and Timeline are incomplete in the header, and destroying
// the vectors needs them whole.
Timelines::~Timelines() = default;

// The first of several equal names wins. The pointer stays valid because timelines_ does not
// change after the constructor, and current_ depends on that.
const Timelines::Timeline* Timelines::find(const std::string& name) const {
    const auto found =
        std::find_if(timelines_.begin(), timelines_.end(), [&name](const Timeline& t) { return t.name == name; });
    return found == timelines_.end() ? nullptr : &*found;
}

bool Timelines::has(const std::string& name) const {
    return find(name) != nullptr;
}

float Timelines::duration(const std::string& name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->duration : 0;
}

void Timelines::play(const std::string& name, float tween, Callback done) {
    const Timeline* next = find(name);
    // Leaves before anything is changed, so an unknown name does not disturb the timeline that is
    // playing.
    if (!next) {
        reportProblem(fmt::format("layout {} has no timeline \"{}\"", file_, name));
        if (root_ && done)
            root_->run(act::call(std::move(done)));
        return;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        if (!channel.node)
            continue;
        // Takes back what the previous timeline did to a property that the next one does not
        // write, or its last value would stay. Needs the old current_, which outlives stop() for
        // this purpose, so it must come before the assignment below.
        if (current_ && current_->writes(i) && !next->writes(i))
            write(*channel.node, channel.property, channel.inLayout);
        if (tween > 0)
            channel.beforeTween = read(*channel.node, channel.property);
    }
    current_ = next;
    playing_ = next->name;
    tween_ = tween;
    // A tween of 0.5 starts the clock at -0.5, and the keys start at 0. At -0.25, apply computes 1
    // - 0.25 / 0.5 and so blends halfway.
    time_ = -tween;
    done_ = std::move(done);
    ++playCount_;
    // Shows the starting values at once instead of at the first tick.
    apply();
    scheduler().start(
        this, kPlayTimer, {}, [this](float seconds) { advance(seconds); }, root_);
}

// Leaves the nodes as they stand and drops `done` without calling it. current_ is kept for the
// next play, and the raised count keeps finish from going on to the next timeline when a callback
// stops this one.
void Timelines::stop() {
    ++playCount_;
    playing_.clear();
    done_ = nullptr;
    scheduler().stop(this, kPlayTimer);
}

void Timelines::advance(float seconds) {
    time_ = std::min(time_ + seconds, current_->duration);
    // Ends now if only float error is left, instead of waiting for another tick. The clock is then
    // set to the exact duration, so the closing values are written before finish runs the
    // callbacks.
    const bool over = time_ + kTimeTolerance >= current_->duration;
    if (over)
        time_ = current_->duration;
    apply();
    if (over)
        finish();
}

void Timelines::apply() {
    for (const Track& track : current_->tracks) {
        const Channel& channel = channels_[track.channel];
        if (channel.node)
            write(*channel.node, channel.property,
                  time_ < 0 ? blend(channel.beforeTween, track.at(0), 1 + time_ / tween_) : track.at(time_));
    }
}

void Timelines::finish() {
    // Refers to the element in timelines_, so it still means the ended timeline after a callback's
    // play has changed current_.
    const Timeline& ended = *current_;
    // Taken out before stop(), which would clear it, and before the callbacks, whose play may
    // store a new one.
    const Callback done = std::move(done_);
    stop();
    // Read after stop(), which raises the count itself. From here on a difference means that a
    // callback has played or stopped something, and the next timeline is then not started.
    const int countAtEnd = playCount_;
    if (auto* layer = dynamic_cast<Layer*>(root_.get()))
        layer->onTimelineFinished(ended.name);
    // A copy, so the callback may replace itself through setOnFinished while it runs.
    if (const auto onFinished = onFinished_)
        onFinished(ended.name);
    if (done)
        done();
    if (playCount_ == countAtEnd && !ended.next.empty())
        play(ended.next);
}

} // namespace eng
