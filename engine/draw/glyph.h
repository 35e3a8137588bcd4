#pragma once

// Laid-out text as the display list keeps it and as the back-ends paint it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"

namespace plotwerk {

class FontFace;
enum class BidiType : uint8_t;

/// How a glyph image stores its coverage. The values are those of the text anti-alias modes.
enum class GlyphMode {
    Gray = 1,            ///< One byte a pixel, blended without gamma.
    ClearTypeMono = 4,   ///< One byte a pixel, blended with gamma.
    ClearTypeColor = 5,  ///< Three bytes a pixel (red, green, blue), blended with gamma.
};

/// The rendered image of one character. It never changes and is shared by every text that shows the character.
struct FontGlyph {
    /// The face that rendered it: one font file at one size, never a fallback chain. Faces can be compared by address.
    const FontFace* face = nullptr;
    double advanceX = 0;
    double advanceY = 0;  ///< For vertical text; negative, as y grows upwards.
    int top = 0;          ///< Of the first row, upwards from the pen position.
    int left = 0;         ///< Of the first column, rightwards from the pen position.
    int rowBytes = 0;
    int rows = 0;
    std::vector<uint8_t> bitmap;  ///< `rows` × `rowBytes` coverage values, top row first: 0 is empty, 255 full.
    GlyphMode mode = GlyphMode::Gray;

    int bytesPerPixel() const { return mode == GlyphMode::ClearTypeColor ? 3 : 1; }
    int pixelWidth() const { return rowBytes / bytesPerPixel(); }
};

/// The vertical measures of a face in pixels.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;  ///< Positive downwards.
    int lineHeight = 0;

    /// From the baseline to the top of the next line.
    int gap() const { return lineHeight - ascent; }
};

/// A font at one size and style. Its const operations need no lock; the texts they give live as long as the face.
class FontFace {
public:
    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    virtual ~FontFace() = default;

    /// The image of `character` in a text anti-alias mode, or null when the face cannot draw it. Character 0 gives
    /// the box that stands for a missing character. Call it only under the font lock.
    virtual std::shared_ptr<const FontGlyph> getGlyph(int character, int mode) = 0;

    virtual const FontMetrics& metrics() const = 0;
    /// By the font's own design, or synthetic.
    virtual bool isItalic() const = 0;
    virtual bool isBold() const = 0;
    /// Made by slanting the glyphs.
    virtual bool isSyntheticItalic() const = 0;
    /// Made by widening the glyphs.
    virtual bool isSyntheticBold() const = 0;
    /// The size in pixels at 96 dots per inch.
    virtual int getPixelSize() const = 0;
    /// Never null. A font that stands in for another gives the family of the one that was asked for.
    virtual const char* getFamilyName() const = 0;
    /// Null for a font that has none or that stands in for another.
    virtual const char* getPostscriptName() const = 0;
    /// The path of the font file.
    virtual const char* getFontId() const = 0;
    /// The index of the face inside its font file.
    virtual int getFaceIndex() const = 0;
};

/// One character of a text, or a pseudo-glyph: empty space that has no image.
///
/// In a text drawn at (x, y) its pen position is the pixel (x + round(x0 + xOffset), y - round(y0 + yOffset)).
struct Glyph {
    /// The character of a pseudo-glyph.
    static constexpr int kNoCharacter = 0xFFFF;
    /// The colour of a glyph that takes the colour the text is drawn in.
    static constexpr int kTextColor = -1;

    int character = kNoCharacter;
    int shownCharacter = 0;          ///< The presentation form that is drawn instead of `character`, or 0.
    std::shared_ptr<FontFace> face;  ///< As the text named it, perhaps a fallback chain; keeps `image->face` alive.
    int mode = 0;                    ///< The anti-alias mode that images are fetched in.
    std::shared_ptr<const FontGlyph> image;  ///< Null when there is nothing to paint.
    int color = kTextColor;
    int bgColor = kTransparent;
    int underline = 0;  ///< Thickness in pixels.

    /// Start and end of the advance box, set by layout; y grows upwards from the top of the line.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int xOffset = 0;    ///< Moves the image right; 0 without an image.
    int yOffset = 0;    ///< Moves the image up; 0 without an image.
    int advance = 0;    ///< Of a pseudo-glyph: its least size.
    int advanceTo = 0;  ///< Of a pseudo-glyph: where it ends at the least, measured from the start of the line.

    /// The character whose image this is.
    int displayedCharacter() const { return shownCharacter != 0 ? shownCharacter : character; }

    /// Fetches the image of `code`, which becomes the shown character or, unless `shown`, the character. A character
    /// that the face lacks gets the missing-character box; `kNoCharacter` gets no image. Needs the font lock.
    void makeGlyph(int code, bool shown);
    /// Puts the advance box at (x, y) of a run that starts `lineStart` pixels into its line.
    void setPos(int lineStart, double x, double y);
    /// The bidirectional class of the character; neutral without an image.
    BidiType getBidiType() const;
};

/// The glyphs of one run of text, shared by the text object and the display lists that it was drawn into.
/// Made with one reference; the last `release`, from any thread, deletes it.
class GlyphContainer {
public:
    static GlyphContainer* create() { return new GlyphContainer; }

    void addRef() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    /// `release`, by the name that `Ref` calls.
    void destroy() { release(); }

    int getCount() const { return static_cast<int>(glyphs_.size()); }
    /// `index` must be below `getCount`.
    const Glyph* getGlyph(int index) const { return &glyphs_[static_cast<size_t>(index)]; }

    /// For text layout, which fills and positions the glyphs.
    std::vector<Glyph>& glyphs() { return glyphs_; }

private:
    GlyphContainer() = default;
    ~GlyphContainer() = default;

    std::atomic<int> references_{1};
    std::vector<Glyph> glyphs_;
};

}  // namespace plotwerk
