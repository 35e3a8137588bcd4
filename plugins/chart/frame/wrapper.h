// Engine objects as the host classes hold them: through the handles of the flat interface.
#pragma once

#include <array>

#include "plotwerk/plotwerk.h"
#include "plugins/chart/frame/host_classes.h"

namespace plotwerk::abc {

/// What is known of a handle type: its host class, and either its base or, for a top-level object, how it is freed.
template <class Handle>
struct Kind;

// A kind with neither toBase nor destroy. Its chain of views ends here, and calling destroy() on
// such a handle does not compile, because a child is not freed on its own.
#define CHILD_KIND(Handle, hostClass)                       \
    template <>                                             \
    struct Kind<Handle> {                                   \
        static constexpr plugin::ClassId kClass{hostClass}; \
    };

// The function name is pasted together, so DrawArea is freed by CDrawArea_destroy. Only the root
// of a class tree is declared this way; derived charts reach it through toBase.
#define TOP_LEVEL_KIND(Handle, hostClass)                                    \
    template <>                                                              \
    struct Kind<Handle> {                                                    \
        static constexpr plugin::ClassId kClass{hostClass};                  \
        static void destroy(Handle* handle) { C##Handle##_destroy(handle); } \
    };

// The conversion's name is pasted from both classes, so TextBox with base Box calls TextBox2Box.
// Base must be the direct base, since longer chains are walked one step at a time.
#define DERIVED_KIND(Handle, Base, hostClass)                                   \
    template <>                                                                 \
    struct Kind<Handle> {                                                       \
        static constexpr plugin::ClassId kClass{hostClass};                     \
        static Base* toBase(Handle* handle) { return Handle##2##Base(handle); } \
    };

// clang-format off
TOP_LEVEL_KIND(BaseChart, "KVBaseChartTQZ")
TOP_LEVEL_KIND(DrawArea, "KVDrawAreaTQZ")
TOP_LEVEL_KIND(ArrayMath, "KVArrayTQZ")
TOP_LEVEL_KIND(RanTable, "KVRanTableTQZ")
TOP_LEVEL_KIND(RanSeries, "KVRanSeriesTQZ")
TOP_LEVEL_KIND(FinanceSimulator, "KVFinanceSimulatorTQZ")
TOP_LEVEL_KIND(ImageMapHandler, "KVImageMapHandlerTQZ")
TOP_LEVEL_KIND(ViewPortManager, "KVViewPortManagerTQZ")

CHILD_KIND(TTFText, "KVTTFTextTQZ")
CHILD_KIND(DrawObj, "KVDrawObjTQZ")
CHILD_KIND(PlotArea, "KVPlotAreaTQZ")
CHILD_KIND(Axis, "KVAxisTQZ")
CHILD_KIND(AngularAxis, "KVAngularAxisTQZ")
CHILD_KIND(Layer, "KVLayerTQZ")
CHILD_KIND(DataSet, "KVDataSetTQZ")
CHILD_KIND(LineObj, "KVLineObjTQZ")
CHILD_KIND(Sector, "KVSectorTQZ")
CHILD_KIND(PolarLayer, "KVPolarLayerTQZ")
CHILD_KIND(PyramidLayer, "KVPyramidLayerTQZ")
CHILD_KIND(ThreeDScatterGroup, "KVThreeDScatterGroupTQZ")

DERIVED_KIND(Box, DrawObj, "KVBoxTQZ")
DERIVED_KIND(TextBox, Box, "KVTextBoxTQZ")
DERIVED_KIND(Line, DrawObj, "KVLineTQZ")
DERIVED_KIND(KVMLTable, DrawObj, "KVMLTableTQZ")
DERIVED_KIND(MeterPointer, DrawObj, "KVMeterPointerTQZ")
DERIVED_KIND(LegendBox, TextBox, "KVLegendBoxTQZ")
DERIVED_KIND(Mark, TextBox, "KVMarkTQZ")
DERIVED_KIND(XYChart, BaseChart, "KVXYChartTQZ")
DERIVED_KIND(MultiChart, BaseChart, "KVMultiChartTQZ")
DERIVED_KIND(PieChart, BaseChart, "KVPieChartTQZ")
DERIVED_KIND(PolarChart, BaseChart, "KVPolarChartTQZ")
DERIVED_KIND(PyramidChart, BaseChart, "KVPyramidChartTQZ")
DERIVED_KIND(ThreeDChart, BaseChart, "KVThreeDChartTQZ")
DERIVED_KIND(BaseMeter, BaseChart, "KVBaseMeterTQZ")
DERIVED_KIND(SurfaceChart, ThreeDChart, "KVSurfaceChartTQZ")
DERIVED_KIND(ThreeDScatterChart, ThreeDChart, "KVThreeDScatterChartTQZ")
DERIVED_KIND(AngularMeter, BaseMeter, "KVAngularMeterTQZ")
DERIVED_KIND(LinearMeter, BaseMeter, "KVLinearMeterTQZ")
DERIVED_KIND(ColorAxis, Axis, "KVColorAxisTQZ")
DERIVED_KIND(BarLayer, Layer, "KVBarLayerTQZ")
DERIVED_KIND(LineLayer, Layer, "KVLineLayerTQZ")
DERIVED_KIND(AreaLayer, Layer, "KVAreaLayerTQZ")
DERIVED_KIND(InterLineLayer, Layer, "KVInterLineLayerTQZ")
DERIVED_KIND(TrendLayer, Layer, "KVTrendLayerTQZ")
DERIVED_KIND(VectorLayer, Layer, "KVVectorLayerTQZ")
DERIVED_KIND(ContourLayer, Layer, "KVContourLayerTQZ")
DERIVED_KIND(BaseBoxLayer, Layer, "KVBaseBoxLayerTQZ")
DERIVED_KIND(SplineLayer, LineLayer, "KVSplineLayerTQZ")
DERIVED_KIND(StepLineLayer, LineLayer, "KVStepLineLayerTQZ")
DERIVED_KIND(HLOCLayer, BaseBoxLayer, "KVHLOCLayerTQZ")
DERIVED_KIND(CandleStickLayer, BaseBoxLayer, "KVCandleStickLayerTQZ")
DERIVED_KIND(BoxWhiskerLayer, BaseBoxLayer, "KVBoxWhiskerLayerTQZ")
DERIVED_KIND(PolarLineLayer, PolarLayer, "KVPolarLineLayerTQZ")
DERIVED_KIND(PolarAreaLayer, PolarLayer, "KVPolarAreaLayerTQZ")
DERIVED_KIND(PolarVectorLayer, PolarLayer, "KVPolarVectorLayerTQZ")
DERIVED_KIND(PolarSplineLineLayer, PolarLineLayer, "KVPolarSplineLineLayerTQZ")
DERIVED_KIND(PolarSplineAreaLayer, PolarAreaLayer, "KVPolarSplineAreaLayerTQZ")
// clang-format on

#undef CHILD_KIND
#undef TOP_LEVEL_KIND
#undef DERIVED_KIND

template <class Handle>
concept EngineHandle = requires {
    Kind<Handle>::kClass;
};

// Holds exactly for the kinds that have toBase. Both recursions below, destroy() and addViews(),
// stop at the first kind for which it is false.
template <class Handle>
concept DerivedHandle = requires {
    &Kind<Handle>::toBase;
};

/// Frees a top-level object of any class.
template <class Handle>
void destroy(Handle* handle) {
    // Climbs to the root before freeing: a SurfaceChart becomes a ThreeDChart, then a BaseChart,
    // and ends in CBaseChart_destroy. The branch is chosen at compile time, so a chain that ends
    // in a child kind, such as Box to DrawObj, is rejected by the compiler.
    if constexpr (DerivedHandle<Handle>) {
        destroy(Kind<Handle>::toBase(handle));
    } else {
        Kind<Handle>::destroy(handle);
    }
}

/// One engine object, seen as its own class and as each of its bases. It owns nothing.
class Wrapper {
public:
    /// `hostClass` may be a subclass of the handle's own class, as a scatter layer's is of the line layer's.
    template <class Handle>
    explicit Wrapper(Handle* handle, plugin::ClassId hostClass = Kind<Handle>::kClass) : hostClass_(hostClass) {
        // The views are labelled with the handle's own class and its bases, not with hostClass.
        // Passing a subclass there changes what hostClass() reports, but not what as() finds.
        addViews<0>(handle);
    }

