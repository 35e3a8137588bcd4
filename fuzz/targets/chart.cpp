// Builds charts of every kind from a program of calls, then writes each as pixels, PDF, SVG and an image map.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "chart/base_chart.h"
#include "draw/line_obj.h"
#include "fuzz/calls/program.h"
#include "fuzz/support/target.h"
#include "plotwerk/script.h"

namespace plotwerk::fuzz {
namespace {

const std::string kNull = std::string(kPointerMark) + "null";

struct Object {
    std::string text;  ///< As the script interface writes it.

    std::string typeCode() const { return text.substr(kPointerMark.size(), text.find('@') - kPointerMark.size()); }
    bool isA(const std::string& wanted) const {
        return typeCode() == wanted || canCast(wanted.c_str(), typeCode().c_str());
    }
};

/// A meter draws up to 50,000 ticks of its scale, each written in every format: long by right for steps that fine, so
/// each step is kept to at least a thousandth of the scale.
void limitMeterTicks(std::vector<std::string>& arguments) {
    constexpr double kMostTicksOfAStep = 1000;
    const double range =
        std::abs(std::strtod(arguments[2].c_str(), nullptr) - std::strtod(arguments[1].c_str(), nullptr));
    const double least = range / kMostTicksOfAStep;
    if (!std::isfinite(least)) return;
    for (const int index : {3, 4, 5}) {
        const double step = std::strtod(arguments[index].c_str(), nullptr);
        if (step == 0 || !(std::abs(step) < least)) continue;
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, least).ptr;
        arguments[index].assign(text, end);
    }
}

/// A page side from which a picture is no raster; only the vector outputs draw it.
constexpr double kHopeless = 1e9;

/// The arguments of a call that give the sides of a page, if it sets any.
std::vector<int> pageSides(std::string_view name) {
    if (name.ends_with("Chart.create") || name.ends_with("Meter.create")) return {0, 1};
    if (name == "BaseChart.setSize" || name == "DrawArea.setSize" || name == "DrawArea.resize") return {1, 2};
    return {};
}

/// As the script interface reads an integer, so that a side written past the range of an int wraps as it does there.
int sideOf(const std::string& text) { return static_cast<int>(std::strtoll(text.c_str(), nullptr, 0)); }

bool makesVastPage(const Program& program) {
    return std::ranges::any_of(program, [](const Call& line) {
        return std::ranges::any_of(pageSides(line.operation->name), [&](int index) {
            return static_cast<std::size_t>(index) < line.values.size() && sideOf(line.values[index]) >= kHopeless;
        });
    });
}

/// Whether the program may fit a plot area onto the page after its axes were scaled: by packing it, or by placing it
/// again once a layout may have run.
bool movesScaledPlotArea(const Program& program) {
    int placements = 0;
    return std::ranges::any_of(program, [&](const Call& line) {
        const std::string& name = line.operation->name;
        return name == "XYChart.packPlotArea" || (name == "XYChart.setPlotArea" && ++placements > 1);
    });
}

/// A vast page shows up to 10,000 labels along each axis, each as long as its value's digits: long by right for values
/// near the ends of the doubles, hundreds of digits each. A program with such a page keeps its reals within this, but
/// for the no-value constant, which stands for gaps and automatic limits.
constexpr double kLargestRealBesideAVastPage = 1e15;

void limitReal(std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(value) && std::abs(value) > kLargestRealBesideAVastPage && !isNoValue(value)) {
        text = std::to_string(std::copysign(kLargestRealBesideAVastPage, value));
    }
}

void limitReals(std::string& text) {
    std::string limited;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kElementSeparator, start), text.size());
        std::string element = text.substr(start, end - start);
        limitReal(element);
        if (start > 0) limited += kElementSeparator;
        limited += element;
        start = end + 1;
    }
    text = std::move(limited);
}

/// Large pictures and wide blurs are slow by right, so they are cut down. Hopeless ones must fail fast, and are left.
/// An axis keeps the ticks of the length at which it was scaled, up to 10,000 of them, and once its plot area is fitted
/// onto the page every one of their labels is measured and painted there: long by right. Where the program may do
/// that, plot areas are kept within reach of the largest page, where only the labels within that reach would be drawn.
void limitWork(std::string_view name, std::vector<std::string>& arguments, bool movesScaledPlotArea) {
    constexpr int kLargestSide = 250;
    constexpr int kLargestScaledPlotSide = kLargestSide + 2 * kOffSurfaceReach;
    constexpr int kLargestBlur = 2;
    constexpr int kMostSegments = 2000;
    constexpr int kMostColumns = 100;
    constexpr int kMostValues = 10'000;
    const auto limit = [](std::string& text, int largest) {
        const double value = std::strtod(text.c_str(), nullptr);
        if (value > largest && value < kHopeless) text = std::to_string(largest);
    };
    const auto limitSide = [](std::string& text, int largest) {
        const int side = sideOf(text);
        if (side > largest && side < kHopeless) text = std::to_string(largest);
    };

    if (const std::vector<int> sides = pageSides(name); !sides.empty()) {
        for (const int index : sides) limitSide(arguments[index], kLargestSide);
    } else if (name == "XYChart.setPlotArea" && movesScaledPlotArea) {
        for (const int index : {3, 4}) limitSide(arguments[index], kLargestScaledPlotSide);
    } else if (name.ends_with("Transform") || name == "DrawArea.move" || name == "DrawArea.rotate") {
        limit(arguments.back(), kLargestBlur);
    } else if (name.ends_with("Axis.getAxisImageMap")) {
        // The engine takes up to its own cap of segments, each a template expanded: long by right.
        if (std::strtod(arguments[1].c_str(), nullptr) > kMostSegments) arguments[1] = std::to_string(kMostSegments);
    } else if (name == "RanTable.create") {
        limit(arguments[1], kMostColumns);
        limit(arguments[2], kMostValues);
    } else if (name == "RanSeries.get2DSeries") {
        for (const int index : {1, 2}) limit(arguments[index], kMostColumns);
    } else if (name.starts_with("RanSeries.get") || name == "ArrayMath.insert2") {
        limit(arguments[name == "ArrayMath.insert2" ? 2 : 1], kMostValues);
    } else if (name == "BaseMeter.setScale") {
        limitMeterTicks(arguments);
    }
}

