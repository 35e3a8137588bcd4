/*
 * Opens font files through FreeType and turns characters into coverage bitmaps with their
 * placement and advance. Rendering finds the glyph index, sets the size, loads the glyph into the
 * face's slot, draws it there, copies the bitmap out and then applies the synthetic styles and
 * sub-pixel steps. The slot and the current size belong to the face and are overwritten by later
 * calls, so this order matters and calls on one face must not overlap.
 */
#include "text/font/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>

#include "base/numeric.h"
#include "base/strings.h"
#include "text/font/cubic_outline.h"
#include "text/font/glyph_bitmap.h"

namespace plotwerk {
namespace {

/// FreeType measures in 64ths of a pixel.
int floorToPixels(FT_Pos value) { return static_cast<int>(value >> 6); }

int bitsPerValue(const FT_Bitmap& bitmap) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO: return 1;
        case FT_PIXEL_MODE_GRAY2: return 2;
        case FT_PIXEL_MODE_GRAY4: return 4;
        default: return 8;
    }
}

/// The slot's bitmap with one byte for each coverage value.
GlyphBitmap copyBitmap(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    // In LCD mode FreeType's width already counts the three sub-pixels, so it is the number of
    // bytes in a row.
    const int bytesPerPixel = source.pixel_mode == FT_PIXEL_MODE_LCD ? 3 : 1;
    const GlyphBitmap place{slot.bitmap_top, slot.bitmap_left, 0, static_cast<int>(source.rows), bytesPerPixel, {}};
    GlyphBitmap bitmap = place.blankCopy(static_cast<int>(source.width));
    // A glyph without ink, such as a space, has no buffer but still needs its placement.
    if (!source.buffer) return bitmap;

    const int bits = bitsPerValue(source);
    const int full = (1 << bits) - 1;
    for (int y = 0; y < bitmap.rows; ++y) {
        // With a negative pitch the rows are taken from the bottom up: of 5 rows, the top one is
        // stored as row 4.
        const ptrdiff_t storedRow = source.pitch < 0 ? bitmap.rows - 1 - y : y;
        const unsigned char* from = source.buffer + storedRow * std::abs(source.pitch);
        uint8_t* to = bitmap.row(y);
        for (int x = 0, bit = 0; x < bitmap.rowBytes; ++x, bit += bits) {
            // Values are packed from the high bit down and scaled to 0 to 255. For one-bit pixels,
            // x = 10 reads byte 1 shifted by 5 and gives 0 or 255; a two-bit value of 2 becomes 2
            // * 85 = 170.
            to[x] = static_cast<uint8_t>((from[bit / 8] >> (8 - bits - bit % 8) & full) * (255 / full));
        }
    }
    return bitmap;
}

FT_Int32 loadFlags(GlyphRendering rendering) {
    // The target selects the hinting, while `renderMode` selects the pixels. Black-and-white text
    // is thus hinted with the LCD target.
    const FT_Int32 target = rendering == GlyphRendering::Gray ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_LCD;
    // FreeType takes its load flags as FT_Int32 but writes some of them as long constants.
    return target | static_cast<FT_Int32>(FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH);
}

FT_Render_Mode renderMode(GlyphRendering rendering) {
    if (rendering == GlyphRendering::BlackAndWhite) return FT_RENDER_MODE_MONO;
    return rendering == GlyphRendering::Gray ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_LCD;
}

// Takes neither style nor rendering: the box is made from a one-bit bitmap and is the same for all
// of them.
std::optional<GlyphBitmap> renderMissingCharacter(FT_GlyphSlot slot) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return std::nullopt;
    return hollowBox(copyBitmap(*slot));
}

std::optional<GlyphBitmap> renderCharacter(FT_GlyphSlot slot, SyntheticStyle style, GlyphRendering rendering) {
    // Without smoothing, shifting whole rows looks cleaner than slanting the outline.
    const bool slantOutline =
        style.italic && rendering != GlyphRendering::BlackAndWhite && slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (slantOutline) {
        // In 16.16 fixed point 0x4000 is a quarter, so a point 12 pixels above the baseline moves
        // 3 to the right. This must precede rendering, which uses the outline.
        constexpr FT_Matrix kQuarterSlant = {0x10000, 0x4000, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &kQuarterSlant);
    }
    if (renderPortably(slot, renderMode(rendering)) != 0) return std::nullopt;

    GlyphBitmap bitmap = copyBitmap(*slot);
    if (style.bold) bitmap = emboldened(bitmap);
    // Reached without smoothing, and for glyphs that the font stores as bitmaps and that have no
    // outline to slant.
    if (style.italic && !slantOutline) bitmap = slanted(bitmap);
    return bitmap;
}

FontGlyph finishGlyph(GlyphBitmap bitmap, GlyphRendering rendering) {
    FontGlyph glyph;
    // The bitmap decides, not the requested rendering: an embedded one-byte bitmap keeps the
    // default mode even when ClearType was asked for.
    if (bitmap.bytesPerPixel == 3) {
        bitmap = subPixelFiltered(bitmap);
        const bool inColor = rendering == GlyphRendering::ClearTypeColor;
        if (!inColor) bitmap = subPixelsAveraged(bitmap);
        glyph.mode = inColor ? GlyphMode::ClearTypeColor : GlyphMode::ClearTypeMono;
    }
    glyph.top = bitmap.top;
    glyph.left = bitmap.left;
    glyph.rowBytes = bitmap.rowBytes;
    glyph.rows = bitmap.rows;
    glyph.bitmap = std::move(bitmap.bytes);
    return glyph;
}

}  // namespace