    plugin::ClassId hostClass() const { return hostClass_; }
    // The address of the handle as it was given, before any conversion. A wrapper made from a base
    // handle of the same object need not report the same address.
    const void* identity() const { return views_[0].handle; }

    /// Null when the object is not of that class.
    template <class Handle>
    Handle* as() const {
        // Filled views come first, from the handle's own class up to its root. Unused slots hold a
        // null handle, so they cannot yield an object whatever their kind.
        for (const View& view : views_) {
            // The void pointer may only be cast back to the type it was stored from. The kind
            // proves that type, which is why each handle type needs a host class of its own.
            if (view.kind == Kind<Handle>::kClass) return static_cast<Handle*>(view.handle);
        }
        return nullptr;
    }

private:
    // One handle with the class it was converted to. The pointer is kept per class because the
    // conversions are made by engine functions, once, at construction.
    struct View {
        plugin::ClassId kind;
        void* handle = nullptr;
    };

    // The longest chains declared above have four classes: LegendBox, TextBox, Box, DrawObj. A
    // deeper one needs a larger value here.
    static constexpr int kMaxDepth = 4;

    // Stores the handle at kDepth, then converts it to its base and goes on at kDepth + 1. An
    // XYChart fills slot 0, and its BaseChart slot 1.
    template <int kDepth, class Handle>
    void addViews(Handle* handle) {
        // With std::get the index is checked at compile time, so a chain longer than kMaxDepth
        // fails to build instead of writing past the array.
        std::get<kDepth>(views_) = {Kind<Handle>::kClass, handle};
        if constexpr (DerivedHandle<Handle>) addViews<kDepth + 1>(Kind<Handle>::toBase(handle));
    }

    // Kept apart from the views, as it may name a subclass that has no handle type of its own.
    plugin::ClassId hostClass_;
    std::array<View, kMaxDepth> views_;
};

}  // namespace plotwerk::abc
