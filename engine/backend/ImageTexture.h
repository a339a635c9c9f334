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
    };

    Image image;
    std::unique_ptr<Upload> upload;
};

/// The backend's one kind of texture. It does no work until it is first drawn.
class ImageTexture : public Texture {
public:
    static constexpr int kMaxHalvings = packed::kMaxSmallerSizes;

    explicit ImageTexture(Image image);
    /// A PNG or a picture file of the pack, decoded when it is first drawn.
    ImageTexture(PixelSize size, FileBytes file, std::string name);

    /// The picture halved that many times. Damaged pixels are reported, and transparent.
    Level& level(int halvings);
    /// The bytes of the pixels made so far, at every size.
    [[nodiscard]] std::size_t decodedBytes() const;

private:
    Image decode();

    /// Kept while smaller sizes are still to be read from it.
    FileBytes file_;
    std::string name_;
    int smallerSizes_ = 0;
    std::array<Level, kMaxHalvings + 1> levels_;
};

} // namespace eng::backend
