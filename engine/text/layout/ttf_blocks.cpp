#include "text/layout/ttf_blocks.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/alignment.h"
#include "base/ownership.h"
#include "text/font/font_driver.h"

namespace plotwerk {
namespace {

using Align = BlockStyle::Align;

constexpr int kUnlimited = std::numeric_limits<int>::max();
/// A larger width limit means none, even after callers have taken margins off `kUnlimited`.
constexpr int kMaxWrapWidth = 0x10000000;

template <class Entries, class Visitor>
void forEachLine(Entries& entries, Visitor visit) {
    for (auto first = entries.begin(); first != entries.end();) {
        const auto end = std::find_if(first, entries.end(), [&](const BlockEntry& e) { return e.line != first->line; });
        visit(std::span(first, end));
        first = end;
    }
}

int widthOf(std::span<const BlockEntry> line) {
    int64_t width = 0;
    for (const BlockEntry& entry : line) width += entry.part->getWidth();
    return toTextExtent(width);
}

/// How much of a width lies left of the axis that lines are aligned on.
int leftOfAxis(int width, Align align) {
    return align == Align::Center ? width / 2 : align == Align::Right ? width : 0;
}

/// How much of a part lies above the axis that the parts of a line are aligned on.
int aboveAxis(const TTFText& part, Align align) {
    switch (align) {
        case Align::Top: return 0;
        case Align::Bottom: return part.getHeight();
        case Align::Center: return part.getAscent() / 2;
        case Align::AbsoluteCenter: return part.getHeight() / 2;
        default: return part.getAscent();
    }
}

/// How much of the height that the lines leave free lies above them.
int spareAbove(int spare, Align align) {
    if (align == Align::Center || align == Align::AbsoluteCenter) return spare / 2;
    return align == Align::Bottom ? spare : 0;
}

/// The lines placed so far: x is measured from their common axis, y from the top of the first.
struct LineStack {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int nextTop = 0;
    int descent = 0;  ///< Of the last line.

    void add(std::span<BlockEntry> line, const BlockStyle& style) {
        placeAcross(line, style.horizontalAlign);
        placeDown(line, style);
    }

private:
    void placeAcross(std::span<BlockEntry> line, Align align) {
        int x = -leftOfAxis(widthOf(line), align);
        left = std::min(left, x);
        for (BlockEntry& entry : line) {
            entry.x = x;
            x = toTextExtent(x + entry.part->getWidth());
        }
        right = std::max(right, x);
    }

    void placeDown(std::span<BlockEntry> line, const BlockStyle& style) {
        int above = 0, below = 0, advance = 0;  // From the line's axis.
        for (BlockEntry& entry : line) {
            const TTFText& part = *entry.part;
            entry.y = -aboveAxis(part, style.verticalAlign);
            above = std::max(above, -entry.y);
            below = std::max(below, entry.y + part.getHeight());
            advance = std::max(advance, entry.y + roundToTextExtent(part.getLineDistance() * style.lineSpacing));
        }
        const int axis = nextTop + above;
        for (BlockEntry& entry : line) entry.y = toTextExtent(entry.y + axis);
        bottom = toTextExtent(axis + below);
        nextTop = toTextExtent(axis + advance);
        descent = style.verticalAlign == Align::Baseline ? toTextExtent(below) : 0;
    }
};

/// The magnitudes of an angle's sine and cosine.
struct Turn {
    double sine;
    double cosine;