/// Smoothing and the windows that are scanned whole cost the number of values times the window, a pass of LOWESS the
/// number of values squared: long by right for long series, so the windows and passes are cut down.
void limitPairs(std::string_view name, std::vector<std::string>& arguments, int values) {
    constexpr int64_t kMostPairs = 20'000'000;
    const int64_t squared = int64_t{values} * values;
    if (name == "ArrayMath.lowess" || name == "ArrayMath.lowess2") {
        std::string& iterations = arguments.back();
        const int64_t mostPasses = squared > 0 ? kMostPairs / squared : kMostPairs;
        if (mostPasses == 0) arguments[0] = kNull;
        if (std::strtod(iterations.c_str(), nullptr) >= static_cast<double>(mostPasses)) {
            iterations = std::to_string(std::max<int64_t>(mostPasses - 1, 0));
        }
    } else if (values > 0) {
        std::string& interval = arguments[1];
        const int64_t mostInterval = std::max<int64_t>(kMostPairs / values, 1);
        if (std::strtod(interval.c_str(), nullptr) > static_cast<double>(mostInterval)) {
            interval = std::to_string(mostInterval);
        }
    }
}

bool scansWindows(std::string_view name) {
    return name == "ArrayMath.lowess" || name == "ArrayMath.lowess2" || name == "ArrayMath.movMed" ||
           name == "ArrayMath.movPercentile" || name == "ArrayMath.movMax" || name == "ArrayMath.movMin";
}

class Interpreter {
public:
    Interpreter(bool hasVastPage, bool movesScaledPlotArea)
        : hasVastPage_(hasVastPage), movesScaledPlotArea_(movesScaledPlotArea) {}

    ~Interpreter() {
        for (auto each = owned_.rbegin(); each != owned_.rend(); ++each) {
            call(each->className + ".destroy", {each->object.text});
        }
    }

    void execute(Call line) {
        const Operation& operation = *line.operation;
        for (std::size_t i = 0; i < line.values.size(); ++i) {
            const Parameter& parameter = operation.parameters[i];
            std::string& value = line.values[i];
            value = parameter.kind == Parameter::kObject ? findObject(parameter.typeCode, std::atoi(value.c_str()))
                                                         : withImagePath(value);
            if (hasVastPage_ && parameter.kind == Parameter::kReal) limitReal(value);
            if (hasVastPage_ && parameter.kind == Parameter::kReals) limitReals(value);
        }
        limitWork(operation.name, line.values, movesScaledPlotArea_);
        if (scansWindows(operation.name)) {
            limitPairs(operation.name, line.values, resultLength("ArrayMath.result", {line.values[0]}));
        }
        keep(operation, {call(operation.name, std::move(line.values))});
    }

    void writeOutputs() const {
        for (const auto& [className, object] : owned_) {
            if (className == "DrawArea") {
                call("DrawArea.outBMP2", {object.text});
                call("DrawArea.outSVG2", {object.text, ""});
            } else if (object.isA("P9BaseChart")) {
                for (const int format : {kBmpOutput, kPdfOutput, kSvgOutput}) {
                    call("BaseChart.makeChart2", {object.text, std::to_string(format)});
                }
                call("BaseChart.getHTMLImageMap", {object.text, "link", "", "title='{value}'", "0", "0"});
                call("BaseChart.getVelkaroModel", {object.text, ""});
            }
        }
    }

private:
    struct OwnedObject {
        std::string className;
        Object object;
    };

    const std::string& findObject(const std::string& typeCode, int age) const {
        std::vector<const Object*> fitting;
        for (auto each = objects_.rbegin(); each != objects_.rend(); ++each) {
            if (each->isA(typeCode)) fitting.push_back(&*each);
        }
        return fitting.empty() || age < 0 ? kNull : fitting[age % fitting.size()]->text;
    }

    void keep(const Operation& operation, const Object& result) {
        if (!result.text.starts_with(kPointerMark) || result.text.ends_with("@0")) return;
        objects_.push_back(result);
        if (operation.name.find(".create") != std::string::npos) {
            owned_.push_back({std::string(operation.className()), result});
        } else if (result.isA("P7TTFText")) {
            owned_.push_back({"TTFText", result});
        }
    }

    bool hasVastPage_;
    bool movesScaledPlotArea_;
    std::vector<Object> objects_;
    std::vector<OwnedObject> owned_;
};

}  // namespace

void run(std::string_view input) {
    Program program = parseProgram(input);
    Interpreter interpreter(makesVastPage(program), movesScaledPlotArea(program));
    for (Call& line : program) interpreter.execute(std::move(line));
    interpreter.writeOutputs();
}

}  // namespace plotwerk::fuzz
