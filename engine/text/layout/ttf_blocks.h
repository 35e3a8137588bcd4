#pragma once

#include <memory>
#include <span>
#include <vector>

#include "text/layout/laid_out_text.h"
#include "text/markup/block_style.h"

namespace plotwerk {

/// A part of a block as it was written.
struct BlockPart {
    std::unique_ptr<TTFText> text;
    bool startsLine = false;  ///< It is the first part, or follows a line break.
};

/// A part, or the remaining text of one, in its place.
struct BlockEntry {
    TTFText* part = nullptr;
    int line = 0;
    int x = 0;  ///< The part's top-left corner inside the block's margins.
    int y = 0;
};

/// A block of mark-up text: runs of glyphs, images and further blocks, laid out in lines.
class TTFBlocks final : public LaidOutText {
public:
    /// A top-level block takes the font lock for its layout; a nested one is laid out under that lock.
    enum class Level { Top, Nested };

    TTFBlocks(DrawArea* surface, BlockStyle style, std::vector<BlockPart> parts, Level level);

    /// Measured along the lines, however the block is turned.
    int getLineWidth() const override { return outerSize_.width; }
    int getLineHeight() const override {
        return entries_.empty() ? getHeight() : entries_.front().part->getLineHeight();
    }
    bool layout(int startX, int maxWidth, int maxLines) override;

    using TTFText::draw;
    void draw(DrawArea* surface, int x, int y, int color, int alignment) const override;

private:
    void keepWrittenLines();
    /// True when text was cut off.
    bool wrapLines(int maxWidth, int maxLines);
    void arrangeLines();

    void drawUnrotated(DrawArea& surface, Point origin, int color, int alignment) const;
    void drawLargeTurned(DrawArea& surface, Point corner, Size sheetSize, Point origin, int color, int alignment) const;
    void drawLine(DrawArea& surface, std::span<const BlockEntry> line, Point origin, int color, int alignment) const;

    BlockStyle style_;
    Level level_;
    std::vector<BlockPart> parts_;
    std::vector<BlockEntry> entries_;
    Size outerSize_;  ///< With the margins, before rotation.
};

}  // namespace plotwerk
