#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Layer.h"

#include <filesystem>

namespace eng {

/// How the design is fitted to the frame.
enum class Fit {
    /// All of the design and no more, with bars at the sides or above and below.
    ShowAll,
    /// The design's width, and as much height as the frame has.
    FixedWidth,
};

/// Owns the stack of scenes, and maps design points to the pixels of the window.
class Director {
public:
    /// The size that the window had at launch. A window resized later shows the same points, with bars.
    void setFrameSize(Size pixels) { frame_ = pixels; }
    [[nodiscard]] Size frameSize() const { return frame_; }
    [[nodiscard]] bool hasFrame() const { return frame_.width > 0; }
    void setDesign(Size design, Fit fit);
    /// The visible design points.
    [[nodiscard]] Size windowSize() const { return window_; }
    /// How much taller the window is than the design.
    [[nodiscard]] float screenOffset() const { return screenOffset_; }
    /// The picture that is tiled over the bars.
    void setBorderPicture(const std::string& name) { border_ = pictures().get(name); }
    /// From design points to pixels from the window's top left; its inverse places the pointer.
    [[nodiscard]] Transform toPixels() const;

    /// @name Scenes
    /// These take effect at the start of the next tick; until then runningScene() is the old one.
    ///@{
    void pushScene(Scene* scene);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    /// Also starts the first scene.
    void replaceScene(Scene* scene);
    ///@}
    /// Null before the first tick.
    [[nodiscard]] Scene* runningScene() const { return running_; }
    [[nodiscard]] int sceneCount() const { return static_cast<int>(stack_.size()); }

    void setTickSeconds(float seconds) { tickSeconds_ = seconds; }
    [[nodiscard]] float tickSeconds() const { return tickSeconds_; }
    /// While paused no scene changes and no timer or action advances.
    void setPaused(bool paused) { paused_ = paused; }
    /// While not animating nothing is drawn.
    void setAnimating(bool animating) { animating_ = animating; }
    [[nodiscard]] bool isAnimating() const { return animating_; }

    /// Saves a rectangle of the window's design points, as the running scene fills it, at one pixel to the point.
    bool renderToPng(const Rect& area, const std::filesystem::path& file);

private:
    friend class Engine;

    void tick();
    void draw();
    void drawBorder(Canvas& canvas, Size output, const Rect& view);
    void switchScenes();
    void end();

    Size frame_;
    Size window_{640, 960};
    float screenOffset_ = 0;
    float tickSeconds_ = 1.F / 60;
    bool paused_ = false;
    bool animating_ = true;
    Picture border_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
};

Director& director();

} // namespace eng
