/*
 * Lets tests see what a recorder holds in two ways, as back-end calls and as dump text. CallLog
 * stands in for a real back-end and turns a call into one line, its name followed by its
 * arguments. RecorderTest owns a surface and a recorder, plays the recorder into a fresh CallLog
 * or asks it for its text, and remembers how far it got. A test therefore sees only what was added
 * since it last looked, separately for replays and dumps.
 */
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "base/color.h"
#include "base/ownership.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/glyph.h"
#include "draw/meta_draw.h"

namespace plotwerk::test {

using Lines = std::vector<std::string>;

/// A back-end of 200 × 100 pixels that writes down every call as its name and its arguments.
class CallLog final : public Backend, public OutlineBuilder {
public:
    // One line per call, in order of arrival; outline calls are mixed in with the rest, because
    // the same object receives both.
    Lines calls;

    // The size is fixed: setSize and resize are logged but do not change it. Tests of relative
    // colours rely on it, as 200 and 100 enter their expected coordinates.
    int getWidth() const override { return 200; }
    int getHeight() const override { return 100; }
    // Path calls go to this same log, so a test can check their order against the other calls.
    OutlineBuilder& outline() override { return *this; }

    // __func__ names the function it stands in, so it has to be passed from each override; inside
    // log it would read "log".
    void setSize(int width, int height, int bgColor) override { log(__func__, width, height, bgColor); }
    void resize(int width, int height) override { log(__func__, width, height); }
    void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) override {
        log(__func__, map, bgColor, filter, blur);
    }
    void setClipRect(int left, int top, int right, int bottom) override { log(__func__, left, top, right, bottom); }
    void setBgColor(int color) override { log(__func__, color); }
    void setBgRoundedClip(const CornerRadii& radii, int color) override { log(__func__, radii, color); }
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) override {
        log(__func__, shadowColor, offsetX, offsetY, blurRadius, bgColor);
    }
    // The bytes are printed as characters separated by spaces, so "ab" is logged as [ a b ].
    void loadStream(std::span<const char> bytes, int imageType, int width, int height) override {
        log(__func__, bytes, imageType, width, height);
    }
    void setSubDrawMode() override { log(__func__); }
    void line(double x1, double y1, double x2, double y2, int color, int width) override {
        log(__func__, x1, y1, x2, y2, color, width);
    }
    void beginPolyLine() override { log(__func__); }
    void startPolyLine(double x0, double y0, double x1, double y1, int width) override {
        log(__func__, x0, y0, x1, y1, width);
    }
    void continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) override {
        log(__func__, x0, y0, x1, y1, color, width);
    }
    // The lists keep their own brackets, so lists of different lengths, or an empty one, stay
    // recognisable in the line.
    void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) override {
        log(__func__, x, y, edgeColor, fillColor);
    }
    void exactPolygon(std::span<const double> x, std::span<const double> y, int color) override {
        log(__func__, x, y, color);
    }
    void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& edges,
                     int fillColor) override {
        log(__func__, x1, y1, x2, y2, radii, edges, fillColor);
    }
    void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                               int color) override {
        log(__func__, p0, p1, p2, color);
    }
    void commitSuperPixels() override { log(__func__); }
    void beginGroup(int transparency) override { log(__func__, transparency); }
    void endGroup() override { log(__func__); }
    void text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) override {
        log(__func__, glyphs, first, end, x, y, color);
    }
    void mergeBitMap(std::span<const int> pixels, int width, int x, int y) override {
        log(__func__, pixels, width, x, y);
    }
    void defineSymbol(MetaDraw& symbol) override { log(__func__, symbol); }
    void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) override {
        log(__func__, symbol, x, y, width, height, transparency);
    }
    void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) override {
        log(__func__, symbol, x, y, angle);
    }
    void adjustBrightness(int id, int color, double factor) override { log(__func__, id, color, factor); }
    void dashLineColor(int id, int color, int dashPattern) override { log(__func__, id, color, dashPattern); }
    void brushedTextureColor(int id, int color, int strength) override { log(__func__, id, color, strength); }
    void transformedColor(int id, int color, const AffineMap& map) override { log(__func__, id, color, map); }
    void zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) override {
        log(__func__, id, byY, coordinate, colorBeyond, colorUpTo);
    }
    void linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                             bool periodic) override {
        log(__func__, id, x1, y1, x2, y2, table, periodic);
    }
    void radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                             bool periodic) override {
        log(__func__, id, cx, cy, rx, ry, table, periodic);
    }
    void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                            std::span<const int> table) override {
        log(__func__, id, cx, cy, startAngle, endAngle, r1, r2, table);
    }
    void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0, double y0,
                       bool periodic) override {
        log(__func__, id, table, color, angle, scale, x0, y0, periodic);
    }
    void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2, double y2,
                             bool periodic) override {
        log(__func__, id, table, color, x1, y1, x2, y2, periodic);
    }
    void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) override {
        log(__func__, id, table, color, cx, cy, rx, ry);
    }
    void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) override {
        log(__func__, id, pixels, width, height, originX, originY);
    }
    void patternColor2(int id, const char* fileName, int originX, int originY) override {
        log(__func__, id, fileName, originX, originY);
    }
    void reportError(const char* message) override { log(__func__, message); }

    void clear() override { log(__func__); }
    // Flags are printed as 1 and 0 here, whereas the recorder's dump spells them true and false.
    void addLine(double x0, double y0, double x1, double y1, int color, bool exact) override {
        log(__func__, x0, y0, x1, y1, color, exact);
    }
    void addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1,
                int color) override {
        log(__func__, cx, cy, rx, ry, dx0, dy0, dx1, dy1, color);
    }
    void addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                 double dy1, int color, bool flip) override {
        log(__func__, cx, cy, rx, ry, a0, a1, dx0, dy0, dx1, dy1, color, flip);
    }
    void paint(int fillColor, bool inset, bool noOutline) override { log(__func__, fillColor, inset, noOutline); }

