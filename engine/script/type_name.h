// The codes by which pointer texts and messages name types: "i", "PKc", "11DoubleArray", "P7XYChart", "PK8DrawArea".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/array_view.h"
#include "chart/xy_chart.h"
#include "layers/scale_type.h"
#include "plotwerk/handles.h"

namespace plotwerk {

// A declaration is enough, since neither the name nor a pointer to the class needs its definition.
class WebChartViewer;

namespace script {

/// The plain name of a class or an enumeration.
template <class T>
struct PlainName;

// The text is the spelling passed to the macro, so the length in a code counts the bare name
// without its namespace. A class that is not listed has no `PlainName` definition, and asking for
// its code does not compile.
#define SCRIPT_NAME(Type)                                \
    template <>                                          \
    struct PlainName<Type> {                             \
        static constexpr std::string_view kText = #Type; \
    };

// clang-format off
SCRIPT_NAME(DoubleArray) SCRIPT_NAME(IntArray) SCRIPT_NAME(StringArray) SCRIPT_NAME(MemBlock) SCRIPT_NAME(ScaleType)
SCRIPT_NAME(SymbolType)

SCRIPT_NAME(DrawArea) SCRIPT_NAME(TTFText) SCRIPT_NAME(DrawObj) SCRIPT_NAME(Box) SCRIPT_NAME(TextBox)
SCRIPT_NAME(KVMLTable) SCRIPT_NAME(Line) SCRIPT_NAME(LegendBox) SCRIPT_NAME(BaseChart) SCRIPT_NAME(MultiChart)
SCRIPT_NAME(XYChart) SCRIPT_NAME(PlotArea) SCRIPT_NAME(PieChart) SCRIPT_NAME(Sector) SCRIPT_NAME(PyramidChart)
SCRIPT_NAME(PyramidLayer) SCRIPT_NAME(BaseMeter) SCRIPT_NAME(AngularMeter) SCRIPT_NAME(LinearMeter)
SCRIPT_NAME(MeterPointer) SCRIPT_NAME(PolarChart) SCRIPT_NAME(ThreeDChart) SCRIPT_NAME(SurfaceChart)
SCRIPT_NAME(ThreeDScatterChart) SCRIPT_NAME(ThreeDScatterGroup) SCRIPT_NAME(Axis) SCRIPT_NAME(AngularAxis)
SCRIPT_NAME(ColorAxis) SCRIPT_NAME(Mark) SCRIPT_NAME(Layer) SCRIPT_NAME(DataSet) SCRIPT_NAME(LineObj)
SCRIPT_NAME(BarLayer) SCRIPT_NAME(AreaLayer) SCRIPT_NAME(LineLayer) SCRIPT_NAME(SplineLayer) SCRIPT_NAME(StepLineLayer)
SCRIPT_NAME(InterLineLayer) SCRIPT_NAME(TrendLayer) SCRIPT_NAME(VectorLayer) SCRIPT_NAME(ContourLayer)
SCRIPT_NAME(BaseBoxLayer) SCRIPT_NAME(HLOCLayer) SCRIPT_NAME(CandleStickLayer) SCRIPT_NAME(BoxWhiskerLayer)
SCRIPT_NAME(PolarLayer) SCRIPT_NAME(PolarAreaLayer) SCRIPT_NAME(PolarLineLayer) SCRIPT_NAME(PolarSplineAreaLayer)
SCRIPT_NAME(PolarSplineLineLayer) SCRIPT_NAME(PolarVectorLayer) SCRIPT_NAME(ArrayMath) SCRIPT_NAME(RanTable)
SCRIPT_NAME(RanSeries) SCRIPT_NAME(FinanceSimulator) SCRIPT_NAME(ImageMapHandler) SCRIPT_NAME(WebChartViewer)
// clang-format on

#undef SCRIPT_NAME

/// A type as the parts of its code.
struct TypeName {
    std::string_view name;
    bool isCounted = false;  ///< The name is preceded by its length.
    bool isConst = false;
    int pointerDepth = 0;

    // The suffix test turns away other names before `code` has to build a string. The full
    // comparison is still needed, because P7XYChart and PK7XYChart end alike.
    bool hasCode(std::string_view text) const { return text.ends_with(name) && text == code(); }

    // There is one const flag for all levels, and it is written after every P: `const char*
    // const*` becomes PPKc.
    std::string code() const {
        return std::string(pointerDepth, 'P')
            .append(isConst ? "K" : "")
            .append(isCounted ? std::to_string(name.size()) : "")
            .append(name);
    }
};

// Peels off one layer per step and adds it to the description of what is left: `const char*` leads
// to `const char`, then to `char`, and comes back as c, Kc and PKc.
template <class T>
constexpr TypeName describe() {
    TypeName type;
    // A pointer that is itself const also takes this branch, which drops that const: `T* const`
    // has the code of `T*`.
    if constexpr (std::is_pointer_v<T>) {
        type = describe<std::remove_pointer_t<T>>();
        ++type.pointerDepth;
    } else if constexpr (std::is_const_v<T>) {
        type = describe<std::remove_const_t<T>>();
        type.isConst = true;
    } else {
        // Named types are counted, so `ScaleType` becomes 9ScaleType.
        type = {PlainName<T>::kText, true};
    }
    return type;
}

// clang-format off
template <> constexpr TypeName describe<bool>() { return {"b"}; }
// The built-in types leave `isCounted` false, so their letters carry no length.
template <> constexpr TypeName describe<char>() { return {"c"}; }
template <> constexpr TypeName describe<double>() { return {"d"}; }
template <> constexpr TypeName describe<int>() { return {"i"}; }
// An operation that returns a string reports a failed store as PSs, since `callAndStore` names a
// pointer to the result type.
template <> constexpr TypeName describe<std::string>() { return {"Ss"}; }
// clang-format on

template <class T>
inline constexpr TypeName kTypeName = describe<T>();

}  // namespace script
}  // namespace plotwerk
