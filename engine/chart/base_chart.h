#pragma once

#include <climits>
#include <memory>
#include <string_view>

#include "base/alignment.h"
#include "base/array_view.h"
#include "base/color.h"
#include "text/box/box_container.h"

namespace plotwerk {

class DrawArea;
class DrawObj;
class Formatter;
class JSONBuilder;
class KVMLTable;
class KVParser;
class LegendBox;
class Line;
class MultiChart;
class TextBox;

/// The formats of a chart's output to memory. Any other number gives PNG.
enum OutputFormat : int {
    kPngOutput = 0,
    kGifOutput = 1,
    kJpegOutput = 2,
    kWbmpOutput = 3,
    kBmpOutput = 4,
    kSvgOutput = 5,
    kCompressedSvgOutput = 6,
    kPdfOutput = 7,
    kDisplayListOutput = 8,
    kScreenOutput = 9,  ///< Whatever is quickest to show: see `DrawArea::outQTIMG2`.
};

/// For `formatCustomAttr`, from charts whose items belong to no data set.
inline constexpr int kNoDataSet = -1;

/// Patterns for `dashLineColor`.
inline constexpr int kDashLine = 0x0505;
inline constexpr int kDotLine = 0x0202;
inline constexpr int kDotDashLine = 0x05050205;
inline constexpr int kAltDashLine = 0x0A050505;

/// What every kind of chart can do. A chart is configured, then laid out and painted once; making it again paints only
/// the objects that were added since. Measures are pixels, font sizes points. The objects that a chart returns belong
/// to it, and texts and arrays are copied. A chart is used by one thread at a time.
class BaseChart : public BoxContainer {
public:
    BaseChart(const BaseChart&) = delete;
    BaseChart& operator=(const BaseChart&) = delete;
    virtual ~BaseChart() = default;
    void destroy() { delete this; }

    // ---- Size, background and frame ----

    /// Like `setBackground`, this clears whatever has been painted or drawn already.
    virtual void setSize(int width, int height) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The chart's place in the picture of the outermost multi-chart that holds it; 0 without one.
    virtual int getAbsOffsetX() const = 0;
    virtual int getAbsOffsetY() const = 0;

    /// Sets the palette's background entry and the border. `raisedEffect` is a border effect (draw/shading_effect.h).
    virtual void setBackground(int color, int edgeColor = kTransparent, int raisedEffect = 0) = 0;
    virtual void setBorder(int color) = 0;
    /// The radii clockwise from the top left corner; -1 for any of the last three repeats the first. `extColor` paints
    /// outside the corners and around the shadow.
    virtual void setRoundedFrame(int extColor = kWhite, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    /// -1 keeps the border colour as the outer edge, gives the frame that colour, and the inner edge `frameColor`.
    virtual void setThickFrame(int thickness, int frameColor = -1, int outerEdgeColor = -1,
                               int innerEdgeColor = -1) = 0;
    virtual int getFrameThickness() const = 0;
    /// Tiles the background with an image file. One that cannot be read is left out.
    virtual void setWallpaper(const char* fileName) = 0;
    /// Puts an image file at an alignment point of the chart; any other alignment tiles it.
    virtual void setBgImage(const char* fileName, int alignment = kCenter) = 0;

    static constexpr int kSameAsOffsetX = INT_MAX;
    /// The picture grows to hold the shadow. A transparent colour means none.
    virtual void setDropShadow(int color = 0xAAAAAA, int offsetX = 5, int offsetY = kSameAsOffsetX,
                               int blurRadius = 5) = 0;

    // ---- The drawing surface; see `DrawArea` for the settings ----

    /// The surface, with the chart's size and background put in.
    virtual DrawArea* getDrawArea() = 0;
    /// The surface as it is: for making texts and colours while the background may still change.
    virtual DrawArea* getRawDrawArea() const = 0;
    /// Makes the chart. What is drawn from then on goes away again with `removeDynamicLayer`.
    virtual DrawArea* initDynamicLayer() = 0;
    void removeDynamicLayer();

    /// Vector output is always available; this remains for callers that ask for it.
    void enableVectorOutput() {}
    void setTransparentColor(int color);
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias);
    void setSearchPath(const char* path);
    void setOutputOptions(const char* options);
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic);
    void setFontTable(int index, const char* font);

    // ---- Free objects ----

    /// Takes over an object, to be painted in its z-order, and returns it.
    virtual DrawObj* addDrawObj(DrawObj* object) = 0;

    /// A title in a band along the side that `alignment` names, or in the middle. No font means the bold one.
    TextBox* addTitle2(int alignment, const char* text, const char* font = "", double fontSize = 12,
                       int fontColor = kTextColor, int bgColor = kTransparent, int edgeColor = kTransparent);
    /// A title centred at the top.
    TextBox* addTitle(const char* text, const char* font = "", double fontSize = 12, int fontColor = kTextColor,
                      int bgColor = kTransparent, int edgeColor = kTransparent);
    /// A text with its `alignment` point at (x, y), turned anticlockwise by `angle` degrees.
    TextBox* addText(int x, int y, const char* text, const char* font = "", double fontSize = 8,
                     int fontColor = kTextColor, int alignment = kTopLeft, double angle = 0, bool vertical = false);
    /// `addText` with a box of the caller's making, which the chart takes over.
    TextBox* setText(TextBox* box, int x, int y, const char* text, const char* font, double fontSize, int fontColor,
                     int alignment, double angle, bool vertical);
    Line* addLine(int x1, int y1, int x2, int y2, int color = kLineColor, int lineWidth = 1);
    /// An empty table with its `alignment` point at (x, y).
    KVMLTable* addTable(int x, int y, int alignment, int columns, int rows);