private:
    template <class... Arguments>
    void log(const char* name, const Arguments&... arguments) {
        // Empties the shared stream but keeps its number format, which is the default of six
        // significant digits: 259.8076 is logged as 259.808, and expected strings have to be
        // written that way.
        text_.str("");
        text_ << name;
        (put(arguments), ...);
        calls.push_back(text_.str());
    }

    template <class T>
    void put(const T& value) {
        // The space goes in front of a value, so a line never ends in one, and an empty list comes
        // out as "[ ]".
        text_ << ' ' << value;
    }
    template <class T>
    void put(std::span<const T> values) {
        put('[');
        for (const T& value : values) put(value);
        put(']');
    }
    template <class T>
    void putAll(std::initializer_list<T> values) {
        put(std::span<const T>(values));
    }
    // Structs are flattened in a fixed order that the expected strings depend on. These overloads
    // are not templates and so win over the general one.
    void put(const AffineMap& m) { putAll({m.a, m.b, m.c, m.d, m.e, m.f}); }
    // Clockwise from the top left corner.
    void put(const CornerRadii& r) { putAll({r.topLeft, r.topRight, r.bottomRight, r.bottomLeft}); }
    // Clockwise from the left side.
    void put(const SideColors& c) { putAll({c.left, c.top, c.right, c.bottom}); }
    void put(const ShadedVertex& v) { putAll({v.x, v.y, v.brightness}); }
    // Glyph runs and symbols are reduced to a fixed word, so a test can tell that one was passed
    // but not which one; contents are checked through the dump.
    void put(const GlyphContainer&) { put("glyphs"); }
    void put(const MetaDraw&) { put("symbol"); }

    // Kept as a member so that the put overloads can all append to the line being built.
    std::ostringstream text_;
};

/// A recorder beside the surface's own, so that it holds nothing but what a test puts in.
class RecorderTest : public testing::Test {
protected:
    /// The calls that the records since the previous replay make.
    Lines replay() {
        // The log is new for each call, so the returned lines hold no calls from earlier replays.
        CallLog log;
        // The recorder returns the position it reached, which is where the next call starts. Tests
        // that need the whole list again call the recorder directly with position 0.
        position_ = recorder->replay(log, position_);
        return log.calls;
    }

    /// The dump's lines since the previous dump.
    Lines dump() {
        nqv::ostrstream out;
        // The recorder writes its whole text again each time, so the part already seen is cut off
        // by length. This needs text that only grows; were it to become shorter than dumped_,
        // substr would throw.
        recorder->outAGF(out);
        std::istringstream text(std::string(out.view().substr(dumped_)));
        // Takes the length of the whole text, not of the part just read.
        dumped_ = out.view().size();
        Lines lines;
        // A newline at the very end adds no empty line, so the number of lines equals the number
        // of lines written.
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // Declared before the recorder, which is created from it, and therefore destroyed after it.
    Owned<DrawArea> surface{DrawArea::create()};
    Owned<MetaDraw> recorder{MetaDraw::create(surface.get())};

private:
    // Where the next replay begins, in the recorder's own count of positions.
    int position_ = 0;
    // Characters of the dump already returned. Independent of position_, so a test can replay and
    // dump the same records.
    size_t dumped_ = 0;
};

}  // namespace plotwerk::test
