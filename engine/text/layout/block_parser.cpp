#include "text/layout/block_parser.h"

#include <utility>

#include "text/layout/ttf_image.h"
#include "text/layout/ttf_text_impl.h"
#include "text/markup/markup_scanner.h"

namespace plotwerk {
namespace {

using End = MarkupSegment::End;

/// The parts of a block while it is being read.
struct PartList {
    std::vector<BlockPart> parts;
    bool lineIsEmpty = true;

    void add(std::unique_ptr<TTFText> part) { parts.push_back({std::move(part), std::exchange(lineIsEmpty, false)}); }
};

class BlockParser {
public:
    BlockParser(DrawArea* surface, std::wstring_view markup, bool vertical)
        : surface_(surface), markup_(markup), vertical_(vertical) {}

    /// Reads up to the tag that closes the block, or to the end of the text. Font changes end with the block.
    std::unique_ptr<TTFBlocks> parseBlock(BlockStyle style, FontStyle font, int depth);

private:
    bool closesBlock(End end);
    std::unique_ptr<TTFText> makeRun(std::wstring_view text, FontStyleStack& fonts, TextDirection direction,
                                     bool tightBox) const;

    DrawArea* surface_;
    std::wstring_view markup_;  ///< What is still to be read.
    bool vertical_;
    int unopenedBlocks_ = 0;  ///< Block tags that were nested too deeply; their closing tags must close nothing.
};

bool isOblique(double angle) { return nqv::pmod(angle, 90) > 0.1; }

std::unique_ptr<TTFBlocks> BlockParser::parseBlock(BlockStyle style, FontStyle font, int depth) {
    const bool endsTightly = depth == 0 && isOblique(style.angle);
    FontStyleStack fonts(std::move(font));
    PartList list;

    for (bool closed = false; !closed;) {
        const MarkupSegment segment = takeSegment(markup_);
        closed = closesBlock(segment.end);
        if (!segment.text.empty()) list.add(makeRun(segment.text, fonts, style.direction, closed && endsTightly));

        if (segment.end == End::Image) {
            list.add(std::make_unique<TTFImage>(surface_, BlockStyle::parse(segment.attributes)));
        } else if (segment.end == End::BlockStart && depth < kMaxBlockNesting) {
            list.add(parseBlock(BlockStyle::parse(segment.attributes), fonts.current(), depth + 1));
        } else if (segment.end == End::BlockStart) {
            ++unopenedBlocks_;
        } else if (segment.end == End::LineBreak || closed) {
            // A space gives an empty line its height.
            if (list.lineIsEmpty) list.add(makeRun(L" ", fonts, style.direction, false));
            list.lineIsEmpty = true;
        }
    }
    const auto level = depth == 0 ? TTFBlocks::Level::Top : TTFBlocks::Level::Nested;
    return std::make_unique<TTFBlocks>(surface_, std::move(style), std::move(list.parts), level);
}

bool BlockParser::closesBlock(End end) {
    if (end != End::BlockEnd) return end == End::TextEnd;
    if (unopenedBlocks_ == 0) return true;
    --unopenedBlocks_;
    return false;
}

std::unique_ptr<TTFText> BlockParser::makeRun(std::wstring_view text, FontStyleStack& fonts, TextDirection direction,
                                              bool tightBox) const {
    auto run = std::make_shared<GlyphRun>(GlyphRun::build(*surface_, text, fonts, direction));
    return std::make_unique<TTFTextImpl>(surface_, std::move(run), 0, TTFTextImpl::Options{vertical_, tightBox});
}

}  // namespace

std::unique_ptr<TTFBlocks> parseMarkup(DrawArea* surface, std::wstring_view markup, FontStyle font, double angle,
                                       bool vertical) {
    BlockStyle style;
    style.angle = angle;
    return BlockParser(surface, markup, vertical).parseBlock(std::move(style), std::move(font), 0);
}

}  // namespace plotwerk
