/*
 * Turns a line of text into coverage, one byte a pixel: HarfBuzz picks and places the glyphs,
 * FreeType draws them. advance() and ink() both start from Library::shape(), which works in
 * multiples of the font size; ink() then scales the outlines, finds the size that holds them, and
 * paints the letters and, if asked, a band round them. Both calls fill the library's one HarfBuzz
 * buffer, so a Typesetter serves one call at a time.
 */
#include "engine/backend/Typesetter.h"

#include "engine/backend/Image.h"
#include "engine/backend/Owned.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace eng::backend {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// Left clear round the ink, so that filtering does not cut its edge.
constexpr int kMargin = 1;
/// A line must look the same while it is typed, so neighbouring letters never merge.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

using Shape = Owned<FT_GlyphRec, FT_Done_Glyph>;

// One font file opened twice, by FreeType for outlines and by HarfBuzz for shaping. Both take face
// 0, so a glyph index from one means the same glyph in the other.
struct Face {
    Face(FT_Library freetype, const char* file) {
        FT_Face opened = nullptr;
        if (FT_New_Face(freetype, file, 0, &opened) != 0)
            throw std::runtime_error(std::string("cannot read the font ") + file);
        outlines.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        // The font keeps its own reference to the face, and the face to the blob, so both may be
        // let go here. Its scale is left at the font's own units, which append() counts on.
        shaper.reset(hb_font_create(face.get()));
    }

    [[nodiscard]] bool has(char32_t character) const { return FT_Get_Char_Index(outlines.get(), character) != 0; }

    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

/// Places are multiples of the font size, from the start of the baseline.
struct Glyph {
    const Face* face;
    unsigned index;
    float x, y;
};

struct Line {
    std::vector<Glyph> glyphs;
    float advance = 0;
};

// The cast holds because loadShape() lets through only outline glyphs, and stroking one gives
// another.
FT_Outline& outlineOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

// Null for a glyph without an outline, such as a space. The points are loaded in font units, then
// scaled and placed in one step: at size 20 with 1000 units to the em, 500 units become 640 64ths,
// or 10 pixels.
Shape loadShape(const Glyph& glyph, float fontSize) {
    FT_Face face = glyph.face->outlines.get();
    FT_Glyph loaded = nullptr;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &loaded) != 0)
        return nullptr;
    Shape shape(loaded);
    const float unit = fontSize * kSubpixels;
    const FT_Fixed scale = std::lround(unit / face->units_per_EM * 0x10000);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Vector place{std::lround(glyph.x * unit), std::lround(glyph.y * unit)};
    FT_Glyph_Transform(shape.get(), &matrix, &place);
    return shape;
}

/// An empty ink that is large enough for the shapes with `border` pixels round them.
Ink inkFor(const std::vector<Shape>& shapes, int border) {
    // There must be at least one shape. Boxes from x -1 to 9 and y -2 to 7 with a border of 1 give
    // 12 by 11 pixels, with the origin at 2, 8.
    FT_BBox all;
    FT_Glyph_Get_CBox(shapes.front().get(), FT_GLYPH_BBOX_PIXELS, &all);
    for (const Shape& shape : shapes) {
        FT_BBox box;
        FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
        all = {std::min(all.xMin, box.xMin), std::min(all.yMin, box.yMin), std::max(all.xMax, box.xMax),
               std::max(all.yMax, box.yMax)};
    }
    return {.width = static_cast<int>(all.xMax - all.xMin) + 2 * border,
            .height = static_cast<int>(all.yMax - all.yMin) + 2 * border,
            .originX = border - static_cast<int>(all.xMin),
            .originY = border + static_cast<int>(all.yMax)};
}

/// Adds a shape to what is already inked: neighbouring letters and their outlines overlap.
void paint(FT_Library freetype, const Shape& shape, const Ink& ink, std::vector<std::uint8_t>& coverage) {
    // FreeType's rows count upwards from the baseline and the ink's downwards, so `origin` lies in
    // row 0, just above the baseline, and the callback subtracts rows.
    struct Canvas {
        std::uint8_t* origin;
        int width;
    } canvas{coverage.data() + (ink.originY - 1) * ink.width + ink.originX, ink.width};

    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    // Spans go straight into `coverage`, so this box is what keeps them inside it. For 12 by 11
    // pixels and an origin of 2, 8 it runs from -2 to 10 and from -3 to 8.
    params.clip_box = {-ink.originX, ink.originY - ink.height, ink.width - ink.originX, ink.originY};
    params.user = &canvas;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        const Canvas& target = *static_cast<Canvas*>(user);
        for (const FT_Span& span : std::span(spans, count)) {
            // Stops at 255: 200 and 100 would wrap to 44 in a byte.
            for (std::uint8_t& pixel : std::span(target.origin - y * target.width + span.x, span.len))
                pixel = static_cast<std::uint8_t>(std::min(255, pixel + span.coverage));
        }
    };
    FT_Outline_Render(freetype, &outlineOf(shape), &params);
}

} // namespace

