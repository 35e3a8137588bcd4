// The order in which the host lists the members of a class, which programs and their tools show as it comes.
#include "plugins/plugin_test.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAreArray;

/// A declaration without its names and defaults, which still tells overloads apart: "setData(double(), string())".
std::string shapeOf(const host::Declaration& declaration) {
    // Indexed by the numeric value of type.kind, so the names must stand in the order of that
    // enumeration: boolean at 1, integer at 2, color at 3, double at 4 and string at 5. A new or
    // moved kind needs the same change here, otherwise shapes name the wrong type or the lookup
    // runs past the six entries. kObject is never looked up, because the loop takes the class name
    // for it.
    static constexpr const char* kTypeNames[] = {"", "boolean", "integer", "color", "double", "string"};
    std::string shape = declaration.name;
    // The first parameter follows an opening parenthesis and each later one a comma, so the
    // separator starts as one and turns into the other at the end of the first round. For an array
    // of doubles and an array of strings, the shape grows from "setData" to "setData(double()" and
    // then to "setData(double(), string()"; the closing parenthesis comes after the loop.
    const char* separator = "(";
    for (const host::Parameter& parameter : declaration.parameters) {
        const host::Type& type = parameter.type;
        shape += separator;
        // An object parameter appears under its class name exactly as the declaration spells it.
        // The comparison in the test is case-sensitive, which is why the tables hold
        // "patternColor(picture, integer, integer)" for KVBaseChartTQZ but
        // "setDataSymbol(Picture)" for KVPolarLayerTQZ. Changing the case of a class name in a
        // declaration therefore fails the test, even if the method keeps its place.
        shape += type.kind == host::Type::kObject ? type.className : kTypeNames[type.kind];
        // An array has the kind of its elements and differs from a single value only by isArray.
        // Without the brackets, "setShape(integer)" and "setShape(integer())" of KVMeterPointerTQZ
        // would get the same shape, and swapping them would go unnoticed.
        if (type.isArray) shape += "()";
        separator = ", ";
    }
    // Without parameters the loop writes no opening parenthesis, so the bare name is returned and
    // nothing needs closing: "getWidth", not "getWidth()". Table entries must follow this. In
    // KVBaseChartTQZ the bare "makeChart" stands next to "makeChart(integer)" and
    // "makeChart(folderitem)", and empty parentheses behind it would not match.
    return declaration.parameters.empty() ? shape : shape + ")";
}

// Turns a host list into shapes one by one, without sorting or removing duplicates, so position i
// of the result belongs to member i. It serves both the methods and the shared methods of a class.
// Only the shape survives: a changed return type, parameter name, default value or flag does not
// show here, while a changed parameter type or count, a new overload or a moved member does.
std::vector<std::string> shapesOf(const std::vector<host::Method>& members) {
    std::vector<std::string> shapes;
    for (const host::Method& member : members) shapes.push_back(shapeOf(member.declaration));
    return shapes;
}

// Pairs a class with the full list of shapes expected for it. The fields are filled by position in
// the table below and taken apart by position in the test, so their order cannot change on its
// own. The list covers what the class declares itself: KVPieChartTQZ has no "makeChartPicture"
// entry, although the every-member test calls that method on its objects, because the method is
// listed under KVBaseChartTQZ.
struct MethodOrder {
    const char* className;
    // Entries run from the first method that the host lists to the last. A new method goes where
    // the host shows it, not beside its relatives: in KVAngularMeterTQZ six other entries stand
    // between addRing with integers and addRing with colours. Nor is there one rule for which twin
    // comes first, since addPointer of that class has the integer form first and setCap2 the
    // colour form.
    std::vector<std::string> methods;
};

