/*
 * Drives the script interface by method name, with values as a script would pass them. The run
 * function goes through the example binding and throws on failure, while runThrough calls
 * runMethod directly with a value table that a test can alter, so that storing fails, throws or is
 * counted. Objects cross as texts made of a declared type and an address, and that type decides
 * which methods and parameters accept them. The fixture gives each test its own chart and destroys
 * it afterwards.
 */
#include <gmock/gmock.h>

#include "examples/script/binding.h"
#include "plotwerk/plotwerk.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

using namespace binding;
using testing::StartsWith;

const Value kNull = "$$pointer$$null";

std::string textOf(const Value& value) { return std::get<std::string>(value); }

// Gives the message of a failed call, or the empty text on success. Exceptions not derived from
// std::runtime_error pass through and fail the test.
std::string failureOf(std::vector<Value> values) try {
    run(std::move(values));
    return "";
} catch (const std::runtime_error& error) {
    return error.what();
}

/// The message of a call through another value table; empty on success.
std::string runThrough(VarConverter table, std::vector<Value> values, Value* place) {
    std::vector<void*> handles;
    // The handles are addresses of the elements, so the vector must not grow or go away before the
    // call is done.
    for (Value& value : values) handles.push_back(&value);
    // Starts with text in it, so that a successful call passes only if it clears the message
    // itself.
    char message[PLOTWERK_MESSAGE_SIZE] = "stale";
    const bool isRun = runMethod(&table, countOf(handles), handles.data(), place, message);
    EXPECT_EQ(isRun, message[0] == '\0');
    return message;
}

class Script : public testing::Test {
protected:
    ~Script() override { run({"BaseChart.destroy", chart_}); }

    const Value chart_ = run({"XYChart.create", 300, 200, 0xFFFFFF, 0, 0});
};

// The expected number has to change whenever a method is added to or removed from the definition.
TEST_F(Script, KnowsEveryName) { EXPECT_EQ(scriptAPIDefinition().size(), 748); }

TEST_F(Script, FindsInheritedNamesAndCastsTheReceiver) {
    const Value spline = run({"XYChart.addSplineLayer", chart_, Reals{1, 3, 2}, -1, "name"});
    // The type is written as the C++ ABI mangles it: P for pointer, then the length of the name,
    // 11, and the name.
    EXPECT_THAT(textOf(spline), StartsWith("$$pointer$$P11SplineLayer@"));
    EXPECT_EQ(run({"SplineLayer.getDataSetCount", spline}), Value(1));
    // The same object is accepted under a base class's name, and the pointer is cast on the way.
    EXPECT_EQ(run({"ScatterLayer.getDataSetCount", spline}), Value(1));
    run({"Layer.alignLayer", spline, spline, 0});  // To a const base, three steps away.

    const Value legend = run({"XYChart.addLegend", chart_, 7, 9, true, "", 10});
    run({"LegendBox.setPos", legend, 11, 12});
    EXPECT_EQ(run({"Box.getLeftX", legend}), Value(11));
}

TEST_F(Script, CarriesEveryKindOfValue) {
    // Only the first character of ",x" is used, as the result below shows: 1234.5 becomes
    // "1.234,5".
    run({"BaseChart.setNumberFormat", chart_, ".", ",x", ""});
    EXPECT_EQ(run({"BaseChart.formatValue", chart_, 1234.5, "1"}), Value("1.234,5"));
    run({"BaseChart.setColors2", chart_, 8, Integers{0x123456}});
    run({"BaseChart.setMonthNames", chart_, Texts{}});
    // The low part of 0xFFFF0008 picks palette entry 8, the one that setColors2 filled with
    // 0x123456.
    EXPECT_EQ(run({"BaseChart.getColor", chart_, toColor(0xFFFF0008)}), Value(0x123456));
    EXPECT_THAT(textOf(run({"BaseChart.makeChart2", chart_, 0})), StartsWith("\x89PNG"));
    // No label exists at 0.123, and a null text arrives as an empty value.
    EXPECT_EQ(run({"Axis.getLabel", run({"XYChart.xAxis", chart_}), 0.123}), Value());
    // The value 15 lies halfway between entries 0 and 1, hence 0.5.
    EXPECT_EQ(run({"bSearch", Reals{10, 20}, 15}), Value(0.5));
    EXPECT_THAT(textOf(run({"testFont", "arial.ttf", 0, 8, 8, 0})), testing::Not(testing::EndsWith("\n")));

    const Value array = run({"ArrayMath.create", Reals{1, 2}});
    EXPECT_EQ(run({"ArrayMath.result", run({"ArrayMath.mul2", array, 2})}), Value(Reals{2, 4}));
    run({"ArrayMath.destroy", array});
}