    explicit Turn(double degrees)
        : sine(std::abs(std::sin(toRadians(degrees)))), cosine(std::abs(std::cos(toRadians(degrees)))) {}
};

int64_t pixelsOf(Size size) { return int64_t{size.width} * size.height; }

TextMetrics turnedBox(Size size, Turn turn) {
    // A sliver of a pixel, such as rounding leaves at right angles, does not count.
    const auto toPixels = [](double extent) { return toTextExtent(ceilToInt(extent - 0.1)); };
    const double width = std::abs(size.width), height = std::abs(size.height);
    return TextMetrics::ofBox(toPixels(turn.sine * height + turn.cosine * width),
                              toPixels(turn.cosine * height + turn.sine * width));
}

}  // namespace

TTFBlocks::TTFBlocks(DrawArea* surface, BlockStyle style, std::vector<BlockPart> parts, Level level)
    : LaidOutText(surface), style_(std::move(style)), level_(level), parts_(std::move(parts)) {
    style_.angle = std::isfinite(style_.angle) ? nqv::pmod(style_.angle, 360) : 0;
}

bool TTFBlocks::layout(int /*startX*/, int maxWidth, int maxLines) {
    std::optional<FontLock> lock;
    if (level_ == Level::Top) lock.emplace();

    entries_.clear();
    bool truncated = false;
    if (style_.maxWidth > 0 || (maxWidth > 0 && maxWidth <= kMaxWrapWidth)) {
        truncated = wrapLines(style_.maxWidth > 0 ? style_.maxWidth : maxWidth,
                              style_.maxLines > 0 ? style_.maxLines : maxLines);
    } else {
        keepWrittenLines();
    }
    arrangeLines();
    return truncated;
}

void TTFBlocks::keepWrittenLines() {
    int line = 0;
    int x = 0;
    for (const auto& [part, startsLine] : parts_) {
        if (startsLine) {
            ++line;
            x = 0;
        }
        part->layout(x, kUnlimited, kUnlimited);
        x = toTextExtent(x + part->getWidth());
        entries_.push_back({part.get(), line});
    }
}

bool TTFBlocks::wrapLines(int maxWidth, int maxLines) {
    int line = 0;
    int x = 0;
    const auto startLine = [&] {
        x = 0;
        return ++line <= maxLines;
    };
    const auto layOut = [&](TTFText& part) { return part.layout(x, maxWidth, maxLines - line + 1); };
    const auto place = [&](TTFText& part) {
        x = toTextExtent(x + part.getWidth());
        entries_.push_back({&part, line});
    };

    for (const auto& [part, startsLine] : parts_) {
        if (startsLine && !startLine()) return true;
        bool truncated = layOut(*part);
        if (x != 0 && x + part->getWidth() > maxWidth && !startLine()) return true;
        place(*part);

        // A run on the last line leaves text over only if it moved there empty, from behind a part wider than the
        // block. That line has no height, so the text takes its place.
        for (TTFText* rest = part.get(); !truncated && (rest = rest->getRemainingText());) {
            startLine();
            truncated = layOut(*rest);
            place(*rest);
        }
        if (truncated) return true;
    }
    return false;
}

void TTFBlocks::arrangeLines() {
    LineStack lines;
    forEachLine(entries_, [&](std::span<BlockEntry> line) { lines.add(line, style_); });

    const int width = style_.width > 0 ? style_.width : lines.right - lines.left;
    const int height = style_.height > 0 ? style_.height : lines.bottom;
    const int axis = style_.width > 0 ? leftOfAxis(width, style_.horizontalAlign) : -lines.left;
    const int top = spareAbove(height - lines.bottom, style_.verticalAlign);
    for (BlockEntry& entry : entries_) {
        entry.x = toTextExtent(entry.x + axis);
        entry.y = toTextExtent(entry.y + top);
    }

    const BlockStyle::Margins& margins = style_.margins;
    outerSize_ = {toTextExtent(margins.left + width + margins.right),
                  toTextExtent(margins.top + height + margins.bottom)};
    if (style_.angle == 0) {
        metrics_ = {outerSize_.width, outerSize_.height, toTextExtent(height - lines.descent), lines.descent,
                    lines.nextTop};
    } else {
        metrics_ = turnedBox(outerSize_, Turn(style_.angle));
    }
}

void TTFBlocks::draw(DrawArea* surface, int x, int y, int color, int alignment) const {
    const Point origin = originFor(x, y, alignment);
    if (style_.angle == 0) return drawUnrotated(*surface, origin, color, alignment);

    // Glyphs may reach beyond the ends of their line.
    constexpr int kOverhang = 5;
    const Size sheetSize{outerSize_.width + 2 * kOverhang, outerSize_.height};
    const Turn turn(style_.angle);
    const Point corner{origin.x - roundToInt(kOverhang * turn.cosine), origin.y - roundToInt(kOverhang * turn.sine)};
    if (pixelsOf(sheetSize) > pixelsOf({surface->getWidth(), surface->getHeight()})) {
        return drawLargeTurned(*surface, corner, sheetSize, {kOverhang, 0}, color, alignment);
    }
    const Owned<DrawArea> sheet(surface->createSubDrawArea(sheetSize.width, sheetSize.height));
    drawUnrotated(*sheet, {kOverhang, 0}, color, alignment);
    sheet->mergeIntoParent(corner.x, corner.y, style_.angle);
}

/// A sheet larger than the surface, such as one around a huge symbol, is drawn only in the part that can show once
/// turned: its pixels there are those of the whole sheet, which might not even fit in memory.
void TTFBlocks::drawLargeTurned(DrawArea& surface, Point corner, Size sheetSize, Point origin, int color,
                                int alignment) const {
    const Rect part = surface.partShownOfTurned(corner, sheetSize, style_.angle);
    if (part.isEmpty()) return;
    const Owned<DrawArea> sheet(surface.createSubDrawArea(part.width(), part.height()));
    drawUnrotated(*sheet, origin - Point{part.left, part.top}, color, alignment);
    sheet->mergePartIntoParent(corner, sheetSize, {part.left, part.top}, style_.angle);
}

void TTFBlocks::drawUnrotated(DrawArea& surface, Point origin, int color, int alignment) const {
    const int edgeColor = style_.edgeColor == kAutoColor ? style_.color : style_.edgeColor;
    if (!isTransparent(style_.color) || !isTransparent(edgeColor)) {
        surface.rect(origin.x, origin.y, origin.x + outerSize_.width - 1, origin.y + outerSize_.height - 1, edgeColor,
                     style_.color);
    }
    const Point inside = origin + Point{style_.margins.left, style_.margins.top};
    forEachLine(entries_, [&](std::span<const BlockEntry> line) { drawLine(surface, line, inside, color, alignment); });
}

/// The alignment that places the block also aligns its lines.
void TTFBlocks::drawLine(DrawArea& surface, std::span<const BlockEntry> line, Point origin, int color,
                         int alignment) const {
    const int lineWidth = widthOf(line);
    const int64_t left = origin.x + DrawArea::alignX(outerSize_.width + 1 - lineWidth, alignment);
    const bool mirrored = style_.direction == TextDirection::RightToLeft;
    for (const BlockEntry& entry : line) {
        const int x = mirrored ? lineWidth + 2 * line.front().x - entry.x - entry.part->getWidth() : entry.x;
        entry.part->draw(&surface, toTextExtent(left + x), toTextExtent(origin.y + entry.y), color, kTopLeft);
    }
}

}  // namespace plotwerk