// The classes whose order is fixed. Where the host lists integer and colour twins apart, so does this table.
// clang-format off
const MethodOrder kMethodOrders[] = {
    {"KVBaseChartTQZ", {
        "setSize(integer, integer)", "getWidth", "getHeight", "getAbsOffsetX", "getAbsOffsetY", "layout",
        "enableVectorOutput", "setOutputOptions(string)", "makeChartPicture", "makeChart(integer)",
        "makeChart(folderitem)", "makeChart", "getDrawArea", "initDynamicLayer", "removeDynamicLayer",
        "getHTMLImageMap(string, string, string, integer, integer)", "getChartMetrics", "Destructor",
        "setBackground(integer, integer, integer)", "setBackground(color, color, integer)", "setBorder(integer)",
        "setBorder(color)", "setRoundedFrame(integer, integer, integer, integer, integer)",
        "setRoundedFrame(color, integer, integer, integer, integer)",
        "setThickFrame(integer, integer, integer, integer)", "setDropShadow(integer, integer, integer, integer)",
        "setDropShadow(color, integer, integer, integer)", "setWallpaper(folderitem)", "setBgImage(string, integer)",
        "setTransparentColor(integer)", "setTransparentColor(color)", "setAntiAlias(boolean, integer)",
        "setSearchPath(string)", "addTitle(string, string, double, integer, integer, integer)",
        "addTitle(integer, string, string, double, integer, integer, integer)",
        "addTitle(string, string, double, color, color, color)",
        "addTitle(integer, string, string, double, color, color, color)",
        "addLegend(integer, integer, boolean, string, double)", "addLegend(integer, integer, integer, string, double)",
        "getLegend", "layoutLegend",
        "addText(integer, integer, string, string, double, integer, integer, double, boolean)",
        "addText(integer, integer, string, string, double, color, integer, double, boolean)",
        "addLine(integer, integer, integer, integer, integer, integer)",
        "addLine(integer, integer, integer, integer, color, integer)",
        "addTable(integer, integer, integer, integer, integer)", "setColor(integer, integer)",
        "setColor(integer, color)", "setColors(integer, integer())", "setColors(integer, color())",
        "setColors(integer())", "setColors(color())", "setDefaultColors(integer)", "setWhiteOnBlackColors(integer)",
        "setTransparentColors(integer)", "getColor(integer)", "halfColor(integer)",
        "adjustBrightness(integer, double)", "adjustBrightness(color, double)", "dashLineColor(integer, integer)",
        "dashLineColor(color, integer)", "gradientColor(integer, integer, integer, integer, integer, integer)",
        "gradientColor(integer, integer, integer, integer, color, color)",
        "gradientColor(integer(), double, double, integer, integer)",
        "gradientColor(color(), double, double, integer, integer)",
        "linearGradientColor(integer, integer, integer, integer, integer, integer, boolean)",
        "linearGradientColor(integer, integer, integer, integer, color, color, boolean)",
        "linearGradientColor(integer, integer, integer, integer, integer(), boolean)",
        "linearGradientColor(integer, integer, integer, integer, color(), boolean)",
        "radialGradientColor(integer, integer, integer, integer, integer, integer, boolean)",
        "radialGradientColor(integer, integer, integer, integer, color, color, boolean)",
        "radialGradientColor(integer, integer, integer, integer, integer(), boolean)",
        "patternColor(integer(), integer, integer, integer)", "patternColor(color(), integer, integer, integer)",
        "patternColor(picture, integer, integer)", "patternColor(folderitem, integer, integer)",
        "setDefaultFonts(string, string, string, string)", "setFontTable(integer, string)",
        "setNumberFormat(string, string, string)", "setMonthNames(string())", "setWeekDayNames(string())",
        "setAMPM(string, string)", "formatValue(double, string)", "addExtraField(string())", "addExtraField(double())",
        "addExtraField(folderitem())"}},
    {"KVPieChartTQZ", {
        "setSectorStyle(integer, integer, integer)", "setSectorStyle(integer, color, integer)",
        "setLabelLayout(integer, integer, integer, integer)", "setExplodeGroup(integer, integer, integer)",
        "set3D(double(), double, boolean)", "set3D(integer, double, boolean)", "setData(double(), string())",
        "setData(double())", "Constructor(integer, integer, integer, integer, integer)",
        "Constructor(integer, integer, color, color, integer)", "setStartAngle(double, boolean)",
        "setLabelFormat(string)", "setLabelPos(integer, integer)", "setLabelPos(integer, color)",
        "setJoinLine(integer, integer)", "setJoinLine(color, integer)", "setLineColor(integer, integer)",
        "setLineColor(color, color)", "setDonutSize(integer, integer, integer, integer)",
        "setExplode(integer, integer)", "setPieSize(integer, integer, integer)", "sector(integer)",
        "setLabelStyle(string, double, integer)", "setLabelStyle(string, double, color)"}},
    {"KVSectorTQZ", {
        "setStyle(integer, integer, integer)", "setStyle(integer, color, integer)", "setLabelFormat(string)",
        "setLabelStyle(string, double, integer)", "setLabelStyle(string, double, color)", "setExplode(integer)",
        "setLabelPos(integer, integer)", "setLabelPos(integer, color)", "setLabelLayout(integer, integer)",
        "setJoinLine(integer, integer)", "setJoinLine(color, integer)", "setColor(integer, integer, integer)",
        "setColor(color, color, color)", "getImageCoor(integer, integer)", "getLabelCoor(integer, integer)"}},
    {"KVBaseMeterTQZ", {
        "addColorScale(double(), integer, integer, integer, integer, integer)",
        "addColorScale(double(), integer, integer, integer, integer, color)", "getTicks",
        "setMeterColors(integer, integer, integer)", "setMeterColors(color, color, color)",
        "setLineWidth(integer, integer, integer, integer)", "setTickLength(integer)",
        "setTickLength(integer, integer)", "setTickLength(integer, integer, integer)", "setLabelFormat(string)",
        "setLabelPos(boolean, integer)", "setScale(double, double, double, double, double)",
        "setScale(double, double, string())", "setScale(double, double, double(), string)",
        "addPointer(double, integer, integer)", "addPointer(double, color, color)",
        "setLabelStyle(string, double, integer, double)", "setLabelStyle(string, double, color, double)",
        "getCoor(double)", "getLabel(double)", "addLabel(double, string)"}},
    {"KVMeterPointerTQZ", {
        "setShapeAndOffset(integer)", "setShapeAndOffset(integer, double)",
        "setShapeAndOffset(integer, double, double)", "setShapeAndOffset(integer, double, double, double)",
        "setShapeAndOffset(integer())", "setShapeAndOffset(integer(), double)",
        "setShapeAndOffset(integer(), double, double)", "setShapeAndOffset(integer(), double, double, double)",
        "setShape(integer)", "setShape(integer, double)", "setShape(integer, double, double)", "setShape(integer())",
        "setShape(integer(), double)", "setShape(integer(), double, double)", "setColor(integer, integer)",
        "setColor(color, color)", "setPos(double)"}},
    {"KVAngularMeterTQZ", {
        "addPointer(double, integer, integer, integer, double, double, double)",
        "addPointer(double, color, color, integer, double, double, double)",
        "addPointer(double, integer, integer, integer, double, double)",
        "addPointer(double, color, color, integer, double, double)",
        "addPointer(double, integer, integer, integer, double)", "addPointer(double, color, color, integer, double)",
        "addPointer(double, integer, integer, integer)", "addPointer(double, color, color, integer)",
        "setCap2(color, color, color, double, double, double, double)",
        "setCap2(integer, integer, integer, double, double, double, double)",
        "setCap2(color, color, color, double, double, double)",
        "setCap2(integer, integer, integer, double, double, double)", "setCap2(color, color, color, double, double)",
        "setCap2(integer, integer, integer, double, double)", "setCap2(color, color, color, double)",
        "setCap2(integer, integer, integer, double)", "setCap2(color, color, color)",
        "setCap2(integer, integer, integer)", "addGlare(double, double, double, double, double)",
        "addGlare(double, double, double)", "addGlare",
        "addScaleBackground(integer, integer, integer, integer, integer, double, double)",
        "addScaleBackground(integer, color, integer, color, integer, double, double)",
        "addScaleBackground(integer, integer, integer, integer, integer)",
        "addScaleBackground(integer, color, integer, color, integer)", "addRing(integer, integer, integer, integer)",
        "addRingSector(integer, integer, double, double, integer, integer)", "setCap(integer, integer, integer)",
        "addZone(double, double, integer, integer, integer, integer)", "addZone(double, double, integer, integer)",
        "Constructor(integer, integer, integer, integer, integer)",
        "setMeter(integer, integer, integer, double, double)", "addRing(integer, integer, color, color)",
        "addRingSector(integer, integer, double, double, color, color)", "setCap(integer, color, color)",
        "addZone(double, double, integer, integer, color, color)", "addZone(double, double, color, color)",
        "Constructor(integer, integer, color, color, integer)"}},
    {"KVLinearMeterTQZ", {
        "addBar(double, double, integer, integer, integer)", "addBar(double, double, color, integer, integer)",
        "addZone(double, double, integer, string)", "addZone(double, double, color, string)",
        "Constructor(integer, integer, integer, integer, integer)",
        "Constructor(integer, integer, color, color, integer)", "setRail(integer, integer, integer)",
        "setRail(color, integer, integer)", "setMeter(integer, integer, integer, integer, integer, boolean)"}},
    {"KVPolarChartTQZ", {
        "addVectorLayer(double(), double(), double(), double(), integer, integer, string)",
        "addVectorLayer(double(), double(), double(), double(), integer, color, string)",
        "addSplineLineLayer(double(), integer, string)", "addSplineLineLayer(double(), color, string)",
        "addSplineAreaLayer(double(), integer, string)", "addSplineAreaLayer(double(), color, string)",
        "addSplineLineLayer(date(), integer, string)", "addSplineLineLayer(date(), color, string)",
        "addSplineAreaLayer(date(), integer, string)", "addSplineAreaLayer(date(), color, string)",
        "addLineLayer(double(), integer, string)", "addLineLayer(double(), color, string)",
        "addLineLayer(date(), integer, string)", "addLineLayer(date(), color, string)",
        "Constructor(integer, integer, integer, integer, integer)",
        "Constructor(integer, integer, color, color, integer)", "setGridStyle(boolean, boolean)",
        "setGridColor(integer, integer, integer, integer)", "setGridColor(color, integer, color, integer)",
        "setPlotAreaBg(integer, integer, boolean)", "setPlotAreaBg(color, color, boolean)",
        "setPlotArea(integer, integer, integer, integer, integer, integer)",
        "setPlotArea(integer, integer, integer, color, color, integer)", "addAreaLayer(double(), integer, string)",
        "addAreaLayer(date(), integer, string)", "addAreaLayer(double(), color, string)",
        "addAreaLayer(date(), color, string)", "getXCoor(double, double)", "getYCoor(double, double)",
        "setStartAngle(double, boolean)"}},
    {"KVPolarLayerTQZ", {
        "setSymbolOffset(integer, integer)", "setDataSymbol(Picture)", "setHTMLImageMap(string, string, string)",
        "getHTMLImageMap(string, string, string, integer, integer)", "getImageCoor(integer, integer, integer)",
        "addCustomDataLabel(integer, string, string, double, integer, double)",
        "addCustomDataLabel(integer, string, string, double, color, double)",
        "setDataLabelStyle(string, double, integer, double)", "setDataLabelStyle(string, double, color, double)",
        "setDataSymbol(integer(), integer, integer, integer)", "setDataSymbol(integer(), integer, color, integer)",
        "setDataSymbol(integer, integer, integer, integer, integer)",
        "setDataSymbol(integer, integer, color, color, integer)", "setDataSymbol(KVDrawAreaTQZ)",
        "setDataSymbol(folderitem)", "setSymbolScale(double(), integer)", "setAngles(double())",
        "setData(double(), integer, string)", "setData(double(), color, string)", "setDataLabelFormat(string)",
        "setImageMapWidth(integer)", "setLineWidth(integer)", "setBorderColor(integer)", "setBorderColor(color)"}},
    {"KVImageMapHandlerTQZ", {
        "getHotSpot(integer, integer)", "getKey(integer)", "getValue(integer)", "getValue(string)",
        "Constructor(string)"}},
};