TEST_F(Script, RefusesWithAMessageAndLeavesTheEngineUntouched) {
    const std::string notAChart = "Error converting object pointer to type P7XYChart";
    // The chart has no layers yet, so this is a typed pointer with address 0, as checked below.
    const Value noLayer = run({"XYChart.getLayer", chart_, 0});
    // The count leaves out the name and the receiver, so a name alone for an object method gives
    // -1. Argument numbers start at 1 after the receiver. Unknown names are cut to 48 characters
    // in the message. The pointer texts fail in turn for a null receiver, a lacking prefix, a base
    // class where a derived one is needed, a stray character after the address, a refused address,
    // and 17 hex digits, which overflow 64 bits.
    const std::pair<std::vector<Value>, std::string> cases[] = {
        {{}, "no method name"},
        {{1}, "first argument must be the method name (a text string)"},
        {{"XYChart.%n%s"}, "unknown method XYChart.%n%s"},
        {{std::string(500, 'x')}, "unknown method " + std::string(48, 'x')},
        {{"XYChart.setSize"}, "Wrong number of arguments; expecting 2 but received -1"},
        {{"getVersion", 1}, "Wrong number of arguments; expecting 0 but received 1"},
        {{"XYChart.setSize", chart_, 1, "2"}, "Error converting argument 2 to type i"},
        {{"XYChart.addBarLayer", chart_, 1, 1, 1, 1}, "Error converting argument 1 to type 11DoubleArray"},
        {{"XYChart.getYCoor", chart_, 1, chart_}, "Error converting argument 2 to type PK4Axis"},
        {{"Layer.set3D", noLayer, 1, 1}, "Error converting object pointer to type P5Layer"},
        {{"XYChart.layoutAxes", kNull}, notAChart},
        {{"XYChart.layoutAxes", "P7XYChart@10"}, notAChart},
        {{"XYChart.layoutAxes", "$$pointer$$P9BaseChart@10"}, notAChart},
        {{"XYChart.layoutAxes", "$$pointer$$P7XYChart@10g"}, notAChart},
        {{"XYChart.layoutAxes", "$$pointer$$P7XYChart@ffffffff"}, notAChart},
        {{"XYChart.layoutAxes", "$$pointer$$P7XYChart@10000000000000000"}, notAChart},
    };
    for (const auto& [values, message] : cases) EXPECT_EQ(failureOf(values), message);
    EXPECT_EQ(textOf(noLayer), "$$pointer$$P5Layer@0");
    // The setSize calls above failed before reaching the chart, so its width is still the one it
    // was made with.
    EXPECT_EQ(run({"XYChart.getWidth", chart_}), Value(300));
    // Null is refused as a receiver but accepted as a pointer argument.
    EXPECT_EQ(failureOf({"XYChart.getYCoor", chart_, 1, kNull}), "");
}

TEST_F(Script, ReportsAResultThatCannotBeStoredUnlessThereIsNoPlace) {
    VarConverter refusing = valueTable;
    refusing.storeText = [](const char*, void*) { return 0; };
    Value place;
    // Without a place the result is not stored, so the refusing function does no harm; with one,
    // the same call fails.
    EXPECT_EQ(runThrough(refusing, {"XYChart.xAxis", chart_}, nullptr), "");
    EXPECT_EQ(runThrough(refusing, {"XYChart.xAxis", chart_}, &place), "Error converting return value to type PP4Axis");
}

TEST_F(Script, LeavesThePlaceAloneOnlyWhenThereIsNoResult) {
    Value place = 7;
    const Value area = run({"XYChart.getDrawArea", chart_});
    // A method without a result leaves the 7 in place, whereas a null text below replaces it with
    // an empty value.
    EXPECT_EQ(runThrough(valueTable, {"DrawArea.setTransparentColor", area, 0}, &place), "");
    EXPECT_EQ(place, Value(7));
    EXPECT_EQ(runThrough(valueTable, {"Axis.getLabel", run({"XYChart.xAxis", chart_}), 0.5}, &place), "");
    EXPECT_EQ(place, Value());
}