    // ---- Legend ----

    /// Never null: the box is made on demand, and shows nothing until it is given a position.
    virtual LegendBox* getLegend() = 0;
    /// Places the legend, as one column or as flowing rows.
    LegendBox* addLegend(int x, int y, bool vertical = true, const char* font = "", double fontSize = 10);
    /// Places the legend. `columns` is as for `LegendBox::setCols`; a value without meaning, or above 1000, gives 1.
    LegendBox* addLegend2(int x, int y, int columns, const char* font = "", double fontSize = 10);
    /// Gathers the keys and lays the legend out, once, so that it can be measured. Null if there is no legend.
    virtual LegendBox* layoutLegend() = 0;

    // ---- Palette and colours; see `DrawArea` for the makers of dashes, patterns and gradients ----

    /// An entry is named by its index or by its palette colour.
    void setColor(int paletteEntry, int color);
    void setColors(IntArray colors) { setColors(0, colors); }
    void setColors(int paletteEntry, IntArray colors);
    /// These two take a list that ends with -1, within 65535 values.
    void setColors(const int* colors) { setColors(0, colors); }
    void setColors(int paletteEntry, const int* colors);
    /// What a palette colour stands for.
    int getColor(int color);
    /// The next data colour of the palette.
    virtual int autoColor() = 0;

    int halfColor(int color);
    int adjustBrightness(int color, double brightness);
    int dashLineColor(int color, int dashPattern = kDashLine);
    int patternColor(const int* pixels, int width, int height, int startX, int startY);
    int patternColor(IntArray pixels, int height, int startX = 0, int startY = 0);
    int patternColor2(const char* fileName, int startX = 0, int startY = 0);
    int gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor);
    int gradientColor2(IntArray table, double angle = 90, double scale = 1, int startX = 0, int startY = 0);
    int gradientColor2a(const int* table, double angle = 90, double scale = 1, int startX = 0, int startY = 0);
    int linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                            bool periodic = false);
    int linearGradientColor2(int startX, int startY, int endX, int endY, IntArray table, bool periodic = false);
    int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor, bool periodic = false);
    int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray table, bool periodic = false);

    // ---- Formatting; see `Formatter` for the settings ----

    virtual const Formatter* getFormatter() const = 0;
    virtual void setNumberFormat(char thousandSeparator = '~', char decimalPointChar = '.', char signChar = '-') = 0;
    virtual void setMonthNames(StringArray names) = 0;
    virtual void setWeekDayNames(StringArray names) = 0;
    virtual void setAMPM(const char* am, const char* pm) = 0;
    /// Writes a value by a format or by a template with {value}. Valid until this or `getChartMetrics` is called again.
    virtual const char* formatValue(double value, const char* format) = 0;

    /// Append a column for label templates; see `ExtraFields`.
    virtual void addExtraField(StringArray texts) = 0;
    virtual void addExtraField2(DoubleArray numbers) = 0;
    /// Resolves the parser's current field if `name` refers to one of those columns, and says whether it does.
    virtual bool formatCustomAttr(KVParser& parser, const Formatter& formatter, int dataSet, int dataItem,
                                  std::string_view name) const = 0;

    /// The part of a data array that the chart shows: all of it, unless the kind of chart trims its data.
    virtual DoubleArray filterData(DoubleArray data) const { return data; }
    virtual StringArray filterData(StringArray data) const { return data; }

    // ---- Layout and output ----

    /// Lays out legend and content, once. Painting does so too; call it earlier to ask for coordinates.
    virtual void layout() = 0;
    /// Paints the chart and returns its surface.
    virtual DrawArea* makeChart3() = 0;
    /// Paints the chart and writes the file, in the format of its ending. Without a name it only paints, and is true.
    bool makeChart(const char* fileName);
    /// Paints the chart and encodes it in an `OutputFormat`. Empty on failure; valid until the next output.
    MemBlock makeChart(int format);
    bool makeChart2(int format, const char** data, int* length);

    // ---- Descriptions of the finished picture, each valid until it is asked for again ----

    /// An HTML area element for each data item. The three texts are templates. May be null when there are no areas.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
    /// The size of the picture and the place of its data area, as a query string.
    virtual const char* getChartMetrics() = 0;
    /// The JSON model for the browser-side viewer. `options` has no effect.
    virtual const char* getVelkaroModel(const char* options) = 0;
    /// Writes this kind of chart's members into the open object of the model.
    virtual void onJSONize(JSONBuilder& /*json*/) {}

    // ---- For multi-charts ----

    /// Names the multi-chart that answers `getAbsOffsetX` and `getAbsOffsetY`, for as long as it lives.
    virtual void setContainer(MultiChart* container) = 0;
    /// A reference that expires when this chart is destroyed. Locking it does not keep the chart alive.
    std::weak_ptr<BaseChart> weakRef() const { return self_; }

protected:
    BaseChart() = default;

private:
    std::shared_ptr<BaseChart> self_{this, [](BaseChart*) {}};
};

}  // namespace plotwerk
