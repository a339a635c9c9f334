/*
 * Turns SVG text into PNG bytes, packs PNGs into one sheet, and converts a PNG into the pack's own
 * picture format. PNG strings link the steps: drawSvg makes them, and arrangeSheet, drawSheet and
 * packedPicture each decode them again into Cairo surfaces. drawSheet calls arrangeSheet itself,
 * so frames asked for separately match its pixels as long as both get the same pictures in the
 * same order. Failures leave as exceptions through require and fail.
 */
#include "tools/pack/Drawing.h"

#include "tools/pack/Errors.h"

#include "engine/backend/Halving.h"
#include "engine/storage/PackedPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

namespace pack {
namespace {

constexpr int kLargestSide = 4096;
/// Clear pixels between frames, so that filtering never reaches a neighbour.
constexpr int kFrameGap = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class Canvas {
public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    [[nodiscard]] cairo_t* context() const { return context_.get(); }

    [[nodiscard]] std::string png() const {
        // Cairo takes a plain function pointer, so this lambda may capture nothing; the string to
        // fill arrives through the untyped pointer instead.
        const auto append = [](void* target, const unsigned char* data, unsigned length) {
            static_cast<std::string*>(target)->append(data, data + length);
            return CAIRO_STATUS_SUCCESS;
        };
        std::string bytes;
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
        require(status == CAIRO_STATUS_SUCCESS, "{}", cairo_status_to_string(status));
        return bytes;
    }

private:
    // Declared before context_ because the context is created from it: members are built in this
    // order and destroyed in reverse.
    Surface surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

Surface decode(std::string_view png) {
    const auto read = [](void* source, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        // Cairo asks for exact lengths, so a text that ends early is an error here, not a shorter
        // read.
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    // `png` is this function's own copy of the view, so the reader can use it as a cursor and
    // shrink it as bytes are consumed.
    Surface surface(cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy);
    // On failure Cairo returns a surface in an error state, not null, so the status is what must
    // be tested.
    require(cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS, "a cached picture is damaged");
    return surface;
}

// Takes ownership of the error, which is freed even though fail throws. A null error passes
// through without effect.
void throwIfSet(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (owned)
        fail("{}", g_strchomp(owned->message));
}

} // namespace

std::string drawSvg(const std::string& svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    throwIfSet(error);

    RsvgRectangle area{};
    // The smaller side is held to the lower limit and the larger to the upper: 0.5 by 20 is
    // refused, and so is 20 by 5000.
    require(rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &area.width, &area.height) &&
                std::min(area.width, area.height) >= 1 && std::max(area.width, area.height) <= kLargestSide,
            "the picture must state a width and a height from 1 to {}", kLargestSide);
    // A fractional size is rounded up, so that the last partial pixel has room: a width of 100.4
    // gets 101 pixels, while the picture is still drawn 100.4 wide.
    const Canvas canvas(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)));
    rsvg_handle_render_document(handle.get(), canvas.context(), &area, &error);
    throwIfSet(error);
    return canvas.png();
}

std::string rendererVersion() {
    // The librsvg number is fixed when this is compiled; the Cairo number comes from the library
    // in use at run time.
    return fmt::format("librsvg {} cairo {}", LIBRSVG_VERSION, cairo_version_string());
}

std::vector<Frame> arrangeSheet(const std::vector<std::string>& pictures) {
    std::vector<Frame> frames;
    double area = 0;
    int widest = 0;
    for (const std::string& png : pictures) {
        const Surface picture = decode(png);
        const Frame frame{0, 0, cairo_image_surface_get_width(picture.get()),
                          cairo_image_surface_get_height(picture.get())};
        // Each frame is counted with its gap, so a frame of 30 by 10 adds 32 * 12 = 384.
        area += (frame.width + kFrameGap) * (frame.height + kFrameGap);
        widest = std::max(widest, frame.width);
        frames.push_back(frame);
    }

    // Shelves, tallest first, in a sheet that comes out roughly square.
    const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.15), widest, kLargestSide);
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted, not frames, because callers match the result to `pictures` by position.
    // The stable sort keeps frames of equal height in their given order, so the same input gives
    // the same sheet.
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return frames[a].height > frames[b].height; });
    int x = 0;
    int y = 0;
    int bottom = 0;
    for (const std::size_t index : order) {
        Frame& frame = frames[index];
        // With the tallest first, the first frame of a shelf sets its bottom, and the next shelf
        // starts a gap below that: after a first shelf 100 high, y is 102.
        if (x + frame.width > width) {
            x = 0;
            y = bottom + kFrameGap;
        }
        frame.x = x;
        frame.y = y;
        x += frame.width + kFrameGap;
        bottom = std::max(bottom, y + frame.height);
    }
    require(bottom <= kLargestSide, "the frames do not fit a sheet of {0} by {0}", kLargestSide);
    return frames;
}

std::string drawSheet(const std::vector<std::string>& pictures) {
    const std::vector<Frame> frames = arrangeSheet(pictures);
    int width = 0;
    int height = 0;
    // The sheet is cropped to what the frames cover, not to the shelf width: the four frames of
    // 100 by 100 take 202 by 202.
    for (const Frame& frame : frames) {
        width = std::max(width, frame.x + frame.width);
        height = std::max(height, frame.y + frame.height);
    }
    const Canvas canvas(width, height);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // The context holds its own reference to the source surface, so the decoded picture may go
        // out of scope at the end of this statement.
        cairo_set_source_surface(canvas.context(), decode(pictures[index]).get(), frames[index].x, frames[index].y);
        cairo_paint(canvas.context());
    }
    return canvas.png();
}

namespace {

/// The game's own halving, so that a smaller size from the pack looks as one that the game makes.
std::vector<std::uint32_t> halvedPixels(eng::packed::PictureSize size, std::span<const std::uint32_t> pixels) {
    eng::backend::Image image = eng::backend::Image::unset({size.width, size.height});
    std::memcpy(image.pixels.data(), pixels.data(), pixels.size_bytes());
    const eng::backend::Image half = eng::backend::halved(image);
    std::vector<std::uint32_t> words(half.pixels.size());
    std::memcpy(words.data(), half.pixels.data(), words.size() * sizeof(std::uint32_t));
    return words;
}

} // namespace

std::string packedPicture(const std::string& png) {
    const Surface surface = decode(png);
    const eng::packed::PictureSize size{cairo_image_surface_get_width(surface.get()),
                                        cairo_image_surface_get_height(surface.get())};
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cairo's pixels are premultiplied too, with the same rounding, but each is one native number: alpha, red, green,
    // blue from the top.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    auto* out = reinterpret_cast<unsigned char*>(pixels.data());
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::uint32_t argb = 0;
            // Rows are found through the stride, which may be larger than four bytes per pixel
            // times the width.
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof argb);
            // Shifting the number makes the result independent of byte order: 0x80402010 becomes
            // the bytes 40, 20, 10, 80, which are red, green, blue and alpha.
            for (const int shift : {16, 8, 0, 24})
                *out++ = static_cast<unsigned char>(argb >> shift);
        }
    }
    return eng::packed::packPicture(size, pixels, eng::packed::kMaxSmallerSizes, halvedPixels);
}

} // namespace pack

/// LeakSanitizer asks for this by name. Fontconfig, which draws the text in pictures, never frees its configuration.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n";
}
