/*
 * Keeps the stack of scenes, advances the game by a tick and draws the running scene. The stack
 * says what should run and running_ what does: pushing, popping and replacing touch only the
 * stack, and switchScenes() brings the two into line. Design points count upwards and pixels
 * downwards, so the transforms built here flip the vertical axis.
 */
#include "engine/scene/Director.h"

#include "engine/Platform.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/Service.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Canvas.h"

namespace eng {

Director& director() {
    return service<Director>();
}

void Director::setDesign(Size design, Fit fit) {
    window_ = design;
    if (fit == Fit::FixedWidth && hasFrame())
        window_.height = frame_.height * design.width / frame_.width;
    // A design of 640 x 960 in a frame of 1280 x 2272 gives a window 1136 high and an offset of
    // 176. A flatter frame gives 0.
    screenOffset_ = std::max(0.F, window_.height - design.height);
}

Transform Director::toPixels() const {
    const Size output = platform().renderer->outputSize();
    // The smaller ratio lets the whole window fit. An output of 1000 x 960 shows 640 x 960 points
    // at scale 1, with margins of 180 at the sides.
    const float scale = std::min(output.width / window_.width, output.height / window_.height);
    const Vec2 margin = output.middle() - window_.middle() * scale;
    return {scale, 0, 0, -scale, {std::round(margin.x), output.height - std::round(margin.y)}};
}

void Director::pushScene(Scene* scene) {
    if (scene)
        stack_.emplace_back(scene);
}

void Director::popScene() {
    if (stack_.size() > 1)
        stack_.pop_back();
}

void Director::popToRootScene() {
    while (stack_.size() > 1)
        stack_.pop_back();
}

void Director::replaceScene(Scene* scene) {
    if (scene && !stack_.empty())
        stack_.back() = scene;
    else
        pushScene(scene);
}

void Director::switchScenes() {
    const Ref<Scene> next = stack_.empty() ? nullptr : stack_.back();
    // Only the top counts, so a scene pushed and popped between two ticks never enters.
    if (next.get() == running_.get())
        return;
    touches().cancel();
    if (running_) {
        running_->exit();
        // A scene that is merely covered keeps its actions and timers for its return.
        if (std::find(stack_.begin(), stack_.end(), running_.get()) == stack_.end())
            running_->cleanUp();
    }
    // Set before enter(), so that the hooks already see the new scene as the running one. The old
    // one may be freed here, hence its exit comes first.
    running_ = next;
    if (next) {
        next->enter();
        next->finishEnter();
    }
}

void Director::tick() {
    if (paused_)
        return;
    switchScenes();
    const float seconds = tickSeconds_ * scheduler().timeScale();
    service<ActionRunner>().advance(seconds);
    scheduler().advance(seconds);
}

void Director::draw() {
    if (!animating_)
        return;
    Renderer& renderer = *platform().renderer;
    const Size output = renderer.outputSize();
    const Transform transform = toPixels();
    const Rect view = transform.apply(Rect({}, window_));
    renderer.clear(kBlack);
    Canvas canvas(renderer, output, transform.a);
    drawBorder(canvas, output, view);
    canvas.pushClip(view);
    if (running_)
        running_->visit(canvas, {transform, kWhite});
    canvas.popClip();
}

void Director::drawBorder(Canvas& canvas, Size output, const Rect& view) {
    const Size tile(std::round(border_.size().width * canvas.pixelsPerPoint()),
                    std::round(border_.size().height * canvas.pixelsPerPoint()));
    // Also the way out without a border picture, and it keeps the divisions below from a zero.
    if (tile.width < 1 || tile.height < 1)
        return;
    const Pen upright{{1, 0, 0, -1, {0, output.height}}, kWhite};
    const auto columns = static_cast<int>(std::ceil(output.width / tile.width));
    const auto rows = static_cast<int>(std::ceil(output.height / tile.height));
    for (const Rect& bar : {Rect(0, 0, view.x, output.height), Rect(view.maxX(), 0, output.width, output.height),
                            Rect(0, 0, output.width, view.y), Rect(0, view.maxY(), output.width, output.height)}) {
        canvas.pushClip(bar);
        // Each bar goes through the same grid over the whole output and its clip cuts out a part,
        // so the pattern runs on from bar to bar. With 10 columns, tile 23 is column 3 of row 2.
        for (int i = 0; i < columns * rows && !canvas.clip().empty(); ++i) {
            const Vec2 cell(i % columns, i / columns);
            canvas.draw(upright, border_, {{cell.x * tile.width, cell.y * tile.height}, tile});
        }
        canvas.popClip();
    }
}

bool Director::renderToPng(const Rect& area, const std::filesystem::path& file) {
    Renderer& renderer = *platform().renderer;
    const Size pixels(std::round(area.width), std::round(area.height));
    const auto drawScene = [&] {
        renderer.clear(kBlack);
        Canvas canvas(renderer, pixels, 1);
        // Puts the area's lower left corner at the picture's: for an area at (100, 200) that is
        // 150 high, that point lands on pixel (0, 150).
        if (running_)
            running_->visit(canvas, {{1, 0, 0, -1, {-area.x, area.y + pixels.height}}, kWhite});
    };
    return renderer.drawToPng(pixels, drawScene, file);
}

void Director::end() {
    // With the stack empty, switchScenes() finds no successor and ends the running scene. The copy
    // keeps the covered scenes alive until they are cleaned up too.
    const auto scenes = std::exchange(stack_, {});
    switchScenes();
    for (const auto& scene : scenes)
        scene->cleanUp();
}

} // namespace eng
