#pragma once

#include "base/ownership.h"
#include "draw/draw_pdf.h"
#include "vector/drawing_text.h"
#include "vector/pdf/fonts/pdf_fonts.h"
#include "vector/pdf/pdf_document.h"
#include "vector/vector_writer.h"

namespace plotwerk {

class DrawArea;

/// Implemented by topic in pdf_page.cpp, pdf_drawing.cpp and pdf_colors.cpp.
class DrawPDFImpl final : public DrawPDF, public VectorWriter {
public:
    DrawPDFImpl(MetaDraw& source, const DrawPDFImpl* parent);

    bool outPDF(nqv::ostream& out) override;

    void setSize(int width, int height, int bgColor) override;
    void resize(int width, int height) override;
    void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(int color) override;
    void setBgRoundedClip(const CornerRadii& radii, int color) override;
    /// Makes room for the shadow, but paints none.
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) override;
    void loadStream(std::span<const char> bytes, int imageType, int width, int height) override;

    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    void mergeBitMap(std::span<const int> pixels, int width, int x, int y) override;
    void defineSymbol(MetaDraw& symbol) override;
    void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) override;
    void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) override;
    /// Many tiles are one rectangle filled with a tiling pattern of the symbol.
    void mergeTiles(MetaDraw& symbol, const TileGrid& grid) override;

    void adjustBrightness(int id, int color, double factor) override;
    void dashLineColor(int id, int color, int dashPattern) override;
    void brushedTextureColor(int id, int color, int strength) override;
    void transformedColor(int id, int color, const AffineMap& map) override;
    void zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) override;
    void linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                             bool periodic) override;
    void radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                             bool periodic) override;
    void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                            std::span<const int> table) override;
    void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2, double y2,
                             bool periodic) override;
    void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) override;
    void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) override;
    void patternColor2(int id, const char* fileName, int originX, int originY) override;

private:
    /// What `path_` holds: the operators that construct a path, or a whole text object, which paints itself.
    enum class ShapeKind { Path, Text };

    /// What the writer of a document and the writers of its symbols have in common.
    struct Shared {
        PDFDocument document;
        PDFFontTable fonts;
    };

    struct Symbol {
        Owned<DrawPDFImpl> writer;  ///< Null for a drawing that is merged into itself.
        std::optional<int> form;    ///< Its XObject, once it has been placed.

        bool isVisible() const { return writer && writer->getWidth() > 0 && writer->getHeight() > 0; }
        int finishedForm();
    };

    void paintPolyLine(std::span<const PointF> points, PathEnds ends, int color, int width) override;
    void paintPath(std::span<const PathEdge> edges, PathEnds ends, int strokeColor, int fillColor,
                   LineJoin join) override;
    void paintOver(int fillColor) override;
    void overlaidColor(int id, int color, int overlay) override;
    void openGroup(int transparency) override;
    void closeGroup(std::span<const PathEdge> outline) override;
    void paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                   int fillColor) override;
    void paintTextRun(const VectorGlyphRun& run) override;

    PDFDocument& document() const { return shared_->document; }

    /// Adds operators to the end of the drawing, after the pending joined line.
    void appendContent(std::string_view operators);
    /// Paints the pending joined line and returns the emptied `path_`, for the next shape.
    PDFText& startShape();
    /// The operators that paint `path_`; valid until the next call.
    std::string_view paintShape(int strokeColor, int fillColor, ShapeKind kind = ShapeKind::Path);
    /// The operators that paint `path` as a line whose dash pattern starts `dashPhase` pixels in; valid until the next
    /// call.
    std::string_view paintLine(const PDFText& path, int color, double dashPhase);
    /// Strokes each run of a dashed line on its own, with the pattern as far on as the whole line has it there.
    void paintDashedRuns(std::span<const DashedRun> runs, int color, int width, LineJoin join);

    void closeClip();
    void discardContent();
    /// Makes an XObject of the drawing as it is now.
    int finishForm();
    /// Replaces the drawing so far with a picture of it under a PDF matrix.
    void transformContent(std::string_view matrix);
    /// Whether the drawing is a decoded image and nothing more.
    bool isJustAnImage() const;
    /// `surface` may be null, for a pattern that paints nothing.
    void patternFromSurface(int id, DrawArea* surface, Point origin);

    MetaDraw& source_;
    std::shared_ptr<Shared> shared_;
    DrawingText content_;
    DrawingText outsideGroup_;  ///< The drawing around the open group.
    int groupTransparency_ = 0;
    PDFText path_;                                 ///< Of the latest shape.
    PDFText painted_;                              ///< Of the latest `paintShape`.
    std::unordered_map<int, Symbol> symbols_;      ///< By the id of their recorder.
    std::optional<std::size_t> imageContentSize_;  ///< Of the content that `loadStream` made.
};

}  // namespace plotwerk
