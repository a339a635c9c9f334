/*
 * Collects quads into batches for the Renderer. Drawing ends in quad, which appends four vertices
 * and first flushes what is pending if the texture or the blend differs. Changing the clip flushes
 * too, because a batch is drawn under the clip in force when it goes out. The clip stack starts
 * with the whole target, and each pushClip needs its popClip.
 */
#include "engine/render/Canvas.h"

namespace eng {

Canvas::Canvas(Renderer& renderer, Size pixels, float pixelsPerPoint)
    : renderer_(renderer), pixelsPerPoint_(pixelsPerPoint), clips_{Rect({}, pixels)} {}

// The last batch must go out before the clip is lifted, or it would be drawn unclipped.
Canvas::~Canvas() {
    flush();
    renderer_.setClip(std::nullopt);
    renderer_.finish();
}

void Canvas::draw(const Pen& pen, const Picture& picture, const Rect& place, Blend blend) {
    // Leaves before quad, so a picture that would not show does not break up the batch.
    if (!picture || pen.tint.a == 0 || !pen.transform.apply(place).intersects(clip()))
        return;
    const Size whole = picture.texture->size();
    const float left = picture.area.x / whole.width;
    const float right = picture.area.maxX() / whole.width;
    // The picture's y runs down and the place's runs up, so the area's top edge goes with
    // place.maxY().
    const float top = picture.area.y / whole.height;
    const float bottom = picture.area.maxY() / whole.height;
    const auto corner = [&pen](Vec2 point, Vec2 uv) { return Vertex{pen.transform.apply(point), pen.tint, uv}; };
    quad(picture.texture, blend,
         {corner({place.x, place.maxY()}, {left, top}), corner({place.maxX(), place.maxY()}, {right, top}),
          corner({place.maxX(), place.y}, {right, bottom}), corner({place.x, place.y}, {left, bottom})});
}

void Canvas::drawSliced(const Pen& pen, const Picture& picture, const Insets& insets, const Rect& place) {
    // At its natural size one quad shows the same as nine.
    if (place.size() == picture.size()) {
        draw(pen, picture, place);
        return;
    }
    // Where the place is too small for the corners, they shrink together and stay round.
    const auto room = [](float length, float corners) { return corners > length ? length / corners : 1; };
    // Insets of 20 and 20 in a place 30 wide give 30 / 40 = 0.75, so each corner is 15 wide and
    // the middle vanishes. The smaller factor of the two axes applies to both.
    const float shrink =
        std::min(room(place.width, insets.left + insets.right), room(place.height, insets.top + insets.bottom));
    const Rect& area = picture.area;
    const std::array fromX{area.x, area.x + insets.left, area.maxX() - insets.right, area.maxX()};
    const std::array fromY{area.y, area.y + insets.top, area.maxY() - insets.bottom, area.maxY()};
    const std::array toX{place.x, place.x + insets.left * shrink, place.maxX() - insets.right * shrink, place.maxX()};
    // Descends while fromY ascends, so row 0 is the top one in both.
    const std::array toY{place.maxY(), place.maxY() - insets.top * shrink, place.y + insets.bottom * shrink, place.y};
    Picture slice = picture;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect to(toX[column], toY[row + 1], toX[column + 1] - toX[column], toY[row] - toY[row + 1]);
            slice.area = {fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            // Skips slices without extent, such as a vanished middle or a side with no inset.
            if (!to.empty())
                draw(pen, slice, to);
        }
    }
}

void Canvas::fill(const Pen& pen, const Rect& place) {
    if (pen.tint.a == 0)
        return;
    const auto corner = [&pen](float x, float y) { return Vertex{pen.transform.apply(Vec2(x, y)), pen.tint, {}}; };
    quad(nullptr, kNormalBlend,
         {corner(place.x, place.maxY()), corner(place.maxX(), place.maxY()), corner(place.maxX(), place.y),
          corner(place.x, place.y)});
}

void Canvas::quad(Texture* texture, Blend blend, const std::array<Vertex, 4>& corners) {
    // The flush must come before the assignments, since it draws with the old texture_ and blend_.
    if (texture != texture_.get() || blend != blend_) {
        flush();
        texture_ = texture;
        blend_ = blend;
    }
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void Canvas::pushClip(const Rect& pixels) {
    flush();
    // Rounds both edges and takes the size from them, so neighbouring clips still meet. From 0.4
    // to 10.6 becomes 0 to 11, while rounding the width of 10.2 would end at 10.
    const Vec2 low(std::round(pixels.x), std::round(pixels.y));
    const Rect snapped(low, {std::round(pixels.maxX()) - low.x, std::round(pixels.maxY()) - low.y});
    // Cut to the clip in force, so a nested clip never reaches beyond the outer one.
    clips_.push_back(snapped.intersection(clip()));
    renderer_.setClip(clip());
}

void Canvas::popClip() {
    // What is pending belongs to the inner clip, so it is drawn before that clip is removed.
    flush();
    clips_.pop_back();
    renderer_.setClip(clip());
}

void Canvas::flush() {
    // Under an empty clip nothing could show, so the vertices are dropped without a draw call.
    if (!vertices_.empty() && !clip().empty())
        renderer_.drawQuads(texture_, blend_, vertices_);
    vertices_.clear();
}

} // namespace eng
