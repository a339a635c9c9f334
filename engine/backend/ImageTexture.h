#pragma once

#include "engine/backend/Image.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PackedPicture.h"

#include <array>
#include <memory>

namespace eng::backend {

/// The pixels of a texture at one size.
struct Level {
    /// A copy of the image that a target keeps elsewhere, such as on the graphics card.
    struct Upload {
        virtual ~Upload() = default;
        /// Whether the target still has the copy.
        [[nodiscard]] virtual bool held() const = 0;
    };

    [[nodiscard]] bool made() const { return !image.pixels.empty() || (upload && upload->held()); }

    /// Its width and height stay when the pixels are let go.
    Image image;
    std::unique_ptr<Upload> upload;
    /// Whether the pixels can be read again from the file, so that a target that keeps a copy may let go of them.
    bool rereadable = false;
};

/// The backend's one kind of texture. It does no work until it is first drawn.
class ImageTexture : public Texture {
public:
    static constexpr int kMaxHalvings = packed::kMaxSmallerSizes;

    explicit ImageTexture(Image image);
    /// A PNG or a picture file of the pack, decoded when it is first drawn.
    ImageTexture(PixelSize size, FileBytes file, std::string name);

    /// The picture halved that many times. A target that holds a copy of the pixels may let go of them: unless
    /// `withPixels`, they are then not made again. Damaged pixels are reported, and transparent.
    Level& level(int halvings, bool withPixels = true);
    /// Whether level() would return at once.
    [[nodiscard]] bool ready(int halvings, bool withPixels = true) const;
    /// The bytes of the pixels made so far, at every size.
    [[nodiscard]] std::size_t decodedBytes() const;

private:
    /// From the file where it holds them, or else by halving the next larger size.
    void make(int halvings);

    /// Kept while sizes are still to be read from it, or for as long as the texture lasts if it is the pack's own.
    FileBytes file_;
    std::string name_;
    int smallerSizes_ = 0;
    std::array<Level, kMaxHalvings + 1> levels_;
};

} // namespace eng::backend
