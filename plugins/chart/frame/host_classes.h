// The names and the inheritance of Plotwerk's host classes. Their members are in classes/.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "base/array_view.h"
#include "base/strings.h"

namespace plotwerk::plugin {

// Classes refer to each other by name only. A null superName marks a root; a class with a
// superclass leaves dataSize at 0, because the instance data is declared by its root.
struct ClassHeading {
    const char* name;
    const char* superName;
    int dataSize = 0;  ///< The bytes of instance data that a root class declares.
};

/// In the order of registration. The host resolves superclasses afterwards.
inline constexpr ClassHeading kClassHeadings[] = {
    {"KVThreeDChartTQZ", "KVBaseChartTQZ"},
    {"KVMLTableTQZ", "KVDrawObjTQZ"},
    {"KVPlotAreaTQZ", nullptr, 8},
    {"KVScatterLayerTQZ", "KVLineLayerTQZ"},
    {"KVLinearMeterTQZ", "KVBaseMeterTQZ"},
    {"KVBaseChartTQZ", nullptr, 100},
    {"KVPolarSplineLineLayerTQZ", "KVPolarLineLayerTQZ"},
    {"KVMultiChartTQZ", "KVBaseChartTQZ"},
    {"KVBoxWhiskerLayerTQZ", "KVBaseBoxLayerTQZ"},
    {"KVPolarChartTQZ", "KVBaseChartTQZ"},
    {"KVDataSetTQZ", nullptr, 12},
    {"KVSectorTQZ", nullptr, 8},
    {"KVLegendBoxTQZ", "KVTextBoxTQZ"},
    {"KVPolarLineLayerTQZ", "KVPolarLayerTQZ"},
    {"KVViewPortManagerTQZ", nullptr, 8},
    {"KVBaseMeterTQZ", "KVBaseChartTQZ"},
    {"KVStepLineLayerTQZ", "KVLineLayerTQZ"},
    {"KVAxisTQZ", nullptr, 12},
    {"KVDrawAreaTQZ", nullptr, 16},
    {"KVThreeDScatterGroupTQZ", nullptr, 8},
    {"KVRanTableTQZ", nullptr, 8},
    {"KVRanSeriesTQZ", nullptr, 8},
    {"KVPolarLayerTQZ", nullptr, 28},
    {"KVDrawObjTQZ", nullptr, 8},
    {"KVMarkTQZ", "KVTextBoxTQZ"},
    {"KVPolarAreaLayerTQZ", "KVPolarLayerTQZ"},
    {"KVTextBoxTQZ", "KVBoxTQZ"},
    {"KVTTFTextTQZ", nullptr, 8},
    {"KVLayerTQZ", nullptr, 64},
    {"KVMeterPointerTQZ", "KVDrawObjTQZ"},
    {"KVXYChartTQZ", "KVBaseChartTQZ"},
    {"KVBarLayerTQZ", "KVLayerTQZ"},
    {"KVAngularAxisTQZ", nullptr, 8},
    {"KVLineTQZ", "KVDrawObjTQZ"},
    {"KVCandleStickLayerTQZ", "KVBaseBoxLayerTQZ"},
    {"KVLineObjTQZ", nullptr, 8},
    {"KVSplineLayerTQZ", "KVLineLayerTQZ"},
    {"KVPolarVectorLayerTQZ", "KVPolarLayerTQZ"},
    {"KVImageMapHandlerTQZ", nullptr, 8},
    {"KVFinanceSimulatorTQZ", nullptr, 8},
    {"KVAngularMeterTQZ", "KVBaseMeterTQZ"},
    {"KVAreaLayerTQZ", "KVLayerTQZ"},
    {"KVInterLineLayerTQZ", "KVLayerTQZ"},
    {"KVPieChartTQZ", "KVBaseChartTQZ"},
    {"KVPolarSplineAreaLayerTQZ", "KVPolarAreaLayerTQZ"},
    {"KVBoxTQZ", "KVDrawObjTQZ"},
    {"KVTrendLayerTQZ", "KVLayerTQZ"},
    {"KVLineLayerTQZ", "KVLayerTQZ"},
    {"KVArrayTQZ", nullptr, 4},
    {"KVVectorLayerTQZ", "KVLayerTQZ"},
    {"KVBaseBoxLayerTQZ", "KVLayerTQZ"},
    {"KVHLOCLayerTQZ", "KVBaseBoxLayerTQZ"},
    {"KVRadialAxisTQZ", "KVAxisTQZ"},
    {"KVThreeDScatterChartTQZ", "KVThreeDChartTQZ"},
    {"KVNotInitialzedExceptionTQZ", "RuntimeException"},
    {"KVPyramidChartTQZ", "KVBaseChartTQZ"},
    {"KVSurfaceChartTQZ", "KVThreeDChartTQZ"},
    {"KVPyramidLayerTQZ", nullptr, 8},
    {"KVContourLayerTQZ", "KVLayerTQZ"},
    {"KVColorAxisTQZ", "KVAxisTQZ"},
    {"KVFinanceChartTQZ", "KVMultiChartTQZ"},
};

inline constexpr int kClassCount = countOf(kClassHeadings);

/// One of our classes, or none. A misspelt name does not compile.
struct ClassId {
    int ordinal = 0;  ///< From 1. Zero for none keeps the symbols of the templates that take a class short.

