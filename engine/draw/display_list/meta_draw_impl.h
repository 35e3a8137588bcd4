/*
 * Records drawing operations as a list of 32-bit words that can later be replayed onto a backend
 * or written out as a document. An operation first resolves its colours through colors_, which may
 * append definitions to the list, and then appends its own record through draw. Joined lines wait
 * in lines_ until the next drawing record, and the edges of a shape gather in outline_ until it is
 * painted. Images, glyphs, pixels and merged drawings go to resources_, and records refer to them
 * by number. Definitions, line runs and drawings share one list, so the order of calls is the
 * order of replay.
 */
#pragma once

#include <optional>

#include "draw/display_list/color_recorder.h"
#include "draw/display_list/line_run.h"
#include "draw/display_list/output_options.h"
#include "draw/display_list/record_reader.h"
#include "draw/display_list/resource_table.h"
#include "draw/meta_draw.h"

namespace plotwerk {

/// Implemented by topic in meta_draw.cpp, meta_draw_drawing.cpp and meta_draw_colors.cpp.
class MetaDrawImpl final : public MetaDraw {
public:
    // Keeps a reference to the owner and passes it on to colors_, so the surface must outlive the
    // recorder.
    explicit MetaDrawImpl(DrawArea& owner) : owner_(owner) {}

    int getId() const override;
    bool isEmpty() const override;
    std::vector<DrawArea*> heldSurfaces() const override { return resources_.surfaces(); }
    // Clears the table only. Records in list_ that carry numbers from it stay where they are.
    void releaseResources() override { resources_.clear(); }
    void setSubDrawMode(MetaDraw* parent) override;

    FILE* openFile(const char* fileName, const char* mode) override;
    DrawArea* loadDrawArea(const char* fileName) override;
    DrawBMP* getBMP() override;
    Size ownerSize() const override;

    int replay(Backend& target, int start) override;
    int replayBMP(DrawBMP* target, int start) override;
    DrawSVG* replaySVG(DrawSVG* parent) override;
    DrawPDF* replayPDF(DrawPDF* parent) override;
    bool outSVG(nqv::ostream& out) override;
    bool outPDF(nqv::ostream& out) override;
    void outAGF(nqv::ostream& out) override;

    void setOutputOptions(const char* options) override;
    void setOptionSource(MetaDraw* source) override;
    const char* getOutputOption(const char* key) const override;
    double getOutputOptionNumber(const char* key, double defaultValue) const override;
    double getPositiveOutputOption(const char* key, double defaultValue) const override;

    int initDynamicLayer(DrawBMP* raster) override;
    int removeDynamicLayer(bool keepSaved, DrawBMP* raster) override;

    void setSize(int width, int height, int bgColor) override;
    void resize(int width, int height) override;
    void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(int color) override;
    void setBgRoundedClip(const CornerRadii& radii, int color) override;
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) override;
    void loadStream(std::span<const char> bytes, int imageType, int width, int height) override;

    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    void multiLine(double x1, double y1, double x2, double y2, int width) override;
    void polyLine(double x1, double y1, double x2, double y2, int color, int width) override;
    void flushLines() override;

    void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) override;
    void exactPolygon(std::span<const double> x, std::span<const double> y, int color) override;
    void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& edges,
                     int fillColor) override;
    void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                               int color) override;
    void commitSuperPixels() override;
    void beginGroup(int transparency) override;
    void endGroup() override;
    MetaShape& outline() override;
    void shape(bool swapXY, LineObj* a, LineObj* b, const BandColors& colors, int offsetX, int offsetY, int columns,
               int limit) override;

    void text(GlyphContainer* glyphs, int first, int end, int x, int y, int color) override;
    void mergeBitMap(std::span<const int> pixels, int width, int x, int y) override;
    void mergeWithScaling(MetaDraw* source, int x, int y, int width, int height, int transparency) override;
    void mergeWithRotation(MetaDraw* source, double x, double y, double angle) override;
    void mergeTiles(MetaDraw* source, const TileGrid& grid) override;

    // Uses the same resolver as the drawing operations. It may append a definition, yet it neither
    // ends a pending joined line nor sets hasDrawn_, because it does not pass through draw.
    int resolveColor(int color) override { return colors_.resolve(color); }
    void gradientColor2(int id, std::span<const int> table, double angle, double scale, double startX, double startY,
                        bool periodic) override;
    void linearGradientColor(int id, double x1, double y1, double x2, double y2, int color1, int color2,
                             bool periodic) override;
    void linearGradientColor2(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                              bool periodic) override;
    void radialGradientColor(int id, int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) override;
    void radialGradientColor2(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                              bool periodic) override;
    void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                            std::span<const int> table) override;
    void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) override;
    void patternColor2(int id, const char* fileName, int originX, int originY) override;
    void transformedColor(int id, int color, const AffineMap& map) override;
    void brushedTextureColor(int id, int color, int strength) override;
    void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0, double y0,
                       bool periodic) override;
    void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2, double y2,
                             bool periodic) override;
    void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) override;

    void adjustBrightness(int id, int color, double factor) override;
    void dashLineColor(int id, int color, int dashPattern) override;
    void relativeLinearGradientColor(int id, std::span<const int> table, double angle, double scale,
                                     double offset) override;
    void relativeLinearLightingColor(int id, std::span<const int> table, int color, double angle, double scale,
                                     double offset) override;
    void zoneColor(int id, SplitLine* splitLine, int colorA, int colorB) override;
    void transformableZColor(int id, TransformableGradient* source) override;
    void rescaleColor(int id, double dzdx, double dzdy, double z0, double brightness) override;

