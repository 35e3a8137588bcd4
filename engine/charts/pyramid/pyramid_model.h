// The solid of a pyramid chart. Before the view is applied it stands on y = 0 with a base of radius 1, and is 2 high.
#pragma once

#include <memory>
#include <vector>

#include "charts/pyramid/pyramid_style.h"
#include "threed/threed_engine.h"

namespace plotwerk {

/// The part of the solid that belongs to one layer which takes room.
struct PyramidSlice {
    /// Whether it holds the neck of a funnel, and so has a ring of side faces on either side of that.
    bool isSplit() const { return partCount == 2; }

    int layerNo = 0;
    double amount = 0;  ///< Above 0.
    int color = 0;
    PyramidLayerStyle style;  ///< With everything set.

    // What `buildPyramid` adds. Bottom is the side toward the base, which in a funnel is up.
    std::vector<Surface3D*> sides = {};
    Surface3D* bottom = nullptr;
    Surface3D* top = nullptr;
    int partCount = 1;
};

struct PyramidModel {
    /// In the flags of side faces and of the edges that run up them: labels may be placed here.
    static constexpr int kBearsLabels = 1;

    bool isSeenFromAbove() const { return up->z >= 0; }
    bool isUpsideDown() const { return up->y < 0; }

    ThreeDEngine engine;
    std::vector<PyramidSlice> slices;  ///< From the base on; never empty.
    int segmentCount = 0;              ///< The side faces in one ring.
    bool isFlat = false;               ///< Only the profile is built, as a front and a back.
    const Point3D* up = nullptr;
    /// From the middle of the labelled part of the split slice to the middle of all of it.
    Point3D* neckOffset = nullptr;
    int litFace = -1;  ///< The side face of each ring that looks most directly at the viewer, if any does.
};

/// Builds the solid, turns it into the view and lights it. Null if there are no slices, or their gaps leave no room.
/// `layerCount` includes the layers that take no room.
std::unique_ptr<PyramidModel> buildPyramid(const PyramidShape& shape, const PyramidShading& shading,
                                           std::vector<PyramidSlice> slices, int layerCount, DrawArea& area);

}  // namespace plotwerk
