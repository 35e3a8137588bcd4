/*
 * Finds an order in which the cells of a surface, and the two halves of each cell, can be painted
 * from far to near. The constructor places the eye in model coordinates, and also finds the floor
 * point nearest to it. cells() measures from that floor point, halvesOf() from the eye itself.
 */
#include "threed/surface/painting_order.h"

#include <algorithm>
#include <functional>

#include "threed/threed_engine.h"

namespace plotwerk {
namespace {

/// Without perspective the eye stands this many floor depths away, where distances to it still differ.
constexpr double kParallelViewDistance = 100;

PointF locateEye(const ThreeDEngine& engine, const PlotBox3D& box) {
    double distance = engine.getPerspective();
    if (distance == 0 || distance >= ThreeDEngine::kNoPerspective) distance = kParallelViewDistance * box.yDepth;

    // The eye in view space, less its part along the vertical axis of the model.
    const Matrix3D& view = engine.getTransform();
    // In view space the eye is (0, 0, distance). Taking away its part along `up`, which is
    // distance * up.z times `up`, leaves a vector level with the floor, so only x and z of the
    // offset are needed.
    const Point3D up = view * Point3D{0, 1, 0};
    const Point3D level{-distance * up.z * up.x, -distance * up.z * up.y, distance * (1 - up.z * up.z)};
    const Point3D offset = view.inverse() * level;
    return {box.xWidth / 2.0 + offset.x, box.yDepth / 2.0 + offset.z};
}

double clampToLength(double coor, int length) {
    return std::clamp<double>(coor, std::min(length, 0), std::max(length, 0));
}

/// Which of its two grid lines, 0 or 1, stands for a cell when its distance from the eye is taken.
int measuredLine(DoubleArray lines, double eye) {
    int nearest = 0;
    while (nearest + 1 < lines.size() && !(std::abs(eye - lines[nearest + 1]) > std::abs(eye - lines[nearest]))) {
        ++nearest;
    }
    return (lines.front() <= lines.back()) != (eye >= lines[nearest]) ? 1 : 0;
}

}  // namespace

PaintingOrder::PaintingOrder(const SurfaceMesh& mesh, const ThreeDEngine& engine, const PlotBox3D& box)
    : mesh_(mesh),
      eye_(locateEye(engine, box)),
      eyeOnFloor_{clampToLength(eye_.x, box.xWidth), clampToLength(eye_.y, box.yDepth)} {}

double PaintingOrder::squaredDistance(PointF from, int i, int j) const {
    const PointF way = from - PointF{mesh_.grid().columnCoors[i], mesh_.grid().rowCoors[j]};
    return way.x * way.x + way.y * way.y;
}

std::vector<SurfaceCell> PaintingOrder::cells() const {
    struct Key {
        int64_t distance;
        int i;
        int j;

        // Equal distances are decided by i and then j, so the order does not depend on the sort.
        auto operator<=>(const Key&) const = default;
    };
    const int columnOffset = measuredLine(mesh_.grid().columnCoors, eyeOnFloor_.x);
    const int rowOffset = measuredLine(mesh_.grid().rowCoors, eyeOnFloor_.y);

    std::vector<Key> keys;
    keys.reserve(mesh_.vertexCount());
    for (int j = 0; j + 1 < mesh_.rows(); ++j) {
        for (int i = 0; i + 1 < mesh_.columns(); ++i) {
            if (!mesh_.isComplete({i, j})) continue;
            keys.push_back({truncToInt64(squaredDistance(eyeOnFloor_, i + columnOffset, j + rowOffset) + 0.5), i, j});
        }
    }
    std::ranges::sort(keys, std::greater());

    std::vector<SurfaceCell> cells(keys.size());
    std::ranges::transform(keys, cells.begin(), [](const Key& key) { return SurfaceCell{key.i, key.j}; });
    return cells;
}

std::array<CellHalf, 2> PaintingOrder::halvesOf(SurfaceCell cell) const {
    // Compares the two corners off the shared diagonal. At equal distances, half A is painted
    // first.
    const bool isANearer = squaredDistance(eye_, cell.i, cell.j + 1) < squaredDistance(eye_, cell.i + 1, cell.j);
    return isANearer ? std::array{CellHalf::kB, CellHalf::kA} : std::array{CellHalf::kA, CellHalf::kB};
}

}  // namespace plotwerk