// The shared methods of KVBaseChartTQZ, which are called on the class instead of an object. The
// host keeps them in sharedMethods, apart from methods, so they need a table of their own. Names
// such as kNoValue and kLogTick are registered as shared methods without parameters, which is why
// they stand bare among the functions. The order is neither alphabetical nor by subject:
// StartOfMinuteFilter and StartOfSecondFilter come near the front, StartOfHourFilter and its
// longer relatives much later. Sorting or grouping the entries would break the comparison.
const std::vector<std::string> kChartSharedMethods = {
    "flatBorder(integer)", "StartOfMinuteFilter(integer, double)", "StartOfSecondFilter(integer, double)",
    "defaultPalette", "whiteOnBlackPalette", "transparentPalette", "phongLighting(double, double, double, integer)",
    "ClearTypeColor(double)", "ClearTypeMono(double)", "bSearch(double(), double)", "SetFontSearchPath(string)",
    "SetFontSearchPath(folderitem)", "cylinderEffect(integer, double, double, double, integer)",
    "barLighting(double, double)", "PolynomialRegression(integer)", "brushedGoldColor(integer, integer)",
    "brushedSilverColor(integer, integer)", "brushedMetalColor(integer, integer, integer)", "goldGradient",
    "silverGradient", "redMetalGradient", "blueMetalGradient", "greenMetalGradient",
    "testFont(string, integer, double, double, double, string)", "ColorToInteger(color, integer)",
    "RGB(integer, integer, integer, integer)", "StartOfHourFilter(integer, double)",
    "StartOfDayFilter(integer, double)", "StartOfWeekFilter(integer, double)", "StartOfMonthFilter(integer, double)",
    "StartOfYearFilter(integer, double)", "RegularSpacingFilter(integer, integer)", "SelectItemFilter(integer)",
    "NonePassFilter", "AllPassFilter", "kNoValue", "kLogTick", "kDataBound", "kTickInc", "kLinearTick",
    "kMinorTickOnly", "kMicroTickOnly", "kTouchBar", "chartTime(integer, integer, integer, integer, integer, integer)",
    "chartTime(integer)", "getChartYMD(double)", "getChartWeekDay(double)", "CrossShape(double)",
    "Cross2Shape(double)", "PolygonShape(integer)", "Polygon2Shape(integer)", "StarShape(integer)",
    "GetPath(folderitem)", "getVersion", "getDescription", "getCopyright", "metalColor(integer, integer)",
    "silverColor(integer)", "goldColor(integer)", "glassEffect(integer, integer, integer)",
    "softLighting(integer, integer)", "ArrowShape(double, double, double, double)"
};
// clang-format on

