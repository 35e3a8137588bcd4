// The edges and faces that solids are made of. They are created by, and belong to, a `ThreeDEngine`.
#pragma once

#include <memory>
#include <vector>

#include "base/array_view.h"
#include "threed/geometry3d.h"

namespace plotwerk {

class CurveTracer;
class DrawArea;
class Surface3D;
class ThreeDEngine;

struct Edge3D {
    Point3D* a = nullptr;
    Point3D* b = nullptr;
    Surface3D* surface1 = nullptr;  ///< The first surface that uses the edge.
    Surface3D* surface2 = nullptr;  ///< The latest of the others.
    int color = 0;                  ///< Transparent for no outline.
    bool collected = false;         ///< Already handed to a curve tracer.
    int flags = 0;                  ///< For the owner's use.

    /// The end that `other` has as well, or null.
    Point3D* sharedPoint(const Edge3D& other) const;
};

/// The corner at which edge `index` of a closed loop begins. Should the loop be broken there, one end of that edge.
const Point3D& loopVertex(const std::vector<Edge3D*>& loop, int index);

/// Colours a surface in place of flat shading.
class ColorBrush3D {
public:
    virtual ~ColorBrush3D() = default;

    virtual int getColor(ThreeDEngine* engine, DrawArea* area, Surface3D* surface) const = 0;
    /// Releases the result of `getColor` once the surface is painted.
    virtual void freeColor(DrawArea* area, int color) const = 0;
};

/// A gradient of brightness across a surface, from one engine point to another.
class Lighting3D final : public ColorBrush3D {
public:
    /// `table` holds (position, brightness in 1/1024) pairs, and is copied.
    Lighting3D(const Point3D* start, const Point3D* end, IntArray table)
        : start_(start), end_(end), table_(table.toVector()) {}

    int getColor(ThreeDEngine* engine, DrawArea* area, Surface3D* surface) const override;
    void freeColor(DrawArea* area, int color) const override;

private:
    const Point3D* start_;
    const Point3D* end_;
    std::vector<int> table_;
};

/// A planar polygon bounded by a closed loop of edges, counter-clockwise as seen from its front. Its normal is worked
/// out once, so nothing that needs it may be asked before `ThreeDEngine::commitTransform`.
class Surface3D {
public:
    /// `normals` is null, or has one for each vertex.
    Surface3D(Edge3D* const* loop, Point3D* const* normals, int count, int baseColor);

    /// A negative value leaves that setting as it is.
    void setReflection(double ambient, double diffuse, double specular, double shininess);
    void setColorBrush(std::unique_ptr<ColorBrush3D> brush) { brush_ = std::move(brush); }

    /// Of unit length, or zero for a surface without area.
    const Point3D* getNormal();
    bool isFrontFacing() { return getNormal()->z > kEdgeOnDepth; }
    bool isBackFacing() { return getNormal()->z < kEdgeOnDepth; }

    /// Fills the polygon: smoothly shaded if it has vertex normals, else by its brush or flat.
    void paint(ThreeDEngine* engine, DrawArea* area);
    /// Hands the tracer the outline that belongs over this surface, just painted. Each edge is handed over only once,
    /// and none that lies inside a smooth body.
    void collectEdge(CurveTracer* tracer, ThreeDEngine* engine);

    std::vector<Edge3D*> edges;
    std::vector<Point3D*> vertexNormals;  ///< They count only if there are as many as edges.
    int groupId = -1;                     ///< Above 0: shared by the surfaces of one smooth body.
    int color;
    int flags = 0;  ///< For the owner's use.
    bool painted = false;

private:
    /// A surface seen edge-on counts as facing away.
    static constexpr double kEdgeOnDepth = 0.001;

    bool hasVertexNormals() const { return vertexNormals.size() == edges.size(); }
    double brightnessAt(const ThreeDEngine& engine, const Point3D* normal) const;
    void paintSmooth(const ThreeDEngine& engine, DrawArea& area, DoubleArray x, DoubleArray y) const;
    bool showsEdgeTo(Surface3D& neighbor);

    double ambient_ = 1;
    double diffuse_ = 1;
    double specular_ = 0;
    double shininess_ = 0;
    std::unique_ptr<ColorBrush3D> brush_;
    Point3D normal_;  ///< Zero until it is first needed.
};

}  // namespace plotwerk
