#include "threed/grid/grid_interpolator.h"

#include <array>
#include <vector>

namespace plotwerk {
namespace {

/// The stretch between two neighbouring data columns or rows, and the lengths of the stretches on either side of it.
/// Those are 0 where there is none.
struct Interval {
    int index = 0;  ///< Of its lower end, in ascending order.
    double start = 0;
    double length = 0;
    double lengthBefore = 0;
    double lengthAfter = 0;
    NodeRange nodes;  ///< From its lower end up to, but without, its upper one.
};

/// The values at the two ends of an interval, and one further out on each side.
struct Knots {
    double before;
    double start;
    double end;
    double after;
};

class LinearCurve {
public:
    static constexpr bool kReadsNeighbours = false;

    LinearCurve() = default;
    LinearCurve(const Interval&, const Knots& z) : start_(z.start), rise_(z.end - z.start) {}

    double at(double offset, double length) const { return start_ + rise_ * offset / length; }

private:
    double start_ = 0;
    double rise_ = 0;
};

/// A Hermite segment. An end without a neighbour has no curvature.
class CubicCurve {
public:
    static constexpr bool kReadsNeighbours = true;

    CubicCurve() = default;
    CubicCurve(const Interval& interval, const Knots& z) : start_(z.start) {
        const double h = interval.length;
        const double d = z.end - z.start;
        const auto tangent = [h, d](double otherLength, double otherRise) {
            const double weight = h / (std::abs(otherLength) + h);
            return (otherRise * weight / otherLength + (1 - weight) * d / h) * h;
        };
        const bool hasBefore = interval.lengthBefore != 0;
        const bool hasAfter = interval.lengthAfter != 0;
        const double m0 = hasBefore ? tangent(interval.lengthBefore, z.start - z.before) : d;
        const double m1 = hasAfter ? tangent(interval.lengthAfter, z.after - z.end) : d;

        c_ = m0;
        if (hasBefore && hasAfter) {
            a_ = m0 + m1 - 2 * d;
            b_ = 3 * d - 2 * m0 - m1;
        } else if (hasBefore) {
            a_ = (m0 - d) / 2;
            b_ = -3 * a_;
        } else if (hasAfter) {
            a_ = (m1 - d) / 2;
            c_ = (3 * d - m1) / 2;
        }
    }

    double at(double offset, double length) const {
        const double t = offset / length;
        return start_ + t * (c_ + t * (b_ + t * a_));
    }

private:
    double start_ = 0;
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;
};

/// The data's columns or rows in ascending order, whichever way they were given.
class Positions {
public:
    Positions(IntArray coors, bool reversed) : coors_(coors), reversed_(reversed) {}

    int size() const { return coors_.size(); }
    /// The place in the data; indexes beyond either end stand for that end.
    int sourceOf(int index) const {
        index = std::clamp(index, 0, size() - 1);
        return reversed_ ? size() - 1 - index : index;
    }
    int64_t operator[](int index) const { return coors_[sourceOf(index)]; }
    int64_t back() const { return (*this)[size() - 1]; }

    bool overlaps(int nodeCount, int step) const { return back() >= 0 && (*this)[0] <= int64_t{nodeCount - 1} * step; }

    /// The intervals that hold nodes.
    std::vector<Interval> intervals(const NodeGrid& out, int nodeCount) const {
        const auto lengthFrom = [this](int index) { return static_cast<double>((*this)[index + 1] - (*this)[index]); };
        std::vector<Interval> found;
        for (int i = 0; i + 1 < size(); ++i) {
            const NodeRange nodes = out.nodesWithin((*this)[i], (*this)[i + 1] - 1, nodeCount);
            if (nodes.empty()) continue;
            found.push_back(
                {i, static_cast<double>((*this)[i]), lengthFrom(i), lengthFrom(i - 1), lengthFrom(i + 1), nodes});
        }
        return found;
    }

private:
    IntArray coors_;
    bool reversed_;
};

NodeRange nearestNode(int64_t position, int step) {
    const int node = static_cast<int>((position + step / 2) / step);
    return {node, node};
}

template <class Curve>
class Resampler {
public:
    Resampler(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out)
        : x_(xCoor, xCoor.back() < xCoor.front()), y_(yCoor, yCoor.back() <= yCoor.front()), z_(z), out_(out) {}