using RecordOrder = PluginTest;

// Compares the lists that the plug-in registered with the fixture's host against the tables; it
// creates no object and calls no member. Ten of the 61 registered classes have a table. For the
// others the order is free as far as this test goes, and properties are not compared for any
// class.
TEST_F(RecordOrder, MethodsComeInTheOrderThatTheHostShows) {
    // The bindings refer to the two fields of MethodOrder, so the string lists are not copied. A
    // failed expectation does not stop the loop, so one run reports each class that differs.
    for (const auto& [className, methods] : kMethodOrders) {
        // Length and position both count. A missing or extra method fails, and so do two swapped
        // overloads: in KVPieChartTQZ, "setData(double(), string())" must come before
        // "setData(double())". The class name is added to the message because shapes alone do not
        // identify the class; "setLabelFormat(string)", for one, occurs in the tables of pies,
        // sectors and meters.
        EXPECT_THAT(shapesOf(host_.classNamed(className).methods), ElementsAreArray(methods)) << className;
    }
    // Shared methods are compared for this class alone, with the same shapes and the same demand
    // on length and position.
    EXPECT_THAT(shapesOf(host_.classNamed("KVBaseChartTQZ").sharedMethods), ElementsAreArray(kChartSharedMethods));
}

}  // namespace
}  // namespace plotwerk::test
