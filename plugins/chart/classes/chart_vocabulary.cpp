// The shared methods and constants of KVBaseChartTQZ: what programs fill the arguments of all classes with.
#include <algorithm>
#include <utility>

#include "base/color.h"
#include "base/date_time.h"
#include "base/metal_code.h"
#include "plugins/chart/binder/binder.h"
#include "plugins/chart/classes/palettes.h"

namespace plotwerk::plugin {
namespace {

// Supplies the shared methods and constants with which programs build the integer codes and
// special numbers that other chart members accept. Most rows go straight to an engine function,
// with fixed or defaults filling in what the declaration leaves out, so that one function serves
// several host names. The small functions pack a kind and a parameter into one integer, or hand a
// table or a value through unchanged. None of them keeps state, so they can be called in any
// order. The numbers of this enumeration are the ones the filter tag constants publish to
// programs, and the two lists have to agree.
enum Filter {
    // Counting starts at 1 and the rest follow by position, so a new entry in the middle would
    // renumber all that come after it. New ones belong at the end.
    kStartOfHour = 1,
    kStartOfDay,
    kStartOfWeek,
    kStartOfMonth,
    kStartOfYear,
    // Not bound through fixed like its neighbours: regularSpacingFilter passes it, because the
    // margin has to be converted first.
    kRegularSpacing,
    // This and the next take no arguments from the program. Their rows give all three engine
    // parameters through defaults: the kind, 0 and 0.
    kAllPass,
    kNonePass,
    // The item number travels in the parameter that the other filters use for the label step, and
    // defaults(0) fills the margin.
    kSelectItem,
    // Comes out as 10, and the next as 11, although minutes and seconds are finer than the hour at
    // 1. The values do not sort by length of time.
    kStartOfMinute,
    kStartOfSecond,
};

// A shape code holds one of these and, above it, a parameter.
constexpr int kCross = 8;
// The kinds equal the symbol numbers among the constants, here kCross2Symbol = 9. With a parameter
// of 0 the code is the bare kind, so Cross2Shape(0) gives 9 as well.
constexpr int kCross2 = 9;
// 10 is left out because the constants use it for kCircleShapeNoShading.
constexpr int kPolygon = 11;
constexpr int kPolygon2 = 12;
constexpr int kStar = 13;
// Leaves the low twelve bits, 0 to 4095, to the kind. A kind has to stay below 4096, or its bits
// would mix with those of the parameter.
constexpr int kShapeParameterShift = 12;

/// Codes store a fraction in twelve bits.
constexpr double kFractionScale = 4095;

// Red, green and blue from the high byte to the low one, with nothing in the top byte. Shared by
// the brushed and the plain gold row, so both change together.
constexpr int kGold = 0xFFEE44;
constexpr int kSilver = 0xDDDDDD;

// Lets a row publish a value without an engine function. With defaults and no declared parameter
// it yields a constant such as kNoValue; with a parameter it yields the converted argument, so
// GetPath returns the text that the folder item was turned into. That text belongs to the
// converted argument, which outlives the making of the host string.
template <class T>
T itself(T value) { return value; }

// The table is a template argument by reference, so it must have static storage and each table
// gets a function of its own. What is returned refers to the table; the host array is made from it
// afterwards by Result, on each call.
template <const auto& kTable>
IntArray valuesOfTable() { return kTable; }

/// Channels are not masked: one above 255 spills into the next.
int rgb(int red, int green, int blue, int alpha) { return toColor(packColor(alpha, red, green, blue)); }

// Takes the alpha bits from rgb, so both functions place them alike. The OR can only set bits: an
// alpha already present in color is merged with the new one, not replaced by it.
int colorToInteger(int color, int alpha) { return color | rgb(0, 0, 0, alpha); }

// The order of texture and angle is that of the host declarations, not of CChart_metalColor, which
// takes the angle second. The gold and silver rows fix the first parameter, so this order must
// hold for all three rows.
int brushedMetalColor(int color, int texture, int angle) {
    // The texture is put into the finished metal code, not into the plain colour, so the engine
    // call has to come first.
    return MetalCode::withTexture(CChart_metalColor(color, angle), texture);
}

// The kind comes first so that fixed(1, ...) can fill it and the program gives only the width. One
// function thus serves both CrossShape and Cross2Shape.
int crossShape(int kind, double armWidth) {
    // The shift binds tighter than the OR, so the kind lands in the low bits. A width of 0.2
    // becomes 819, and 819 * 4096 + 8 gives 3354632 for kCross. The clamp keeps the fraction
    // within its twelve bits: 1.5 would otherwise scale to more than 6000, and a negative width
    // would set the sign bits.
    return roundToInt(std::clamp(armWidth, 0.0, 1.0) * kFractionScale) << kShapeParameterShift | kind;
}

// The number of points is stored as it is, not as a fraction: a star with 5 points is 5 * 4096 +
// 13 = 20493. Values outside 0 to 100 are pulled to the nearer end without an error, so 250 gives
// the same code as 100.
int pointedShape(int kind, int points) { return std::clamp(points, 0, 100) << kShapeParameterShift | kind; }

// Unlike the other filters, whose margin is a double fraction, this one takes the margin as an
// integer count of 4095ths.
int regularSpacingFilter(int labelStep, int initialMargin) {
    // The scale is a double, so this is no integer division: 819 becomes 0.2 and 4095 becomes 1.
    // With an integer scale every margin below 4095 would turn into 0.
    return CChart_encodeFilter(kRegularSpacing, labelStep, initialMargin / kFractionScale);
}

/// 0 is Sunday.
int weekDayOf(double chartTime) { return static_cast<int>(truncToInt64(chartTime / kSecondsPerDay + 1) % 7); }

// Gives two results: whether the font is usable, and through report a text that replaces the
// program's string. The parameter is a reference to the host's own variable, so assigning to it
// changes what the program sees.
bool testFont(const char* font, int fontIndex, double height, double width, double angle, REALstringStruct*& report) {
    // Starts as an empty text, so report gets a valid string even when the engine writes nothing.
    char text[4096] = "";
    // Held back rather than returned at once, because report is to be filled for a usable font as
    // well as for a failed test.
    const bool isUsable = CChart_testFont(font, fontIndex, height, width, angle, text);
    // The new string is made before the exchange, so if that throws, report still has its old
    // value. The exchange then stores the new string and passes the old one to replaced, which
    // holds it until the function ends.
    const Locked<REALstringStruct> replaced(std::exchange(report, newHostText(text)));
    return isUsable;
}

// Rows in the order in which the host lists the records.
constexpr Row kVocabulary[] = {
    shared<CChart_flatBorder, "flatBorder(thickness as integer) as integer">,
    shared<CChart_encodeFilter,
           "StartOfMinuteFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfMinute)>,
    shared<CChart_encodeFilter,
           "StartOfSecondFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfSecond)>,
    shared<valuesOfTable<kDefaultColors>, "defaultPalette as integer()">,
    shared<valuesOfTable<kWhiteOnBlackColors>, "whiteOnBlackPalette as integer()">,
    shared<valuesOfTable<kTransparentColors>, "transparentPalette as integer()">,
    shared<CChart_phongLighting,
           "phongLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5, specularIntensity as double = 0.75, shininess as integer = 8) as integer">,
    shared<CChart_ClearTypeColor, "ClearTypeColor(gamma as double = 0) as integer">,
    shared<CChart_ClearTypeMono, "ClearTypeMono(gamma as double = 0) as integer">,
    shared<CChart_bSearch, "bSearch(values() as double, value as double) as double">,
    shared<CChart_setFontSearchPath, "SetFontSearchPath(path as string)">,
    shared<CChart_setFontSearchPath, "SetFontSearchPath(path as folderitem)", nullIfNil("path")>,
    shared<CChart_cylinderEffect,
           "cylinderEffect(orientation as integer = 5, ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5, specularIntensity as double = 0.75, shininess as integer = 8) as integer">,
    shared<CChart_barLighting,
           "barLighting(startBrightness as double = 0.75, endBrightness as double = 1.5) as integer">,
    shared<itself<int>, "PolynomialRegression(n as integer) as integer">,
    shared<brushedMetalColor,
           "brushedGoldColor(texture as integer = 2, angle as integer = 90) as integer",
           fixed(1, kGold)>,
    shared<brushedMetalColor,
           "brushedSilverColor(texture as integer = 2, angle as integer = 90) as integer",
           fixed(1, kSilver)>,
    shared<brushedMetalColor,
           "brushedMetalColor(c as integer, texture as integer = 2, angle as integer = 90) as integer">,
    shared<valuesOfTable<kGoldGradient>, "goldGradient as integer()">,
    shared<valuesOfTable<kSilverGradient>, "silverGradient as integer()">,
    shared<valuesOfTable<kRedMetalGradient>, "redMetalGradient as integer()">,
    shared<valuesOfTable<kBlueMetalGradient>, "blueMetalGradient as integer()">,
    shared<valuesOfTable<kGreenMetalGradient>, "greenMetalGradient as integer()">,
    shared<testFont,
           "testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, angle as double, byref buffer as string) as boolean">,
    shared<colorToInteger, "ColorToInteger(c as color, alpha as integer = 0) as integer">,
    shared<rgb, "RGB(r as integer, g as integer, b as integer, a as integer = 0) as integer">,
    shared<CChart_encodeFilter,
           "StartOfHourFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfHour)>,
    shared<CChart_encodeFilter,
           "StartOfDayFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfDay)>,
    shared<CChart_encodeFilter,
           "StartOfWeekFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfWeek)>,
    shared<CChart_encodeFilter,
           "StartOfMonthFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfMonth)>,
    shared<CChart_encodeFilter,
           "StartOfYearFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer",
           fixed(1, kStartOfYear)>,
    shared<regularSpacingFilter,
           "RegularSpacingFilter(labelStep as integer = 1, initialMargin as integer = 0) as integer">,
    shared<CChart_encodeFilter, "SelectItemFilter(item as integer) as integer", fixed(1, kSelectItem), defaults(0)>,
    shared<CChart_encodeFilter, "NonePassFilter as integer", defaults(kNonePass, 0, 0)>,
    shared<CChart_encodeFilter, "AllPassFilter as integer", defaults(kAllPass, 0, 0)>,
    shared<itself<double>, "kNoValue as double", defaults(kNoValue)>,
    shared<itself<double>, "kLogTick as double", defaults(1.6e308)>,
    shared<itself<double>, "kDataBound as double", defaults(-1.7e-100)>,
    shared<itself<double>, "kTickInc as double", defaults(1e200)>,
    shared<itself<double>, "kLinearTick as double", defaults(1.5e308)>,
    shared<itself<double>, "kMinorTickOnly as double", defaults(-1.7e308)>,
    shared<itself<double>, "kMicroTickOnly as double", defaults(-1.6e308)>,
    shared<itself<double>, "kTouchBar as double", defaults(-1.7e-100)>,
    shared<CChart_chartTime,
           "chartTime(year as integer, month as integer, day as integer, hour as integer = 0, minute as integer = 0, second as integer = 0) as double">,
    shared<CChart_chartTime2, "chartTime(t as integer) as double">,
    shared<CChart_getChartYMD, "getChartYMD(t as double) as integer">,
    shared<weekDayOf, "getChartWeekDay(t as double) as integer">,
    shared<crossShape, "CrossShape(width as double = 0.5) as integer", fixed(1, kCross)>,
    shared<crossShape, "Cross2Shape(width as double = 0.5) as integer", fixed(1, kCross2)>,
    shared<pointedShape, "PolygonShape(slide as integer) as integer", fixed(1, kPolygon)>,
    shared<pointedShape, "Polygon2Shape(slide as integer) as integer", fixed(1, kPolygon2)>,
    shared<pointedShape, "StarShape(slide as integer) as integer", fixed(1, kStar)>,
    shared<itself<const char*>, "GetPath(path as folderitem) as string">,
    shared<CChart_getVersion, "getVersion as integer">,
    shared<CChart_getDescription, "getDescription as string">,
    shared<CChart_getCopyright, "getCopyright as string">,
    shared<CChart_metalColor, "metalColor(c as integer, angle as integer = 90) as integer">,
    shared<CChart_metalColor, "silverColor(angle as integer = 90) as integer", fixed(1, kSilver)>,
    shared<CChart_metalColor, "goldColor(angle as integer = 90) as integer", fixed(1, kGold)>,
    shared<CChart_glassEffect,
           "glassEffect(glareSize as integer = 3, glareDirection as integer = 8, raisedEffect as integer = 5) as integer">,
    shared<CChart_softLighting, "softLighting(direction as integer = 8, raisedEffect as integer = 4) as integer">,
    shared<CChart_arrowShape,
           "ArrowShape(angle as double = 0.0, widthRatio as double = 1, stemWidthRatio as double = 0.5, stemLengthRatio as double = 0.5) as integer">,
};

// clang-format off
constexpr const char* kConstants[] = {
    // Alignment
    "kTopLeft = 7", "kTopCenter = 8", "kTopRight = 9", "kLeft = 4", "kCenter = 5", "kRight = 6", "kBottomLeft = 1",
    "kBottomCenter = 2", "kBottomRight = 3", "kTop = 8", "kBottom = 2", "kTopLeft2 = 10", "kTopRight2 = 11",
    "kBottomLeft2 = 12", "kBottomRight2 = 13",
    // Output formats
    "kPNG = 0", "kGIF = 1", "kJPG = 2", "kWMP = 3", "kBMP = 4", "kSVG = 5", "kSVGZ = 6", "kPDF = 7", "kQTIMG = 9",
    // Special colours
    "kTransparent = &hff000000", "kPalette = &hffff0000", "kBackgroundColor = &hffff0000", "kLineColor = &hffff0001",
    "kTextColor = &hffff0002", "kDataColor = &hffff0008", "kSameAsMainColor = &hffff0007",
    // Dash patterns
    "kDashLine = &h0505", "kDotLine = &h0202", "kDotDashLine = &h05050205", "kAltDashLine = &h0A050505",
    // Label layouts
    "kSideLayout = 0", "kCircleLayout = 1",
    // Symbols
    "kNoSymbol = 0", "kSquareSymbol = 1", "kDiamondSymbol = 2", "kTriangleSymbol = 3", "kRightTriangleSymbol = 4",
    "kLeftTriangleSymbol = 5", "kInvertedTriangleSymbol = 6", "kCircleSymbol = 7", "kCrossSymbol = 8",
    "kCross2Symbol = 9", "kKorv_PolygonSymbol = 11", "kKorv_Polygon2Symbol = 12", "kKorv_StarSymbol = 13",
    "kKorv_CustomSymbol = 14", "kKorv_ArrowSymbol = 18",
    // Shapes
    "kNoShape = 0", "kSquareShape = 1", "kDiamondShape = 2", "kTriangleShape = 3", "kRightTriangleShape = 4",
    "kLeftTriangleShape = 5", "kInvertedTriangleShape = 6", "kCircleShape = 7", "kCircleShapeNoShading = 10",
    "kGlassSphereShape = 15", "kGlassSphere2Shape = 16", "kSolidSphereShape = 17",
    // Data combine methods
    "kOverlay = 0", "kStack = 1", "kDepth = 2", "kSide = 3", "kPercentage = 4",
    // Legend modes
    "kNormalLegend = 0", "kReverseLegend = 1", "kNoLegend = 2",
    // Scale units
    "kPixelScale = 0", "kXAxisScale = 1", "kYAxisScale = 2", "kEndPoints = 3", "kAngularAxisScale = 1",
    "kRadialAxisScale = 2",
    // High-low-open-close colouring
    "kHLOCDefault = 0", "kHLOCOpenClose = 1", "kHLOCUpDown = 2",
    // Meter pointer shapes
    "kDiamondPointer = 0", "kTriangularPointer = 1", "kArrowPointer = 2", "kArrowPointer2 = 3", "kLinePointer = 4",
    "kPencilPointer = 5", "kTriangularPointer2 = 6", "kLinePointer2 = 7",
    // Z orders
    "kChartBackZ = &h100", "kChartFrontZ = &hffff", "kPlotAreaZ = &h1000", "kGridLinesZ = &h2000",
    // Axis symmetry
    "kXAxisSymmetric = 1", "kXAxisSymmetricIfNeeded = 2", "kYAxisSymmetric = 4", "kYAxisSymmetricIfNeeded = 8",
    "kXYAxisSymmetric = 16", "kXYAxisSymmetricIfNeeded = 32",
    // Axis at origin
    "kXAxisAtOrigin = 1", "kYAxisAtOrigin = 2", "kXYAxisAtOrigin = 3",
    // Filter tags
    "kKorv_StartOfHourFilterTag = 1", "kKorv_StartOfDayFilterTag = 2", "kKorv_StartOfWeekFilterTag = 3",
    "kKorv_StartOfMonthFilterTag = 4", "kKorv_StartOfYearFilterTag = 5", "kKorv_RegularSpacingFilterTag = 6",
    "kKorv_AllPassFilterTag = 7", "kKorv_NonePassFilterTag = 8", "kKorv_SelectItemFilterTag = 9",
    "kKorv_StartOfMinuteFilterTag = 10", "kKorv_StartOfSecondFilterTag = 11",
    // Glare
    "kNormalGlare = 3", "kReducedGlare = 2", "kNoGlare = 1",
    // Directions
    "kDirectionHorizontal = 0", "kDirectionVertical = 1", "kDirectionHorizontalVertical = 2",
    // Aggregation
    "kAggregateSum = 0", "kAggregateAvg = 1", "kAggregateStdDev = 2", "kAggregateMin = 3", "kAggregateMed = 4",
    "kAggregateMax = 5", "kAggregatePercentile = 6", "kAggregateFirst = 7", "kAggregateLast = 8", "kAggregateCount = 9",
    // Anti-aliasing
    "kNoAntiAlias = 0", "kAntiAlias = 1", "kAutoAntiAlias = 2", "kClearType = 3", "kCompatAntiAlias = 6",
    // Palette modes
    "kTryPalette = 0", "kForcePalette = 1", "kNoPalette = 2",
    // Dithering
    "kQuantize = 0", "kOrderedDither = 1", "kErrorDiffusion = 2",
    // Resampling filters
    "kBoxFilter = 0", "kLinearFilter = 1", "kQuadraticFilter = 2", "kBSplineFilter = 3", "kHermiteFilter = 4",
    "kCatromFilter = 5", "kMitchellFilter = 6", "kSincFilter = 7", "kLanczosFilter = 8", "kGaussianFilter = 9",
    "kHanningFilter = 10", "kHammingFilter = 11", "kBlackmanFilter = 12", "kBesselFilter = 13",
    // Grid
    "kAutoGrid = -2",
    // Spline monotonicity
    "kMonotonicNone = 0", "kMonotonicX = 1", "kMonotonicY = 2", "kMonotonicXY = 3", "kMonotonicAuto = 4",
    // Regression types
    "kConstrainedLinearRegression = 0", "kLinearRegression = 1", "kExponentialRegression = -1",
    "kLogarithmicRegression = -2",
    // Surface and contour shading
    "kSmoothShading = 0", "kTriangularShading = 1", "kRectangularShading = 2", "kTriangularFrame = 3",
    "kRectangularFrame = 4",
    // Bar and sector shading
    "kDefaultShading = 0", "kFlatShading = 1", "kLocalGradientShading = 2", "kGlobalGradientShading = 3",
    "kConcaveShading = 4", "kRoundedEdgeNoGlareShading = 5", "kRoundedEdgeShading = 6", "kRadialShading = 7",
    "kRingShading = 8",
};
// clang-format on

const HostClass vocabulary("KVBaseChartTQZ", kVocabulary, kConstants);

}  // namespace
}  // namespace plotwerk::plugin
