/*
 * Draws through an SDL renderer, keeping the picture of each drawn Level in a texture. The first
 * draw of a level uploads its pixels, into a spare texture of the same size if there is one; later
 * draws reuse it. When the level goes, its texture joins the spares, and when the surface goes or
 * forgets its uploads, the textures are freed and the levels are left without. Both sides must
 * agree on who holds a texture, which is what the set of uploads is for.
 */
#include "engine/backend/Owned.h"
#include "engine/backend/Surface.h"

#include <SDL.h>

#include <deque>
#include <unordered_set>
#include <utility>

namespace eng::backend {
namespace {

// Colours are premultiplied, so Whole adds the source as it is. WhereDark without covering
// lightens by what room is left: 200 onto 100 gives 200 * 155 / 255 + 100, about 222. With
// neither, covering only darkens: alpha 128 turns 200 into about 100. Alpha is mixed the same way
// whatever the source factor.
SDL_BlendMode blendMode(Mixing mixing) {
    const SDL_BlendFactor source = mixing.source == Mixing::Source::Whole       ? SDL_BLENDFACTOR_ONE
                                   : mixing.source == Mixing::Source::WhereDark ? SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR
                                                                                : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor under = mixing.covers ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(source, under, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, under,
                                      SDL_BLENDOPERATION_ADD);
}

class GpuSurface : public Surface, private Target {
public:
    explicit GpuSurface(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Levels may outlive the surface. Emptying their uploads here, while the renderer still
    // exists, keeps ~Upload from reaching for an owner that is gone.
    ~GpuSurface() override { GpuSurface::forgetUploads(); }

    Target& target() override { return *this; }
    void present() override { SDL_RenderPresent(renderer_.get()); }

private:
    using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

    /// A texture belongs to its level, but cannot outlive the renderer: whichever ends first frees it.
    struct Upload : Level::Upload {
        ~Upload() override {
            // Without a texture the upload is not in the owner's set, and the owner may no longer
            // exist.
            if (texture) {
                owner->uploads_.erase(this);
                owner->keepSpare(size, std::move(texture));
            }
        }

        [[nodiscard]] bool held() const override { return texture != nullptr; }

        GpuSurface* owner = nullptr;
        PixelSize size;
        OwnedTexture texture;
    };

    /// The texture of a picture that is no longer drawn, for the next picture of its size: making a texture costs the
    /// renderer more than filling one, and a screen that opens mostly drops pictures of the sizes that it loads.
    struct Spare {
        PixelSize size;
        OwnedTexture texture;
    };
    /// About two screens' pictures.
    static constexpr std::size_t kSpareBytes = 8 << 20;

    static std::size_t bytesOf(PixelSize size) {
        return static_cast<std::size_t>(size.width) * size.height * sizeof(Pixel);
    }

    [[nodiscard]] PixelSize size() const override {
        PixelSize pixels;
        SDL_GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height);
        return pixels;
    }

    void clear(Color color) override {
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_.get());
    }

    void setClip(std::optional<PixelBox> clip) override {
        const PixelBox box = clip.value_or(PixelBox{});
        // SDL wants a width and height: left 10 and right 50 become 40 wide. A box with its edges
        // crossed counts as empty too.
        const SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        // SDL takes an empty clip for none at all.
        clippedAway_ = clip && SDL_RectEmpty(&rect);
        SDL_RenderSetClipRect(renderer_.get(), clip ? &rect : nullptr);
    }

    void draw(Level* level, Mixing mixing, std::span<const Vertex> quads) override {
        // Comes before the checks, so a level is uploaded even when the clip hides it or there are
        // no quads.
        SDL_Texture* texture = level ? uploaded(*level) : nullptr;
        // A level without a texture is skipped; drawn anyway, its quads would come out as plain
        // colour.
        if (clippedAway_ || quads.empty() || (level && !texture))
            return;
        // SDL takes the mode from the texture if there is one, else from the renderer. It is set
        // for each draw, since a texture may still carry the mode of an earlier one.
        if (texture)
            SDL_SetTextureBlendMode(texture, blendMode(mixing));
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(mixing));