    void run() {
        if (!x_.overlaps(out_.columns, out_.step) || !y_.overlaps(out_.rows(), out_.step)) return;
        const bool snaps = x_.size() == 1 && !Curve::kReadsNeighbours;
        columns_ = snaps ? nearestNode(x_[0], out_.step) : out_.nodesWithin(x_[0], x_.back(), out_.columns);
        if (columns_.empty()) return;
        lastColumn_ = snaps ? columns_ : out_.nodesWithin(x_.back(), x_.back(), out_.columns);
        xIntervals_ = x_.intervals(out_, out_.columns);

        curves_.resize(out_.columns);
        for (const Interval& interval : y_.intervals(out_, out_.rows())) fillRows(interval);
        copyRowsOnNodes();
    }

private:
    struct CachedRow {
        int index = -1;
        std::vector<double> values;
    };

    /// A data row, interpolated along x. Any four rows in sequence are held at the same time.
    const double* rowAt(int index) {
        index = std::clamp(index, 0, y_.size() - 1);
        CachedRow& row = rows_[index % rows_.size()];
        if (row.index != index) {
            row.index = index;
            row.values.resize(out_.columns);
            interpolateRow(&z_[y_.sourceOf(index) * x_.size()], row.values.data());
        }
        return row.values.data();
    }

    void interpolateRow(const double* data, double* nodes) const {
        const auto valueAt = [&](int index) { return data[x_.sourceOf(index)]; };
        for (const Interval& interval : xIntervals_) {
            const int i = interval.index;
            const Curve curve(interval, {valueAt(i - 1), valueAt(i), valueAt(i + 1), valueAt(i + 2)});
            for (int node = interval.nodes.first; node <= interval.nodes.last; ++node) {
                nodes[node] = curve.at(offsetOf(node, interval), interval.length);
            }
        }
        if (!lastColumn_.empty()) nodes[lastColumn_.first] = valueAt(x_.size() - 1);
    }

    void fillRows(const Interval& interval) {
        const double* start = rowAt(interval.index);
        const double* end = rowAt(interval.index + 1);
        const double* before = Curve::kReadsNeighbours ? rowAt(interval.index - 1) : start;
        const double* after = Curve::kReadsNeighbours ? rowAt(interval.index + 2) : end;
        const auto [first, last] = columns_;
        for (int i = first; i <= last; ++i) curves_[i] = Curve(interval, {before[i], start[i], end[i], after[i]});

        const double length = interval.length;
        for (int node = interval.nodes.first; node <= interval.nodes.last; ++node) {
            const double offset = offsetOf(node, interval);
            double* row = out_.row(node);
            for (int i = first; i <= last; ++i) row[i] = curves_[i].at(offset, length);
        }
    }

    /// Settles the nodes that the curves leave open: those of the top row, and those on which several rows lie, where
    /// the first of them holds.
    void copyRowsOnNodes() {
        for (int i = 0; i < y_.size(); ++i) {
            const bool isFirstThere = i == 0 || y_[i - 1] != y_[i];
            if (!isFirstThere || y_[i + 1] != y_[i]) continue;
            const NodeRange node =
                y_.size() == 1 ? nearestNode(y_[0], out_.step) : out_.nodesWithin(y_[i], y_[i], out_.rows());
            if (node.empty()) continue;
            const double* row = rowAt(i);
            std::copy(row + columns_.first, row + columns_.last + 1, out_.row(node.first) + columns_.first);
        }
    }

    double offsetOf(int node, const Interval& interval) const {
        return static_cast<double>(node) * out_.step - interval.start;
    }

    const Positions x_;
    const Positions y_;
    const DoubleArray z_;
    const NodeGrid out_;
    NodeRange columns_;     ///< Those that the data covers.
    NodeRange lastColumn_;  ///< The one that takes the last data column as it is, if any.
    std::vector<Interval> xIntervals_;
    std::array<CachedRow, 4> rows_;
    std::vector<Curve> curves_;  ///< Along y, one for each column.
};

template <class Curve>
void resample(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out) {
    if (!xCoor.empty() && !yCoor.empty() && out.rows() > 0) Resampler<Curve>(xCoor, yCoor, z, out).run();
}

}  // namespace

void GridInterpolator::linearInterpolate(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out) {
    resample<LinearCurve>(xCoor, yCoor, z, out);
}

void GridInterpolator::splineInterpolate(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out) {
    resample<CubicCurve>(xCoor, yCoor, z, out);
}

}  // namespace plotwerk
