/*
 * Samples two lines into the parallel arrays `a_` and `b_`, cuts them into runs of one colour and
 * turns a run into a closed polygon. The constructor does all the reading of the line objects;
 * later steps work on the samples alone. `outline` asks `endOf` how the run closes on either side,
 * which depends on the samples just beyond it, and then joins the two thinned sides. Stretches and
 * most parameters called `column` count samples, and `columnOf` turns them into pixel columns.
 */
#include "draw/display_list/band.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/array_view.h"
#include "base/numeric.h"
#include "base/reduce_line.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

constexpr double kThinningTolerance = 0.3;
constexpr double kFlatTolerance = 1e-6;

double sample(LineObj& line, int column) { return finiteOrNoValue(line.getY(column)); }

double valueAt(DoubleArray line, int column) { return line.valueOr(column, kNoValue); }

/// How far towards the neighbouring column (0 to 1) two lines at a and b meet; nothing when they do not.
std::optional<double> meetingPoint(double a, double b, double neighbourA, double neighbourB) {
    // Touching lines meet here whatever the neighbours hold, so this test comes before the one for
    // missing values.
    if (a == b) return 0;
    if (isNoValue(neighbourA) || isNoValue(neighbourB)) return std::nullopt;
    if (neighbourA == neighbourB) return 1;
    // Lines that keep their order from one column to the next do not cross in between.
    if ((a > b) != (neighbourB > neighbourA)) return std::nullopt;
    // With a = 10, b = 20 and neighbours 18 and 14, t = -10 / (-4 + 10 - 20) ≈ 0.71, where both
    // lines are at about 15.7.
    const double t = (a - b) / ((neighbourB - neighbourA) + a - b);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

void thin(LineBand::Outline& side) {
    const int kept = nqv::reduceLine(side.x.data(), side.y.data(), 0, countOf(side.x) - 1, kThinningTolerance);
    side.x.resize(kept);
    side.y.resize(kept);
}

}  // namespace

// The sample count is the rounded-up quotient of `columns` - 1 and the step, plus one: 10 columns
// at step 4 give samples at 0, 4, 8 and 9.
LineBand::LineBand(LineObj& a, LineObj& b, int columns, const BandColors& colors)
    : columns_(columns),
      step_(columnStep(columns)),
      a_(static_cast<size_t>((int64_t{columns} - 1 + step_ - 1) / step_ + 1)),
      b_(a_.size()) {
    for (int column = 0; column < countOf(a_); ++column) {
        a_[column] = sample(a, columnOf(column));
        b_[column] = sample(b, columnOf(column));
        if (isNoValue(a_[column]) || isNoValue(b_[column])) continue;

        const bool isGap = a.isGap() || b.isGap();
        const int color = b_[column] < a_[column] ? (isGap ? colors.bSideGap : colors.bSide)
                                                  : (isGap ? colors.aSideGap : colors.aSide);
        // A column skipped for lack of a value leaves `end` behind, so the next one starts a new
        // stretch even in the same colour.
        if (!stretches_.empty() && stretches_.back().end == column && stretches_.back().color == color) {
            ++stretches_.back().end;
        } else {
            stretches_.push_back({column, column + 1, color});
        }
    }
}

const LineBand::Outline& LineBand::outline(const Stretch& stretch, int offsetX, int offsetY, int limit) {
    // For a limit of 200, y stays within 0.5 to 199.5. Taking the minimum and maximum keeps the
    // bounds in order for a limit below 1 as well.
    const double low = std::min(0.5, limit - 0.5);
    const double high = std::max(0.5, limit - 0.5);
    const auto add = [&](const Section& section) {
        outline_.x.push_back(section.x + offsetX);
        outline_.y.push_back(std::fmin(std::fmax(section.a, low), high) + offsetY);
        sideB_.y.push_back(std::fmin(std::fmax(section.b, low), high) + offsetY);
    };

    outline_.x.clear();
    outline_.y.clear();
    sideB_.y.clear();
    add(endOf(stretch.first, -1));
    for (int column = stretch.first; column < stretch.end; ++column) {
        add({static_cast<double>(columnOf(column)), a_[column], b_[column]});
    }
    add(endOf(stretch.end - 1, 1));
    // Both sides need their own x from here on, because thinning may drop different points from
    // each.
    sideB_.x = outline_.x;

    thin(outline_);
    thin(sideB_);
    // Side b is appended backwards so that the polygon runs round the area without crossing over.
    outline_.x.insert(outline_.x.end(), sideB_.x.rbegin(), sideB_.x.rend());
    outline_.y.insert(outline_.y.end(), sideB_.y.rbegin(), sideB_.y.rend());
    return outline_;
}

int LineBand::columnOf(int sample) const {
    return static_cast<int>(std::min(int64_t{sample} * step_, int64_t{columns_} - 1));
}

double LineBand::extrapolate(DoubleArray line, int sample, int outwards) const {
    const double y = line[sample];
    // The slope is that between two samples, which may lie several columns apart.
    const auto halfColumnTowards = [&](int other) { return 0.5 / std::abs(columnOf(other) - columnOf(sample)); };
    const int outer = sample + outwards;
    const int inner = sample - outwards;
    // With samples 4 columns apart, y = 10 and 18 at the outer one, half a column is 0.5 / 4 of
    // the way, which gives 11.
    if (!isNoValue(valueAt(line, outer))) return y + halfColumnTowards(outer) * (line[outer] - y);
    if (!isNoValue(valueAt(line, inner))) return y + halfColumnTowards(inner) * (y - line[inner]);
    return y;
}

LineBand::Section LineBand::endOf(int column, int outwards) const {
    // May lie one before the first sample or one past the last; `valueAt` then yields no value.
    const int neighbour = column + outwards;
    const double x = columnOf(column);
    const double a = a_[column];
    const double b = b_[column];

    const std::optional<double> t = meetingPoint(a, b, valueAt(a_, neighbour), valueAt(b_, neighbour));
    if (!t) return {x + 0.5 * outwards, extrapolate(a_, column, outwards), extrapolate(b_, column, outwards)};
    // Step lines jump between two columns: the stretch ends upright there instead of in a point.
    if (isFlatAround(std::max(column, neighbour))) return {x + 0.5 * outwards, a, b};
    // Only lines that touch at the first or last sample get here without a neighbour, as t is then
    // 0 without looking at one.
    if (!hasIndex(b_, neighbour)) return {x, a, b};
    const double y = b + (b_[neighbour] - b) * *t;
    return {x + *t * (columnOf(neighbour) - x), y, y};
}

/// Whether both lines are level on both sides of the boundary to the left of `rightColumn`.
bool LineBand::isFlatAround(int rightColumn) const {
    const auto isLevel = [this](int left) {
        return std::abs(a_[left + 1] - a_[left]) <= kFlatTolerance &&
               std::abs(b_[left + 1] - b_[left]) <= kFlatTolerance;
    };
    // Looks at four samples, from `rightColumn` - 2 to `rightColumn` + 1, and leaves out the pair
    // across the boundary, where the jump is.
    return rightColumn >= 2 && rightColumn + 1 < countOf(a_) && isLevel(rightColumn - 2) && isLevel(rightColumn);
}

}  // namespace plotwerk