    constexpr ClassId() = default;
    // Lets a string literal stand where a ClassId is expected. The constructor runs at compile
    // time only, and reaching the throw there is not a constant expression, which turns a
    // misspelling into a compile error.
    consteval ClassId(const char* name) : ClassId(named(name)) {
        if (!exists()) throw std::invalid_argument("no such host class");
    }

    // Takes a position counted from 0, so at(0) has ordinal 1 and index() gives the 0 back.
    static constexpr ClassId at(int position) {
        ClassId id;
        id.ordinal = position + 1;
        return id;
    }

    // Unlike the constructor, this accepts a name that is not in the table and returns none for
    // it, as happens with the superclass RuntimeException.
    static constexpr ClassId named(std::string_view name) {
        for (int i = 0; i < kClassCount; ++i) {
            if (name == kClassHeadings[i].name) return at(i);
        }
        return {};
    }

    friend constexpr bool operator==(ClassId, ClassId) = default;

    constexpr bool exists() const { return ordinal > 0; }
    // For none this is -1, so index(), and with it name() and super(), needs exists() to hold
    // first.
    constexpr int index() const { return ordinal - 1; }
    constexpr const char* name() const { return kClassHeadings[index()].name; }
    constexpr ClassId super() const;
    // Climbs until the superclass is none: KVLegendBoxTQZ goes through KVTextBoxTQZ and KVBoxTQZ
    // to KVDrawObjTQZ. KVNotInitialzedExceptionTQZ is its own root, since its superclass is not in
    // the table.
    constexpr ClassId root() const { return super().exists() ? super().root() : *this; }
    // The exists() test ends the recursion: above a root, super() gives none, and a further step
    // would read kSuperclasses at -1. None is not a kind of anything, itself included.
    constexpr bool isA(ClassId other) const { return exists() && (*this == other || super().isA(other)); }
};

// Looks up each superclass once, at compile time, so that super() is a plain array read. orEmpty
// stands between because a string_view must not be made from a null pointer; a root's entry stays
// none.
inline constexpr auto kSuperclasses = [] {
    std::array<ClassId, kClassCount> superclasses;
    for (int i = 0; i < kClassCount; ++i) superclasses[i] = ClassId::named(orEmpty(kClassHeadings[i].superName));
    return superclasses;
}();

// Defined only here because the table it reads holds ClassId values and so needs the class to be
// complete.
constexpr ClassId ClassId::super() const { return kSuperclasses[index()]; }

}  // namespace plotwerk::plugin
