// The engine's functions that need no chart, and the codes that they pack.
#pragma once

#include <vector>

#include "base/alignment.h"
#include "base/array_view.h"

namespace plotwerk {

/// The built-in shapes. A shape code has one of them in bits 0 to 6, and its parameter in bits 12 to 23.
enum ShapeKind : int {
    kNoShape = 0,
    kSquareShape = 1,
    kDiamondShape = 2,
    kTriangleShape = 3,
    kRightTriangleShape = 4,
    kLeftTriangleShape = 5,
    kInvertedTriangleShape = 6,
    kCircleShape = 7,
    kCrossShape = 8,          ///< The parameter is the width of the arms, from 0 to 4095.
    kDiagonalCrossShape = 9,  ///< Likewise.
    kCircleShapeNoShading = 10,
    kPolygonShape = 11,         ///< With a corner at the top; the parameter is the number of sides.
    kFlatTopPolygonShape = 12,  ///< The same with a side at the top.
    kStarShape = 13,            ///< The parameter is the number of points.
    kCustomShape = 14,          ///< A data symbol's own polygon.
    kGlassSphereShape = 15,
    kGlassSphere2Shape = 16,
    kSolidSphereShape = 17,
    kArrowShape = 18,  ///< Has fields of its own: see `Chart::arrowShape`.
};

constexpr int shapeCode(ShapeKind kind, int parameter) { return kind | (parameter & 0xFFF) << 12; }
constexpr int shapeKindOf(int code) { return code & 0x7F; }
constexpr int shapeParameterOf(int code) { return code >> 12 & 0xFFF; }

/// Which labels a label filter lets pass.
enum FilterTag : int {
    kStartOfHourFilter = 1,
    kStartOfDayFilter = 2,
    kStartOfWeekFilter = 3,
    kStartOfMonthFilter = 4,
    kStartOfYearFilter = 5,
    kRegularSpacingFilter = 6,
    kAllPassFilter = 7,
    kNonePassFilter = 8,
    kSelectItemFilter = 9,
    kStartOfMinuteFilter = 10,
    kStartOfSecondFilter = 11,
};

/// The fields of a code made by `Chart::encodeFilter`. The margin counts in 1/`kFilterMarginScale`.
inline constexpr int kFilterMarginScale = 4095;
/// Shifting a signed value wraps, which the tags from 8 up rely on.
constexpr int packFilter(int tag, int margin, int step) { return tag << 28 | margin << 16 | (step & 0xFFFF); }
constexpr int filterTagOf(int code) { return code >> 28 & 0xF; }
constexpr int filterMarginOf(int code) { return code >> 16 & 0xFFF; }
constexpr int filterStepOf(int code) { return code & 0xFFFF; }

class Chart {
public:
    Chart() = delete;

    // ---- Identity ----

    static int getVersion();
    static const char* getDescription();
    static const char* getCopyright();

    // ---- Shading effects (draw/shading_effect.h) and colours ----

    /// `glareSize` runs from 0 (none) to 3. A positive `raisedEffect` is the depth of the rim in pixels, any other
    /// minus its percentage of the box.
    static int glassEffect(int glareSize = 3, int glareDirection = kTop, int raisedEffect = 5);
    /// A gradient that is lightest at the side named by `direction`.
    static int softLighting(int direction = kTop, int raisedEffect = 4);
    /// A solid border in the edge colour, inside the box or, with a negative thickness, around it.
    static int flatBorder(int thickness);
    static int barLighting(double startBrightness = 0.75, double endBrightness = 1.5);
    /// A shiny form of a colour, at 4 bits a channel. The angle is taken to the nearest 45 degrees.
    static int metalColor(int color, int angle = 90);

    // ---- Shapes and label filters ----

    /// The code of an arrow that points `angle` degrees clockwise from the top. The ratios run from 0 to 1: the head's
    /// width to the shape's, the stem's width to the head's, the stem's length to the shape's.
    static int arrowShape(double angle = 0, double widthRatio = 1, double stemWidthRatio = 0.5,
                          double stemLengthRatio = 0.5);
    /// The outline of a shape code, as x and y in turn: x from -500 to 500, and y upwards from 0 to 1000. Two points
    /// are the diameter of a circle. Empty for a code that has no outline.
    static std::vector<int> makePolygon(int code);
    /// `tag` is a `FilterTag`; `margin` runs from 0 to 1.
    static int encodeFilter(int tag, int step, double margin);

    // ---- Times, which are seconds since 0001-01-01 00:00:00 ----

    static double chartTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// What the clock of the local time zone shows at a Unix time; negative ones count as 0.
    static double chartTime2(int unixTime);
    /// The date as the decimal digits yyyymmdd.
    static int getChartYMD(double time);
    /// 0 is Sunday.
    static int getChartWeekDay(double time);

    /// The fractional index at which `value` lies among ascending values, kept within them; -1 if there are none.
    static double bSearch(DoubleArray values, double value);

    // ---- Fonts and the output cache; see `DrawArea` ----

    static bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                         char* report);
    static const char* listCache();
    static void getCache(const char* name, const char** data, int* length);
    static void deRefCache(const char* name, int seconds);
};

}  // namespace plotwerk
