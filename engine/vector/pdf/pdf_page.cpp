// The page, the operations on the drawing as a whole, and symbols.
#include <cmath>

#include "draw/draw_bmp.h"
#include "draw/meta_draw.h"
#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/pdf/draw_pdf_impl.h"
#include "vector/pdf/pdf_brushes.h"
#include "vector/pdf/pdf_paths.h"

namespace plotwerk {
namespace {

/// The output options are in pixels.
PDFPageLayout layoutFromOptions(const MetaDraw& source, Size drawing) {
    // Options are read in pixels and become points only at the end. At the default 96 dpi a pixel
    // is 0.75 points, so a drawing shown 400 pixels wide takes 300 points.
    constexpr double kPointsPerInch = 72;
    constexpr double kDefaultDpi = 96;
    const PointF shown{source.getPositiveOutputOption("width", drawing.width),
                       source.getPositiveOutputOption("height", drawing.height)};
    // Without page options the page is as large as the shown drawing, which makes the default
    // margins below zero. With a page width of 600 and a shown width of 400, the left margin is
    // 100 pixels, or 75 points at 96 dpi.
    const PointF page{source.getPositiveOutputOption("pagewidth", shown.x),
                      source.getPositiveOutputOption("pageheight", shown.y)};
    const PointF topLeft{source.getOutputOptionNumber("leftx", (page.x - shown.x) * 0.5),
                         source.getOutputOptionNumber("topy", (page.y - shown.y) * 0.5)};
    const double pointsPerPixel = kPointsPerInch / source.getPositiveOutputOption("dpi", kDefaultDpi);
    return {.pageSize = page * pointsPerPixel,
            .topLeft = topLeft * pointsPerPixel,
            .scale = PointF{shown.x / drawing.width, shown.y / drawing.height} * pointsPerPixel};
}

// Scales about the origin, the drawing's top left corner, so no offset is needed. Going from 200
// by 100 to 100 by 100 gives 0.5 0 0 1 0 0. Neither side of `from` may be zero.
PDFText scalingMatrix(Size from, int width, int height) {
    return PDFText().numbers(
        {static_cast<double>(width) / from.width, 0, 0, static_cast<double>(height) / from.height, 0, 0});
}

}  // namespace

DrawPDF* DrawPDF::create(MetaDraw* source, DrawPDF* parent) {
    return new DrawPDFImpl(*source, static_cast<DrawPDFImpl*>(parent));
}

// A symbol's writer takes over its parent's shared state, so that the form number it returns can
// be placed in the parent's content.
DrawPDFImpl::DrawPDFImpl(MetaDraw& source, const DrawPDFImpl* parent)
    : VectorWriter(parent, kPDFHeldCoordinates),
      source_(source),
      shared_(parent ? parent->shared_ : std::make_shared<Shared>()) {}

bool DrawPDFImpl::outPDF(nqv::ostream& out) {
    // The form comes first because finishing it still writes pending drawing. The fonts are added
    // after that and before the document is written.
    const int drawing = finishForm();
    shared_->fonts.addTo(document());
    document().write(out, drawing, layoutFromOptions(source_, size()));
    return true;
}

// The content

void DrawPDFImpl::appendContent(std::string_view operators) {
    // A pending line was drawn before these operators, so it has to be written before them to keep
    // the painting order.
    flushPolyLine();
    content_.append(operators);
}

void DrawPDFImpl::closeClip() {
    // The flag is cleared before the operator is appended. A line still pending is flushed ahead
    // of the Q and so stays inside the clip it was drawn under.
    if (std::exchange(content_.isClipOpen, false)) appendContent("Q ");
}

// The pending line is dropped, not flushed, or it would turn up in the new content. The recorded
// image size goes too, since later content could happen to have the same length.
void DrawPDFImpl::discardContent() {
    discardPolyLine();
    content_ = {};
    imageContentSize_.reset();
}

int DrawPDFImpl::finishForm() {
    endGroup();
    flushPolyLine();
    // Square caps, a width of one pixel, and the raster's corners.
    static const PDFText start = PDFText("2 J 1 w").number(kMiterLimit).token("M");
    constexpr std::string_view kCloseClip = "Q ";
    std::string operators;
    operators.reserve(start.str().size() + content_.size() + kCloseClip.size());
    operators += start;
    content_.forEachPiece([&operators](std::string_view piece) { operators += piece; });
    // The closing operator goes into the copy alone. The content keeps its open clip, so drawing
    // can continue after a form has been made.
    if (content_.isClipOpen) operators += kCloseClip;
    return document().addForm(size(), operators);
}

// Wraps all that was drawn, background and clip included, in a form and starts afresh with one
// operator sequence that places it. The form must be finished before the content is discarded, and
// at the old size.
void DrawPDFImpl::transformContent(std::string_view matrix) {
    const int form = finishForm();
    discardContent();
    appendContent(PDFText("q").raw(matrix).token("cm").resource("/X", form).token("Do Q"));
}

// The drawing as a whole

void DrawPDFImpl::setSize(int width, int height, int bgColor) {
    endGroup();
    closeClip();
    storeSize(width, height);
    if (isTransparent(bgColor)) return;
    writeRoundedRectPath(path_.clear(), {0, 0}, toPointF(Point{width, height}), {});
    // The background goes into the front part, so it lies beneath what is already there, such as
    // the form that `affineTransform` has just placed.
    content_.front.emplace_back(paintShape(kTransparent, bgColor));
}

void DrawPDFImpl::setBgColor(int color) {
    endGroup();
    discardContent();
    setSize(getWidth(), getHeight(), color);
}

void DrawPDFImpl::loadStream(std::span<const char> bytes, int imageType, int width, int height) {
    endGroup();
    discardContent();
    storeSize(width, height);

    const Owned<DrawBMP> raster(DrawBMP::create(&source_, nullptr));
    raster->loadStream(bytes, imageType, width, height);
    const IntArray pixels = raster->getPixels();
    // A new raster has one pixel, and keeps it when the image cannot be decoded.
    if (pixels.size() == 1 && !DrawBMP::decodedSize(bytes, imageType)) return;
    // The size of the decoded raster replaces the requested one. When decoding fails, the drawing
    // stays empty at the requested size.
    storeSize(raster->getWidth(), raster->getHeight());
    mergeBitMap(pixels, getWidth(), 0, 0);
    imageContentSize_ = content_.size();
}

// Anything appended after the image changes the length and makes this false. Without a loaded
// image the recorded size is unset and equals no length.
bool DrawPDFImpl::isJustAnImage() const {
    return imageContentSize_ == content_.size() && content_.front.empty() && !content_.isClipOpen;
}

void DrawPDFImpl::resize(int width, int height) {
    endGroup();
    // An empty drawing has nothing to scale and would make `scalingMatrix` divide by zero.
    if (getWidth() < 1 || getHeight() < 1) return;
    transformContent(scalingMatrix(size(), width, height));
    storeSize(width, height);
}

void DrawPDFImpl::affineTransform(const AffineMap& map, int bgColor, int /*filter*/, double /*blur*/) {
    endGroup();
    // The map is about pixel centres, and its y axis points the other way.
    const auto [a, b, c, d, e, f] = map;
    // With X = x + 0.5 and Y = -(y + 0.5), x' = ax + by + c becomes X' = aX - bY + c - (a + b - 1)
    // / 2, and Y' follows likewise. The identity gives offsets of 0; doubling both axes gives -0.5
    // and 0.5.
    transformContent(PDFText().numbers({a, -d, -b, e}).coords({c - (a + b - 1) / 2, (d + e - 1) / 2 - f}));
    setSize(getWidth(), getHeight(), bgColor);
}

void DrawPDFImpl::setClipRect(int left, int top, int right, int bottom) {
    endGroup();
    closeClip();
    if (coversDrawing(left, top, right, bottom)) return;
    PDFText clip("q");
    // The bounds include their last pixels, hence the added ones. Left 10, top 20, right 29 and
    // bottom 39 give a square of 20 whose lower edge is at y = -40.
    writeClipRect(clip, {static_cast<double>(left), bottom + 1.0}, right + 1.0 - left, bottom + 1.0 - top);
    appendContent(clip);
    content_.isClipOpen = true;
}

void DrawPDFImpl::setBgRoundedClip(const CornerRadii& radii, int /*color*/) {
    endGroup();
    closeClip();
    PDFText clip("q");
    writeRoundedRectPath(clip, {0, 0}, toPointF(Point{getWidth(), getHeight()}), radii);
    // The clip opens ahead of the existing content and its Q is appended behind, so it cuts what
    // has been drawn so far and leaves later drawing alone.
    content_.front.emplace_back(clip.token("W n").str());
    appendContent("Q ");
}

void DrawPDFImpl::setBgDropShadow(int /*shadowColor*/, int offsetX, int offsetY, int blurRadius, int /*bgColor*/) {
    endGroup();
    const Point shift = growForShadow(offsetX, offsetY, blurRadius);
    if (shift != Point{}) transformContent(PDFText("1 0 0 1").point(toPointF(shift)));
}

// Symbols

int DrawPDFImpl::Symbol::finishedForm() {
    if (!form) form = writer->finishForm();
    return *form;
}

void DrawPDFImpl::defineSymbol(MetaDraw& symbol) {
    // Defining an id again replaces its writer and forgets the form made from the old one.
    Symbol& entry = symbols_[symbol.getId()] = {Owned<DrawPDFImpl>(static_cast<DrawPDFImpl*>(symbol.replayPDF(this)))};
    // Its last line may use colours of this drawing, which can change before the symbol is placed.
    if (entry.writer) entry.writer->flushPolyLine();
}

void DrawPDFImpl::mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) {
    Symbol& entry = symbols_[symbol.getId()];
    if (!entry.isVisible() || width <= 0 || height <= 0 || transparency >= kInvisible) return;
    const PointF corner = {static_cast<double>(x), static_cast<double>(y)};
    if (liesFarOutOfSight(corner, corner + PointF{static_cast<double>(width), static_cast<double>(height)}, {corner}))
        return;
    // Asked for after the tests above, so a symbol that is never placed in sight adds no form.
    // Further placements reuse the same number.
    const int form = entry.finishedForm();

    PDFText placement("q");
    if (transparency > 0) {
        placement.resource("/G", document().alphaState(transparency, {.fill = true, .stroke = true})).token("gs");
    }
    // The later matrix acts on the symbol first: it is scaled about its corner, then moved. At x =
    // 100, a symbol of 50 scaled to 25 ends at 125; in the other order it would end at 75.
    placement.token("1 0 0 1").point(toPointF(Point{x, y})).token("cm");
    placement.raw(scalingMatrix(entry.writer->size(), width, height)).token("cm");
    appendContent(placement.resource("/X", form).token("Do Q"));
}

