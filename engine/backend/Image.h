#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace eng::backend {

/// A colour that is already multiplied by its alpha, so that filtering leaves no dark fringe round a shape. `Pixel{}`
/// is transparent; a plain `Pixel` is left unset, so that pixels about to be written are not cleared first.
struct Pixel {
    std::uint8_t r, g, b, a;
};

/// Leaves the elements that it makes unset where the type allows, for a container about to write them all.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

struct PixelSize {
    int width = 0, height = 0;
};

/// Rows of pixels from the top.
struct Image {
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {})
        : width(size.width), height(size.height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    using Pixels = std::vector<Pixel, UnsetAllocator<Pixel>>;

    /// Pixels that the caller is to write, every one.
    static Image unset(PixelSize size) {
        Image image;
        image.width = size.width;
        image.height = size.height;
        image.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
        return image;
    }
    /// The same, written where the pixels let go of last on this thread lay, if they fit: for a picture that is to be
    /// let go of in its turn, as a picture that a target keeps a copy of is.
    static Image unsetWhereLetGo(PixelSize size);
    /// Pixels that are no longer needed, for the next picture to be decoded into while they are still in the
    /// processor's cache.
    static void letGo(Pixels pixels);

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    int width = 0, height = 0;
    Pixels pixels;
};

/// The largest width or height of a picture.
constexpr int kMaxImageSide = 8192;

/// The size that a PNG's header states, or nothing when the bytes are no whole PNG of a sensible size.
std::optional<PixelSize> pngSize(std::string_view bytes);
std::optional<Image> decodePng(std::string_view bytes);
/// The same for a PNG or a picture file of the pack, whose pixels are ready to use.
std::optional<PixelSize> pictureSize(std::string_view bytes);
std::optional<Image> decodePicture(std::string_view bytes);
/// How many smaller sizes of the picture the file holds: none but in the pack's own files.
int smallerSizesIn(std::string_view bytes);
/// One of them, halved that many times, or nothing when it is damaged or missing.
std::optional<Image> decodeSmaller(std::string_view bytes, int halvings);
bool writePng(Image image, const std::filesystem::path& file);

} // namespace eng::backend
