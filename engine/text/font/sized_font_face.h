#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "draw/glyph.h"
#include "text/font/font_file.h"

namespace plotwerk {

/// All that a face takes from the size it is asked for: sizes that agree on it build faces that draw alike.
struct FaceBuild {
    PixelSize pixels;
    int pixelSize = 0;     ///< The size the face reports.
    bool smooths = false;  ///< Whether the automatic mode smooths the glyphs.

    static FaceBuild of(const FontFile& file, FontSize size, SyntheticStyle style);
    auto operator<=>(const FaceBuild&) const = default;
};

/// One font file at one size and style, with the glyph images rendered from it so far. Times are in seconds.
class LibTTFSizedFontFace final : public FontFace {
public:
    LibTTFSizedFontFace(std::shared_ptr<FontFile> file, const FaceBuild& build, SyntheticStyle style);

    std::shared_ptr<const FontGlyph> getGlyph(int character, int mode) override;

    const FontMetrics& metrics() const override { return metrics_; }
    bool isItalic() const override { return file_->isItalic() || style_.italic; }
    bool isBold() const override { return file_->isBold() || style_.bold; }
    bool isSyntheticItalic() const override { return style_.italic; }
    bool isSyntheticBold() const override { return style_.bold; }
    int getPixelSize() const override { return build_.pixelSize; }
    const char* getFamilyName() const override { return file_->familyName(); }
    const char* getPostscriptName() const override { return file_->postscriptName(); }
    const char* getFontId() const override { return file_->path().c_str(); }
    int getFaceIndex() const override { return file_->faceIndex(); }

    void markUsed(int64_t now) { lastUse_ = clock_ = now; }
    /// Frees the images that no text holds and none has asked for in a minute.
    void sweep(int64_t now);
    /// Whether it has no image left and has not been asked for in a minute.
    bool isIdle(int64_t now) const;

private:
    struct CachedImage {
        std::shared_ptr<const FontGlyph> image;
        int64_t lastUse = 0;
    };

    GlyphRendering renderingFor(int mode) const;

    std::shared_ptr<FontFile> file_;
    FaceBuild build_;
    SyntheticStyle style_;
    FontMetrics metrics_;
    bool type1_;
    std::unordered_map<uint64_t, CachedImage> images_;  ///< By rendering and character.
    int64_t lastUse_ = 0;
    int64_t clock_ = 0;  ///< The last time the driver told; spares a clock reading for each glyph.
};

}  // namespace plotwerk