TEST_F(Script, KnowsAnObjectOnlyByItsDeclaredType) {
    const Value bars = run({"XYChart.addBarLayer", chart_, Reals{1}, -1, "", 0});
    // The layer is in fact the bar layer just added, but getLayer declares its result as a plain
    // Layer, and no cast leads down from there.
    EXPECT_EQ(failureOf({"BarLayer.setBarGap", run({"XYChart.getLayer", chart_, 0}), 0.1, 0.1}),
              "Error converting object pointer to type P8BarLayer");

    // This axis comes back as a pointer to const. It cannot serve where a mutable axis is needed,
    // but fits the parameter of setUseYAxis.
    const Value constAxis = run({"DataSet.getUseYAxis", run({"Layer.getDataSet", bars, 0})});
    EXPECT_EQ(failureOf({"Axis.getLength", constAxis}), "Error converting object pointer to type P4Axis");
    EXPECT_EQ(failureOf({"Layer.setUseYAxis", bars, constAxis}), "");
    // The destroy method is inherited, so the message names BaseChart, the type that really
    // receives the call.
    EXPECT_EQ(failureOf({"AngularMeter.destroy", bars}), "Error converting object pointer to type P9BaseChart");
}

TEST_F(Script, CopiesWhatIsLentAndGivesItBackUnlessItIsEmpty) {
    // Static, so that the lambda can count without a capture; it is reset because a static would
    // carry over into a repeated run.
    static int releases;
    releases = 0;
    VarConverter wiping = valueTable;
    // Wiping texts and arrays on release shows that nothing is read from them afterwards: the
    // search gives 0.5 only if the numbers were still intact when used.
    wiping.releaseText = [](char* text) { return text[0] = '\0', 1; };
    wiping.releaseReals = [](double* reals, int count) { return std::fill_n(reals, count, 0), ++releases; };
    Value place;
    EXPECT_EQ(runThrough(wiping, {"bSearch", Reals{10, 20}, 15}, &place), "");
    EXPECT_EQ(place, Value(0.5));
    EXPECT_EQ(runThrough(wiping, {"bSearch", Reals{}, 15}, &place), "");
    // The empty array was not given back, so the count stays at 1.
    EXPECT_EQ(releases, 1);
    // The last argument fails after the array was already taken, and the array must still be
    // released.
    EXPECT_NE(runThrough(wiping, {"bSearch", Reals{10}, "not a number"}, &place), "");
    EXPECT_EQ(releases, 2);
}

TEST_F(Script, TurnsAnExceptionIntoAMessage) {
    VarConverter throwing = valueTable;
    // The exceptions come from storing the result, and runMethod has to turn them into messages.
    // Only std::bad_alloc has a text of its own; the thrown int gets the general one.
    throwing.storeInteger = [](int, void*) -> int { throw std::bad_alloc(); };
    throwing.storeReal = [](double, void*) -> int { throw 1; };
    Value place;
    EXPECT_EQ(runThrough(throwing, {"getVersion"}, &place), "out of memory");
    EXPECT_EQ(runThrough(throwing, {"chartTime2", 0}, &place), "the operation failed");
}

TEST(ScriptCasts, LeadOnlyTowardsBases) {
    SurfaceChart* const surface = CSurfaceChart_create(10, 10, 0, 0, 0);
    // A base part can lie at another address than the whole object, so the expected pointer is
    // made by the typed casts.
    BaseChart* const base = ThreeDChart2BaseChart(SurfaceChart2ThreeDChart(surface));
    // The target type comes first, then the source. Going to a base may add const.
    EXPECT_EQ(autoCastPtr("PK9BaseChart", "P12SurfaceChart", surface), base);
    EXPECT_EQ(autoCastPtr("P12SurfaceChart", "P9BaseChart", base), nullptr);
    EXPECT_TRUE(canCast("P7DrawObj", "P4Mark"));
    // Const is never cast away, even when the class is the same.
    EXPECT_FALSE(canCast("P4Axis", "PK4Axis"));
    // Destroying through the base pointer ends the whole surface chart, so surface must not be
    // destroyed as well.
    CBaseChart_destroy(base);
}

}  // namespace
}  // namespace plotwerk::script
