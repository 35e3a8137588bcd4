/*
 * Paints the planar faces of solids and gathers their outlines. Corners are read from the edge
 * loop, converted to display positions by the engine and filled by vertex shading, a brush or one
 * flat colour. A face is painted first and then asked for its edges. The painted flags of the
 * faces and the collected flags of the edges they share settle which face hands an edge to the
 * tracer.
 */
#include "threed/surface3d.h"

#include "base/color.h"
#include "draw/draw_area.h"
#include "threed/curve_tracer.h"
#include "threed/threed_engine.h"

namespace plotwerk {

// ---- Edges ----

Point3D* Edge3D::sharedPoint(const Edge3D& other) const {
    // Ends match by address, so two separate points with equal coordinates are not shared.
    if (a == other.a || a == other.b) return a;
    return b == other.a || b == other.b ? b : nullptr;
}

const Point3D& loopVertex(const std::vector<Edge3D*>& loop, int index) {
    const Edge3D& previous = index > 0 ? *loop[index - 1] : *loop.back();
    const Point3D* shared = loop[index]->sharedPoint(previous);
    return shared ? *shared : *loop[index]->a;
}

// ---- The gradient brush ----

int Lighting3D::getColor(ThreeDEngine* engine, DrawArea* area, Surface3D* surface) const {
    // Lines of equal brightness lie in the surface, across the run. On screen the gradient is at right angles to them.
    const Point3D run = *end_ - *start_;
    const Point3D level = cross(run, *surface->getNormal());
    const double levelSquared = level.x * level.x + level.y * level.y;
    // Projects the run onto the screen direction (level.y, -level.x), so that the gradient ends
    // level with end_. For run (3, 4, 0) and normal (0, 0, 1), level is (4, -3, 0), the scale is
    // -1 and the gradient spans (3, 4). If level has no extent on screen, the scale of 0 puts both
    // gradient ends on start_.
    const double scale = levelSquared == 0 ? 0 : (run.x * level.y - run.y * level.x) / levelSquared;

    const PointF from = engine->toDisplay(*start_);
    const PointF to = engine->toDisplay(*start_ + Point3D{level.y, -level.x, 0} * scale);
    return area->adjustedLinearGradientColor(table_, surface->color, truncToInt(from.x), truncToInt(from.y),
                                             truncToInt(to.x), truncToInt(to.y));
}

void Lighting3D::freeColor(DrawArea* area, int color) const { area->releaseDynamicColor(color); }

// ---- Surfaces ----

Surface3D::Surface3D(Edge3D* const* loop, Point3D* const* normals, int count, int baseColor) : color(baseColor) {
    if (count <= 0) return;
    edges.assign(loop, loop + count);
    if (normals) vertexNormals.assign(normals, normals + count);
}

void Surface3D::setReflection(double ambient, double diffuse, double specular, double shininess) {
    if (ambient >= 0) ambient_ = ambient;
    if (diffuse >= 0) diffuse_ = diffuse;
    if (specular >= 0) specular_ = specular;
    if (shininess >= 0) shininess_ = shininess;
}

const Point3D* Surface3D::getNormal() {
    // Zero doubles as the mark for "not worked out yet", so a surface without area is summed again
    // on each call.
    if (!normal_.isZero()) return &normal_;
    const int count = countOf(edges);
    Point3D sum;
    for (int i = 0; i < count; ++i) sum = sum + newellTerm(loopVertex(edges, i), loopVertex(edges, (i + 1) % count));
    normal_ = normalized(sum);
    return &normal_;
}

double Surface3D::brightnessAt(const ThreeDEngine& engine, const Point3D* normal) const {
    return engine.computeBrightness(normal, ambient_, diffuse_, specular_, shininess_);
}

void Surface3D::paint(ThreeDEngine* engine, DrawArea* area) {
    painted = true;
    std::vector<double> x(edges.size());
    std::vector<double> y(edges.size());
    for (int i = 0; i < countOf(edges); ++i) {
        const PointF vertex = engine->toDisplay(loopVertex(edges, i));
        x[i] = vertex.x;
        y[i] = vertex.y;
    }

    if (hasVertexNormals()) {
        paintSmooth(*engine, *area, x, y);
    } else if (brush_) {
        const int fill = brush_->getColor(engine, area, this);
        area->exactPolygon(x, y, fill);
        brush_->freeColor(area, fill);
    } else {
        area->exactPolygon(x, y, area->adjustBrightness(color, brightnessAt(*engine, getNormal())));
    }
}

void Surface3D::paintSmooth(const ThreeDEngine& engine, DrawArea& area, DoubleArray x, DoubleArray y) const {
    // An empty surface gets here too, because its zero normals match its zero edges in number.
    if (x.size() < 3) return;
    const double first = brightnessAt(engine, vertexNormals[0]);
    double previous = brightnessAt(engine, vertexNormals[1]);
    for (int i = 2; i < x.size(); ++i) {
        const double current = brightnessAt(engine, vertexNormals[i]);
        // The triangles fan out from corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3,
        // 4).
        area.gouraudShadedTriangle(x[0], y[0], first, x[i - 1], y[i - 1], previous, x[i], y[i], current, color);
        previous = current;
    }
}

bool Surface3D::showsEdgeTo(Surface3D& neighbor) {
    // A neighbour still to be painted gets the edge, as its fill could cover a line drawn now. A
    // front-facing surface keeps the edge if that neighbour does not face front.
    const bool leftToNeighbor = !neighbor.painted && (!isFrontFacing() || neighbor.isFrontFacing());
    // Without the test for a group above 0, surfaces left at the default of -1 would pass for one
    // body. Within a body, an edge shows only where the facing changes, along the silhouette.
    const bool sameSmoothBody = hasVertexNormals() && groupId > 0 && neighbor.groupId == groupId;
    return !leftToNeighbor && !(sameSmoothBody && neighbor.isFrontFacing() == isFrontFacing());
}

void Surface3D::collectEdge(CurveTracer* tracer, ThreeDEngine* engine) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Edge3D& edge = *edges[i];
        if (isTransparent(edge.color) || edge.collected) continue;
        Surface3D* const neighbor = edge.surface1 == this ? edge.surface2 : edge.surface1;
        if (neighbor && !showsEdgeTo(*neighbor)) continue;

        // If this edge meets the next one at a, the loop runs from b to a. Swapping the ends then
        // makes the segment follow the loop.
        const bool runsBackward = edge.sharedPoint(*edges[(i + 1) % edges.size()]) == edge.a;
        const PointF from = engine->toDisplay(runsBackward ? *edge.b : *edge.a);
        const PointF to = engine->toDisplay(runsBackward ? *edge.a : *edge.b);
        tracer->addSegment(from.x, from.y, to.x, to.y);
        // Both surfaces point to the same edge object, so this also keeps the neighbour from
        // adding it again.
        edge.collected = true;
    }
}

}  // namespace plotwerk