FreeTypeLibrary startFreeType() {
    FT_Library library = nullptr;
    // The deleter closes the library when its last holder lets go; every open `FontFile` is one.
    return FT_Init_FreeType(&library) == 0 ? FreeTypeLibrary(library, FT_Done_FreeType) : nullptr;
}

// Converts at 96 pixels to 72 points and rounds to nearest: 8 points give (768 + 36) / 72 = 11
// pixels, and 10 points give 996 / 72 = 13.
int pointsToPixels(double points) { return points > 0 ? truncToInt(points * 96 + 36) / 72 : 0; }

FontFile::OpenResult FontFile::open(const FreeTypeLibrary& library, const std::string& path, int faceIndex) {
    // For a negative index FreeType only probes the file, and gives a face that cannot be used.
    if (faceIndex < 0) return {nullptr, FT_Err_Invalid_Argument};
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library.get(), path.c_str(), faceIndex, &face)) return {nullptr, error};
    // From here the `FontFile` owns the face and closes it.
    return {std::make_shared<FontFile>(library, face, path)};
}

// `type1_` drops the last letter of the path, so that `.pfa` and `.pfb` both match. It reads
// `path_` because the parameter has been moved from, so `path_` must stay declared before
// `type1_`.
FontFile::FontFile(FreeTypeLibrary library, FT_Face face, std::string path)
    : library_(std::move(library)),
      face_(face),
      path_(std::move(path)),
      type1_(endsWithIgnoringCase(std::string_view(path_).substr(0, path_.size() - 1), ".pf")) {
    selectCharacterMap();
    if (const char* family = standInFamily(path_)) {
        familyName_ = family;
    } else {
        if (face_->family_name) familyName_ = face_->family_name;
        postscriptName_ = FT_Get_Postscript_Name(face_);
    }
}

// Runs before `library_` is released, which matters because closing the library destroys its
// remaining faces.
FontFile::~FontFile() { FT_Done_Face(face_); }

int FontFile::faceIndex() const { return static_cast<int>(face_->face_index); }

bool FontFile::isBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

bool FontFile::isItalic() const { return (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0; }

FontMetrics FontFile::metricsAt(PixelSize size) {
    setSize(size);
    const FT_Size_Metrics& metrics = face_->size->metrics;
    // FreeType's descender is negative below the baseline. Flooring before the sign change rounds
    // the descent up: -200 / 64 floors to -4 and gives 4, while an ascender of 700 / 64 gives 10.
    return {floorToPixels(metrics.ascender), -floorToPixels(metrics.descender), floorToPixels(metrics.height)};
}

std::optional<FontGlyph> FontFile::render(int character, PixelSize size, SyntheticStyle style,
                                          GlyphRendering rendering) {
    // Character 0 asks for the missing-character box. Any other character that the font lacks
    // gives no glyph instead of that box.
    const FT_UInt index = character == 0 ? 0 : FT_Get_Char_Index(face_, static_cast<uint32_t>(character));
    if (index == 0 && character != 0) return std::nullopt;

    setSize(size);
    if (FT_Load_Glyph(face_, index, loadFlags(rendering)) != 0) return std::nullopt;
    std::optional<GlyphBitmap> bitmap =
        index == 0 ? renderMissingCharacter(face_->glyph) : renderCharacter(face_->glyph, style, rendering);
    if (!bitmap) return std::nullopt;

    FontGlyph glyph = finishGlyph(std::move(*bitmap), rendering);
    // The advance comes in 64ths of a pixel, so 416 is 6.5. It is the slot's own, which the
    // synthetic bold does not widen.
    glyph.advanceX = static_cast<double>(face_->glyph->advance.x) / 64;
    return glyph;
}

/// FreeType selects a Unicode map by itself; symbol and old Macintosh fonts have none.
void FontFile::selectCharacterMap() {
    // A face without any map stays without one, and `render` then finds no character but 0.
    if (face_->charmap || face_->num_charmaps < 1) return;
    if (FT_Select_Charmap(face_, FT_ENCODING_APPLE_ROMAN) != 0) FT_Set_Charmap(face_, face_->charmaps[0]);
}

void FontFile::setSize(PixelSize size) {
    if (size == pixelSize_) return;
    // Recorded before the attempt, so a size that fails is not tried again. The face's size must
    // not be changed elsewhere, or this record would no longer match it.
    pixelSize_ = size;
    const int width = size.width;
    const int height = size.height;

    const auto setPixelSizes = [this](int w, int h) {
        return FT_Set_Pixel_Sizes(face_, static_cast<FT_UInt>(w), static_cast<FT_UInt>(h)) == 0;
    };
    // Scalable fonts succeed here. A bitmap font fails unless it has a matching strike, and then
    // gets the one nearest in height.
    if (setPixelSizes(width, height) || face_->num_fixed_sizes < 1) return;

    const auto nearer = [height](const FT_Bitmap_Size& a, const FT_Bitmap_Size& b) {
        return std::abs(a.height - height) < std::abs(b.height - height);
    };
    const FT_Bitmap_Size* sizes = face_->available_sizes;
    // Of two equally near strikes the first listed wins: for height 14, a 12 listed before a 16.
    const FT_Bitmap_Size* nearest = std::min_element(sizes, sizes + face_->num_fixed_sizes, nearer);
    // A strike's nominal size, which FreeType matches, may differ from its cell; then only its number selects it.
    if (!setPixelSizes(nearest->width, nearest->height)) FT_Select_Size(face_, static_cast<FT_Int>(nearest - sizes));
}

}  // namespace plotwerk
