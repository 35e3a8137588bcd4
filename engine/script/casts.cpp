#include "script/casts.h"

#include "axis/axis.h"
#include "axis/color/color_axis.h"
#include "axis/mark.h"
#include "chart/base_chart.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "chart/multi_chart.h"
#include "chart/xy_chart.h"
#include "charts/meter/angular_meter.h"
#include "charts/meter/base_meter.h"
#include "charts/meter/linear_meter.h"
#include "charts/meter/meter_pointer.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_layer.h"
#include "charts/pyramid/pyramid_chart.h"
#include "draw/draw_obj.h"
#include "layers/area/area_layer.h"
#include "layers/bar/bar_layer.h"
#include "layers/box/base_box_layer.h"
#include "layers/box/box_whisker_layer.h"
#include "layers/box/candle_stick_layer.h"
#include "layers/box/hloc_layer.h"
#include "layers/contour/contour_layer.h"
#include "layers/layer.h"
#include "layers/line/inter_line_layer.h"
#include "layers/line/line_layer.h"
#include "layers/line/spline_layer.h"
#include "layers/line/step_line_layer.h"
#include "layers/trend/trend_layer.h"
#include "layers/vector/vector_layer.h"
#include "plotwerk/script.h"
#include "script/type_name.h"
#include "text/box/box.h"
#include "text/box/kvml_table.h"
#include "text/box/text_box.h"
#include "threed/scatter/threed_scatter_chart.h"
#include "threed/surface/surface_chart.h"
#include "threed/threed_chart.h"

namespace plotwerk::script {
namespace {

/// One step from a pointer to a pointer to its base, or to its `const` form.
struct AutoCast {
    TypeName derived;
    TypeName base;
    void* (*cast)(void*);
};

template <class Derived, class Base>
constexpr AutoCast kCast{kTypeName<Derived*>, kTypeName<Base*>, [](void* object) -> void* {
                             return static_cast<std::remove_const_t<Base>*>(static_cast<Derived*>(object));
                         }};

constexpr AutoCast kCasts[] = {
    kCast<Box, DrawObj>,
    kCast<TextBox, Box>,
    kCast<Line, DrawObj>,
    kCast<KVMLTable, DrawObj>,
    kCast<MeterPointer, DrawObj>,
    kCast<LegendBox, TextBox>,
    kCast<Mark, TextBox>,
    kCast<XYChart, BaseChart>,
    kCast<MultiChart, BaseChart>,
    kCast<PieChart, BaseChart>,
    kCast<PolarChart, BaseChart>,
    kCast<PyramidChart, BaseChart>,
    kCast<ThreeDChart, BaseChart>,
    kCast<BaseMeter, BaseChart>,
    kCast<SurfaceChart, ThreeDChart>,
    kCast<ThreeDScatterChart, ThreeDChart>,
    kCast<AngularMeter, BaseMeter>,
    kCast<LinearMeter, BaseMeter>,
    kCast<ColorAxis, Axis>,
    kCast<BarLayer, Layer>,
    kCast<LineLayer, Layer>,
    kCast<AreaLayer, Layer>,
    kCast<InterLineLayer, Layer>,
    kCast<TrendLayer, Layer>,
    kCast<VectorLayer, Layer>,
    kCast<ContourLayer, Layer>,
    kCast<BaseBoxLayer, Layer>,
    kCast<SplineLayer, LineLayer>,
    kCast<StepLineLayer, LineLayer>,
    kCast<HLOCLayer, BaseBoxLayer>,
    kCast<CandleStickLayer, BaseBoxLayer>,
    kCast<BoxWhiskerLayer, BaseBoxLayer>,
    kCast<PolarLineLayer, PolarLayer>,
    kCast<PolarAreaLayer, PolarLayer>,
    kCast<PolarVectorLayer, PolarLayer>,
    kCast<PolarSplineLineLayer, PolarLineLayer>,
    kCast<PolarSplineAreaLayer, PolarAreaLayer>,

    kCast<TTFText, const TTFText>,
    kCast<DrawArea, const DrawArea>,
    kCast<Box, const Box>,
    kCast<KVMLTable, const KVMLTable>,
    kCast<BaseChart, const BaseChart>,
    kCast<Axis, const Axis>,
    kCast<AngularAxis, const AngularAxis>,
    kCast<ColorAxis, const ColorAxis>,
    kCast<DataSet, const DataSet>,
    kCast<Layer, const Layer>,
    kCast<PlotArea, const PlotArea>,
    kCast<XYChart, const XYChart>,
    kCast<PolarChart, const PolarChart>,
    kCast<ArrayMath, const ArrayMath>,
    kCast<BaseMeter, const BaseMeter>,
    kCast<AngularMeter, const AngularMeter>,
    kCast<LinearMeter, const LinearMeter>,
};

/// The first step of a way from `given` to `wanted`; null when there is none.
const AutoCast* firstStep(std::string_view wanted, std::string_view given) {
    for (const AutoCast& step : kCasts) {
        if (!step.derived.hasCode(given)) continue;
        if (step.base.hasCode(wanted) || firstStep(wanted, step.base.code())) return &step;
    }
    return nullptr;
}

void* castAlong(std::string_view wanted, std::string_view given, void* address) {
    const AutoCast* const step = firstStep(wanted, given);
    if (!step) return nullptr;
    void* const base = step->cast(address);
    return step->base.hasCode(wanted) ? base : castAlong(wanted, step->base.code(), base);
}

}  // namespace

std::string_view baseClassOf(std::string_view className) {
    if (className == "ScatterLayer") return "LineLayer";  // A name without a class of its own.
    for (const AutoCast& step : kCasts) {
        if (step.derived.name == className && !step.base.isConst) return step.base.name;
    }
    return {};
}

}  // namespace plotwerk::script

bool canCast(const char* wanted, const char* given) try {
    return wanted && given && plotwerk::script::firstStep(wanted, given);
} catch (...) {
    return false;
}

void* autoCastPtr(const char* wanted, const char* given, void* address) try {
    return wanted && given ? plotwerk::script::castAlong(wanted, given, address) : nullptr;
} catch (...) {
    return nullptr;
}