struct Typesetter::Library {
    static FT_Library open() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }

    // The fallback serves only characters that it alone has; what neither font has gets the
    // rounded font's missing glyph.
    [[nodiscard]] const Face& faceFor(char32_t character) const {
        return rounded.has(character) || !fallback.has(character) ? rounded : fallback;
    }

    // Before shaping, the buffer's codepoints are characters. Control characters below the space,
    // such as a tab or a line break, become spaces.
    std::vector<std::uint32_t> decode(std::string_view text) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
        unsigned count = 0;
        const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
        std::vector<std::uint32_t> characters;
        for (const hb_glyph_info_t& info : std::span(decoded, count))
            characters.push_back(std::max<std::uint32_t>(info.codepoint, ' '));
        return characters;
    }

    void append(Line& line, const Face& face, std::span<const std::uint32_t> run) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_codepoints(buffer.get(), run.data(), static_cast<int>(run.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(face.shaper.get(), buffer.get(), &kNoLigatures, 1);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float unit = 1.F / face.outlines->units_per_EM;
        // After shaping, the codepoint field holds glyph indices. An offset moves one glyph only;
        // an advance moves those that follow.
        for (unsigned i = 0; i < count; ++i) {
            line.glyphs.push_back(
                {&face, infos[i].codepoint, line.advance + places[i].x_offset * unit, places[i].y_offset * unit});
            line.advance += places[i].x_advance * unit;
        }
    }

    // Runs of one font are shaped apart, so nothing kerns across a change of font.
    Line shape(std::string_view text) {
        const std::vector<std::uint32_t> characters = decode(text);
        Line line;
        for (auto start = characters.begin(); start != characters.end();) {
            const Face& face = faceFor(*start);
            const auto end = std::find_if(start, characters.end(), [&](char32_t c) { return &faceFor(c) != &face; });
            append(line, face, {start, end});
            start = end;
        }
        return line;
    }

    /// Adds a round-cornered band of that width on both sides of the shapes' edges to the ink's outlined layer.
    void stroke(const std::vector<Shape>& shapes, float width, Ink& ink) const {
        FT_Stroker made = nullptr;
        if (FT_Stroker_New(freetype.get(), &made) != 0)
            return;
        const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
        FT_Stroker_Set(made, std::lround(width * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        for (const Shape& shape : shapes) {
            FT_Glyph band = shape.get();
            // With `false` the shape survives and `band` becomes a new glyph, which the temporary
            // Shape gives back.
            if (FT_Glyph_Stroke(&band, made, false) == 0)
                paint(freetype.get(), Shape(band), ink, ink.outlined);
        }
    }

    // Declared first, as the faces are opened from it and must be closed before it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freetype{open()};
    Face rounded{freetype.get(), CAROM_ROUNDED_FONT};
    Face fallback{freetype.get(), CAROM_FALLBACK_FONT};
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typesetter::Typesetter() : library_(std::make_unique<Library>()) {}
Typesetter::~Typesetter() = default;

float Typesetter::advance(std::string_view text) {
    return library_->shape(text).advance;
}

Ink Typesetter::ink(std::string_view text, float fontSize, float outlineWidth) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(fontSize > 0 && fontSize + outlineWidth < kMaxImageSide))
        return {};
    std::vector<Shape> shapes;
    for (const Glyph& glyph : library_->shape(text).glyphs) {
        // What lies further along than a picture is wide cannot be shown anyway.
        if ((glyph.x + 2) * fontSize + 2 * outlineWidth > kMaxImageSide)
            break;
        if (Shape shape = loadShape(glyph, fontSize))
            shapes.push_back(std::move(shape));
    }
    if (shapes.empty())
        return {};

    Ink ink = inkFor(shapes, kMargin + static_cast<int>(std::ceil(std::max(outlineWidth, 0.F))));
    ink.letters.resize(static_cast<std::size_t>(ink.width) * ink.height);
    for (const Shape& shape : shapes)
        paint(library_->freetype.get(), shape, ink, ink.letters);
    if (outlineWidth > 0) {
        // Starts from the finished letters, so the band is added round a filled middle.
        ink.outlined = ink.letters;
        library_->stroke(shapes, outlineWidth, ink);
    }
    return ink;
}

} // namespace eng::backend