void DrawPDFImpl::mergeTiles(MetaDraw& symbol, const TileGrid& grid) {
    if (grid.isFew()) return Backend::mergeTiles(symbol, grid);
    Symbol& entry = symbols_[symbol.getId()];
    if (!entry.isVisible() || grid.transparency >= kInvisible) return;
    const Rect covered = grid.coveredWithin({0, 0, getWidth() - 1, getHeight() - 1});
    if (covered.isEmpty()) return;
    // Braces evaluate from left to right, so the form is finished, and pending drawing written,
    // before `isJustAnImage` compares the content's length.
    const PatternForm form{entry.finishedForm(), entry.writer->size(), entry.writer->isJustAnImage(),
                           grid.transparency};
    const int pattern = addFormPattern(document(), form, grid.tile, heldPatternOrigin(grid.origin, grid.tile, size()));

    PDFText area("q");
    area.resource("/Pattern cs/P", pattern).token("scn");
    // A bottom row of 99 has its lower edge at y = -100, from where the rectangle rises. The sum
    // is made in 64 bits so that it cannot overflow.
    area.integer(covered.left).integer(-(int64_t{covered.bottom} + 1)).integer(covered.width());
    area.integer(covered.height()).token("re f Q");
    appendContent(area);
}

void DrawPDFImpl::mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) {
    Symbol& entry = symbols_[symbol.getId()];
    if (!entry.isVisible()) return;
    // Turned about its corner, the symbol stays within its diagonal of it.
    const double diagonal = std::hypot(entry.writer->getWidth(), entry.writer->getHeight());
    if (liesFarOutOfSight({x - diagonal, y - diagonal}, {x + diagonal, y + diagonal}, {{x, y}})) return;
    const double cosine = std::cos(toRadians(angle));
    const double sine = std::sin(toRadians(angle));
    PDFText placement("q");
    // Turns the symbol about its corner and then moves that corner into place. With y pointing up,
    // a positive angle turns anticlockwise: at 90 degrees the symbol's top edge points upwards.
    placement.numbers({cosine, sine, -sine, cosine}).point({x, y}).token("cm");
    appendContent(placement.resource("/X", entry.finishedForm()).token("Do Q"));
}

}  // namespace plotwerk
