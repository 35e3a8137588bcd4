#pragma once

#include <memory>
#include <span>
#include <vector>

#include "text/layout/glyph_run.h"
#include "text/layout/laid_out_text.h"

namespace plotwerk {

/// The part of a glyph run that is laid out on one line. The rest of the run is its remaining text.
class TTFTextImpl final : public LaidOutText {
public:
    struct Options {
        bool vertical = false;  ///< Sets the glyphs one below the other; such a run never wraps.
        bool tightBox = false;  ///< Measures the ink and not the font's line, which keeps slanted labels close.
    };

    TTFTextImpl(DrawArea* surface, std::shared_ptr<GlyphRun> run, int first, Options options)
        : LaidOutText(surface), run_(std::move(run)), first_(first), end_(first), options_(options) {}
    ~TTFTextImpl() override;

    /// Needs the font lock.
    bool layout(int startX, int maxWidth, int maxLines) override;
    TTFText* getRemainingText() override;

    using TTFText::draw;
    void draw(DrawArea* surface, int x, int y, int color, int alignment) const override;

private:
    std::span<Glyph> lineGlyphs() const { return std::span(run_->glyphs()).subspan(first_, end_ - first_); }
    bool hasRemainingText() const;

    void discardLayout();
    void dropRemainingText();
    void reorderVisually();
    void restoreLogicalOrder();

    void drawBackgrounds(DrawArea& surface, Point origin) const;
    void drawUnderlines(DrawArea& surface, Point origin, int textColor) const;

    std::shared_ptr<GlyphRun> run_;
    int first_;
    int end_;
    Options options_;
    std::vector<Reversal> reversals_;  ///< Those that brought the line into visual order.
    std::unique_ptr<TTFTextImpl> remaining_;
};

}  // namespace plotwerk