private:
    /// Keeps edges as they appear in a Shape record.
    class MetaShapeImpl final : public MetaShape {
    public:
        explicit MetaShapeImpl(MetaDrawImpl& recorder) : recorder_(recorder) {}

        // Truncating keeps the allocated words, so the next outline reuses the memory of the
        // previous one.
        void clear() override { edges_.truncate(0); }
        void addLine(double x0, double y0, double x1, double y1, int color, bool exact) override;
        void addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1,
                    int color) override;
        void addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                     double dy1, int color, bool flip) override;
        void paint(int fillColor, bool inset, bool noOutline) override;

    private:
        // Gives the outline access to the recorder's colours and list. It stays valid because a
        // recorder can be neither copied nor moved: RecordBuffer deletes its move constructor,
        // which rules out copying too.
        MetaDrawImpl& recorder_;
        // Items without record headers: each is an EdgeKind followed by its arguments. A line
        // takes 11 words: kind 1, coordinates 8, colour 1, flag 1.
        RecordBuffer edges_;
    };

    /// How far the list and the resources had come when the dynamic layer began.
    struct LayerMark {
        int position;
        int resourceCount;
    };

    /// Appends a drawing record. Definitions bypass this, so they do not break a pending joined line.
    template <class... Fields>
    void draw(OpCode op, const Fields&... fields) {
        // A pending joined line was drawn before this operation, so it has to enter the list
        // first; otherwise replay would paint it on top of the new record. The arguments are
        // already evaluated here, so definitions made for this operation precede even that line.
        lines_.flush();
        // Definitions leave this flag alone, since they do not come through here.
        hasDrawn_ = true;
        // The types of the fields select their encoding, so an argument of another type changes
        // the record's layout. A Line record has 12 words: header 2, four doubles 8, colour 1,
        // width 1.
        list_.record(op, fields...);
    }

    /// Defines `source` as a symbol unless it is one already; returns its id.
    int symbolFor(MetaDraw& source);
    template <class Writer>
    Writer* replayOntoNew(Writer* parent);
    /// Gives a sub-drawing that is written on its own those colours defined by the recorders above it that it uses.
    void defineColorsFromAbove(Backend& target);
    /// The colours that this drawing and the sub-drawings merged in it use without defining them first. `visited`
    /// holds the ids of the drawings already looked into.
    std::set<int> colorsLookedUpAbove(std::set<int>& visited);

    // Members are initialised in the order of declaration, whatever their initialisers say. id_,
    // owner_ and list_ must stay above colors_, and list_ above lines_, or these would be built
    // from members that do not exist yet.
    const int id_ = nextId();
    DrawArea& owner_;
    // Written from three sides: by draw, by colors_ for definitions and by lines_ for joined
    // lines. The latter two refer to this very buffer, as it cannot be copied.
    RecordBuffer list_;
    // Holds what is too bulky for the list or has to be shared, such as image bytes, glyphs and
    // merged drawings. symbolFor also asks it whether a source has been defined already.
    ResourceTable resources_;
    ColorRecorder colors_{owner_, list_, id_};
    // The joined line that multiLine started and polyLine extends. Code that appends a drawing to
    // list_ without draw must flush it first to keep the order.
    LineRun lines_{list_};
    // *this is still under construction here, which works because the constructor of MetaShapeImpl
    // merely stores the reference.
    MetaShapeImpl outline_{*this};
    bool hasDrawn_ = false;
    std::optional<LayerMark> layer_;

    ReaderScratch scratch_;
    bool isBusy_ = false;  ///< A replay or dump is running. Stops drawings that are merged into themselves.
    int replayEnd_ = 0;    ///< Where the latest replay stopped.

    // In the form that parseOutputOptions returns, "a=1; B" gives the key a with the value 1 and
    // the key b with an empty value, so a flag counts by being present.
    OutputOptions options_;
    MetaDraw* optionSource_ = nullptr;
};

}  // namespace plotwerk
