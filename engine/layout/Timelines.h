#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace Json {
class Value;
}

namespace eng {

/// The named animations of one layout, owned by its root. One plays at a time; actions started by code are left alone.
class Timelines : public Object {
public:
    /// What a layout's "timelines" say, read once for every copy of the layout.
    class Script;
    /// Never throws: what cannot be read is kept in the script, and thrown by each copy that would read it.
    static std::shared_ptr<const Script> compile(const Json::Value& description);

    /// `targets` are the layout's nodes by member name or id. Throws Json::Exception for a damaged script.
    Timelines(Node& root, std::string file, const Script& script, const std::map<std::string, Node*>& targets);
    ~Timelines() override;

    /// Plays from the start, blending into the first keys over `tween` seconds. `done` is called once at the end,
    /// unless another timeline is played before. An unknown name is reported, and `done` is then called on the next
    /// tick.
    void play(const std::string& name, float tween = 0, Callback done = {});
    void stop();

    [[nodiscard]] bool has(const std::string& name) const;
    [[nodiscard]] float duration(const std::string& name) const;
    /// Empty when none plays.
    [[nodiscard]] const std::string& playing() const { return playing_; }

    /// Called with the name of each timeline that ends, after Layer::onTimelineFinished. It may remove the root.
    void setOnFinished(std::function<void(const std::string&)> callback) { onFinished_ = std::move(callback); }

private:
    struct Channel;
    struct Track;
    struct Timeline;

    void advance(float seconds);
    void apply();
    void finish();
    [[nodiscard]] const Timeline* find(const std::string& name) const;

    Weak<Node> root_;
    std::string file_;
    std::vector<Channel> channels_;
    std::vector<Timeline> timelines_;
    /// The one that plays or played last.
    const Timeline* current_ = nullptr;
    std::string playing_;
    float time_ = 0;
    float tween_ = 0;
    int playCount_ = 0;
    Callback done_;
    std::function<void(const std::string&)> onFinished_;
};

} // namespace eng
