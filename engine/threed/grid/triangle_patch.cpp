#include "threed/grid/triangle_patch.h"

#include <array>

#include "base/plane_vectors.h"
#include "threed/grid/predicates.h"

namespace plotwerk {
namespace {

using plane::dot;

/// How far below 0 a barycentric weight may lie at a node that still belongs to the triangle.
constexpr double kWeightTolerance = 0.000001;

/// Rounds to a multiple of 2^-50, so that weights add up to exactly 1.
double quantize(double value) { return nqv::round(value * 0x1p50) * 0x1p-50; }

/// One number for each of the corners a, b and c.
using PerCorner = std::array<double, 3>;

class TrianglePatch {
public:
    TrianglePatch(const PatchCorner& a, const PatchCorner& b, const PatchCorner& c)
        : corners_{a, b, c},
          sides_{c.position - b.position, a.position - c.position, b.position - a.position},
          doubleArea_(static_cast<double>(crossProduct(sides_[0], sides_[1]))),
          isLevel_(a.z == b.z && b.z == c.z) {
        for (int i = 0; i < 3; ++i) {
            const int64_t difference = squaredLength(sides_[(i + 1) % 3]) - squaredLength(sides_[(i + 2) % 3]);
            skews_[i] = 3 * static_cast<double>(difference) / static_cast<double>(squaredLength(sides_[i]));
        }
    }

    void fill(const NodeGrid& out, NodeRange columns, NodeRange rows, bool smooth) const {
        for (int row = rows.first; row <= rows.last; ++row) {
            const int y = row * out.step;
            const NodeRange span = narrowed(columns, y, out.step);
            double* values = out.row(row);
            for (int column = span.first; column <= span.last; ++column) {
                const PerCorner weights = weightsAt({column * out.step, y});
                if (std::ranges::min(weights) < -kWeightTolerance) continue;
                values[column] = smooth ? cubicValue(weights) : linearValue(weights);
            }
        }
    }

private:
    /// Drops the columns that are surely outside in one row, so that a sliver costs no more than its rows.
    NodeRange narrowed(NodeRange columns, int y, int step) const {
        const double slack = 2 * kWeightTolerance * doubleArea_;
        for (int i = 0; i < 3; ++i) {
            const PointF side = toPointF(sides_[i]);
            if (side.y == 0) continue;
            const Point from = corners_[(i + 1) % 3].position;
            const double limit = (from.x + (side.x * (y - from.y) + slack) / side.y) / step;
            if (side.y > 0) {
                columns.last = std::min(columns.last, ceilToInt(limit));
            } else {
                columns.first = std::max(columns.first, floorToInt(limit));
            }
        }
        return columns;
    }

    PerCorner weightsAt(Point node) const {
        const Point offset = node - corners_[0].position;
        const double b = quantize(static_cast<double>(crossProduct(sides_[1], offset)) / doubleArea_);
        const double c = quantize(static_cast<double>(crossProduct(sides_[2], offset)) / doubleArea_);
        return {1 - b - c, b, c};
    }

    double linearValue(const PerCorner& w) const {
        return isLevel_ ? corners_[0].z : w[0] * corners_[0].z + w[1] * corners_[1].z + w[2] * corners_[2].z;
    }

    /// The piecewise cubic terms. The smallest weight tells in which third of the triangle the node lies.
    static PerCorner correctionsAt(const PerCorner& w) {
        const int k = static_cast<int>(std::ranges::min_element(w) - w.begin());
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        const double h = w[k] * w[k] / 2;
        PerCorner corrections;
        corrections[k] = (5 * h / 3 + w[i] * w[j]) * w[k] - h;
        corrections[i] = (w[j] - w[k] / 3) * h;
        corrections[j] = (w[i] - w[k] / 3) * h;
        return corrections;
    }

    double cubicValue(const PerCorner& w) const {
        const PerCorner v = correctionsAt(w);
        PerCorner bend;                 // Along each side.
        std::array<PointF, 3> atStart;  // How the gradient at the start of each side counts,
        std::array<PointF, 3> atEnd;    // and that at its end.
        for (int k = 0; k < 3; ++k) {
            const int i = (k + 1) % 3;
            const int j = (k + 2) % 3;
            bend[k] = quantize(skews_[k] * v[k] + (w[i] - w[j]) * w[i] * w[j] - v[i] + v[j]);
            atStart[k] = toPointF(sides_[k]) * (bend[k] + w[i] * w[j]);
            atEnd[k] = toPointF(sides_[k]) * (bend[k] - w[i] * w[j]);
        }

        const auto& [a, b, c] = corners_;
        const double slopes = (dot(atEnd[0] + atStart[1], c.gradient) + dot(atStart[0] + atEnd[2], b.gradient) +
                               dot(atEnd[1] + atStart[2], a.gradient)) /
                              2;
        if (slopes == 0 && isLevel_) return a.z;
        return (w[0] + bend[2] - bend[1]) * a.z + (w[1] + bend[0] - bend[2]) * b.z + (w[2] + bend[1] - bend[0]) * c.z +
               slopes;
    }

    std::array<PatchCorner, 3> corners_;
    std::array<Point, 3> sides_;  ///< Anticlockwise, each opposite the corner with its index.
    double doubleArea_;
    bool isLevel_;
    PerCorner skews_;  ///< How far off the middle of each side the opposite corner stands.
};

}  // namespace

void fillTrianglePatch(const PatchCorner& a, const PatchCorner& b, const PatchCorner& c, const NodeGrid& out,
                       bool smooth) {
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
    const NodeRange columns = out.nodesWithin(left, right, out.columns);
    const NodeRange rows = out.nodesWithin(bottom, top, out.rows());
    if (!columns.empty() && !rows.empty()) TrianglePatch(a, b, c).fill(out, columns, rows, smooth);
}

}  // namespace plotwerk