        vertices_.clear();
        for (; quads.size() >= 4; quads = quads.subspan(4)) {
            // Two triangles that share the corners 0 and 2, so 10 quads make 60 vertices. Corners
            // left over after the last full four are ignored.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const Vertex& vertex = quads[corner];
                const Pixel color = premultiplied(vertex.color);
                // SDL refuses a whole batch for one coordinate that rounding has left outside the texture.
                vertices_.push_back({{vertex.position.x, vertex.position.y},
                                     {color.r, color.g, color.b, color.a},
                                     {std::clamp(vertex.uv.x, 0.F, 1.F), std::clamp(vertex.uv.y, 0.F, 1.F)}});
            }
        }
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    }

    [[nodiscard]] bool holdsCopies() const override { return true; }

    void forgetUploads() override {
        // Resetting the textures directly keeps them out of the spares. The uploads stay with
        // their levels, empty, and are filled again at the next draw.
        for (Upload* upload : std::exchange(uploads_, {}))
            upload->texture.reset();
        spares_.clear();
        spareBytes_ = 0;
    }

    /// The oldest go first when there are too many.
    void keepSpare(PixelSize size, OwnedTexture texture) {
        // Two pictures of 1024 by 1024 fill the budget exactly, and a third pushes out the oldest.
        // One that is larger than the whole budget pushes out everything, itself included, which
        // leaves the count at 0 and ends the loop.
        spareBytes_ += bytesOf(size);
        spares_.push_back({size, std::move(texture)});
        while (spareBytes_ > kSpareBytes) {
            spareBytes_ -= bytesOf(spares_.front().size);
            spares_.pop_front();
        }
    }

    OwnedTexture takeSpare(PixelSize size) {
        // Searches from the newest. Only an exact size will do, as texture coordinates span the
        // whole texture.
        const auto spare = std::find_if(spares_.rbegin(), spares_.rend(), [&](const Spare& kept) {
            return kept.size.width == size.width && kept.size.height == size.height;
        });
        if (spare == spares_.rend())
            return nullptr;
        OwnedTexture texture = std::move(spare->texture);
        spareBytes_ -= bytesOf(size);
        // The base of a reverse iterator lies one past its element, so it takes a step on to erase
        // the one that was found.
        spares_.erase(std::next(spare).base());
        return texture;
    }

    SDL_Texture* uploaded(Level& level) {
        if (!level.upload)
            level.upload = std::make_unique<Upload>();
        // Relies on a level's upload having been made by this class.
        auto& upload = static_cast<Upload&>(*level.upload);
        if (upload.texture)
            return upload.texture.get();

        const Image& image = level.image;
        const PixelSize size{image.width, image.height};
        OwnedTexture texture = takeSpare(size);
        if (!texture) {
            texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            size.width, size.height));
            if (!texture)
                return nullptr;
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        // The pixels must be there whenever the texture is not: a level that has let go of its own
        // needs them read again before it gets here. The whole texture is overwritten, so nothing
        // of a spare's old picture remains.
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int{sizeof(Pixel)});
        // The next picture is decoded where these pixels lie, while they are still in the processor's cache.
        if (level.rereadable)
            Image::letGo(std::exchange(level.image.pixels, {}));
        upload.owner = this;
        upload.size = size;
        upload.texture = std::move(texture);
        // Registered only once it has a texture. After a failure the upload stays empty, and the
        // next draw tries again.
        uploads_.insert(&upload);
        return upload.texture.get();
    }

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unordered_set<Upload*> uploads_;
    std::deque<Spare> spares_;
    std::size_t spareBytes_ = 0;
    std::vector<SDL_Vertex> vertices_;
    bool clippedAway_ = false;
};

} // namespace

std::unique_ptr<Surface> makeGpuSurface(SDL_Window* window) {
    // Read when a renderer is created, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A driver that refuses custom blend modes is turned down here, by trying the default mixing;
    // the renderer is then destroyed and the caller gets null.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), blendMode({})) != 0)
        return nullptr;
    return std::make_unique<GpuSurface>(renderer.release());
}

} // namespace eng::backend
