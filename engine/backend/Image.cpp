#include "engine/backend/Image.h"

#include "engine/backend/Owned.h"
#include "engine/storage/PackedPicture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <malloc.h>
#include <utility>

namespace eng::backend {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::string_view kPngEnd("IEND\xae\x42\x60\x82");

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        value = value << 8 | byte;
    return value;
}

/// Every change of screen frees pictures and decodes others. Left to itself, the allocator gives such large blocks back
/// to the system, and faulting them in again takes longer than the decoding.
///
/// The pictures are decoded on threads of their own and freed on the one that draws. With a pool of memory for each
/// thread, as the allocator would have it, each decoding thread's pool would keep its own share of the freed blocks.
bool keepFreedBlocks() {
    constexpr int kLargestBlock = 16 << 20;
    return mallopt(M_MMAP_THRESHOLD, kLargestBlock) != 0 && mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlock) != 0 &&
           mallopt(M_ARENA_MAX, 1) != 0;
}

[[maybe_unused]] const bool kKeepsFreedBlocks = keepFreedBlocks();

/// The pixels let go of last on this thread.
thread_local Image::Pixels letGoOf;

} // namespace

Image Image::unsetWhereLetGo(PixelSize size) {
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    if (letGoOf.capacity() < count)
        return unset(size);
    Image image;
    image.width = size.width;
    image.height = size.height;
    image.pixels = std::exchange(letGoOf, {});
    image.pixels.resize(count);
    return image;
}

void Image::letGo(Pixels pixels) {
    letGoOf = std::move(pixels);
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || bytes.rfind(kPngEnd) == std::string_view::npos)
        return std::nullopt;
    const std::uint32_t width = bigEndian(bytes.substr(kPngStart.size()));
    const std::uint32_t height = bigEndian(bytes.substr(kPngStart.size() + 4));
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxImageSide)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodePng(std::string_view bytes) {
    SdlSurface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    // Fresh memory costs more than decoding does, so a picture that has the right format is not copied for it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image = Image::unset({surface->w, surface->h});
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), static_cast<char*>(surface->pixels) + y * surface->pitch,
                    image.width * sizeof(Pixel));
    for (Pixel& pixel : image.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return image;
}

std::optional<PixelSize> pictureSize(std::string_view bytes) {
    if (!packed::isPackedPicture(bytes))
        return pngSize(bytes);
    const std::optional<packed::PictureSize> size = packed::packedPictureSize(bytes);
    if (!size)
        return std::nullopt;
    return PixelSize{size->width, size->height};
}

std::optional<Image> decodePicture(std::string_view bytes) {
    if (!packed::isPackedPicture(bytes))
        return decodePng(bytes);
    return decodeSmaller(bytes, 0);
}

int smallerSizesIn(std::string_view bytes) {
    return packed::isPackedPicture(bytes) ? packed::packedSmallerSizes(bytes).value_or(0) : 0;
}

std::optional<Image> decodeSmaller(std::string_view bytes, int halvings) {
    // A header may claim far more pixels than the file's data can fill: nothing is allocated for those.
    if (!packed::refusalOf(bytes, halvings).empty())
        return std::nullopt;
    const packed::PictureSize size = packed::halvedSize(*packed::packedPictureSize(bytes), halvings);
    Image image = Image::unsetWhereLetGo({size.width, size.height});
    if (!packed::unpackPicture(bytes, std::as_writable_bytes(std::span(image.pixels)), halvings))
        return std::nullopt;
    return image;
}

bool writePng(Image image, const std::filesystem::path& file) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
    }
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, image.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace eng::backend
