/*
 * Gives the axes of a chart their scales from the data ranges of the layers. `run` collects the x
 * range and those of the two main y axes, makes x and the first y symmetric where asked, lays out
 * the axes and then lets each compute its scale. The order counts: the main x axes can take over
 * each other's ends, and a further x axis those of the first, so a model must be laid out before
 * the axis that follows it.
 */
#include "charts/xy/axis_scaling.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "charts/xy/axis_set.h"
#include "charts/xy/layer_stack.h"

namespace plotwerk {
namespace {

/// An empty range has its ends the wrong way round. They differ from `kNoValue`, which would leave a fixed scale open.
constexpr double kEmptyRangeEnd = 1.69e308;

/// A logarithmic scale for data that reach 0 covers at least this ratio.
constexpr double kLogScaleReach = 10000;

// The empty state needs no special case when ranges are joined: 1.69e308 loses to a real value in
// `std::min`, as -1.69e308 does in `std::max`. Check `hasValues` before using `reach`, which is
// 1.69e308 for an empty range.
struct ValueRange {
    double lower = kEmptyRangeEnd;
    double upper = -kEmptyRangeEnd;

    bool hasValues() const { return lower <= upper; }
    bool spansZero() const { return lower < 0 && upper > 0; }

    void include(ValueRange other) { *this = {std::min(lower, other.lower), std::max(upper, other.upper)}; }
    void include(double value) { include({value, value}); }
    /// The larger magnitude of the two ends.
    double reach() const { return std::max(std::abs(upper), std::abs(lower)); }
};

struct YRange : ValueRange {
    bool isPercentage = false;
};

/// The arguments of `Axis::setAutoScale`.
struct AutoScaleMargins {
    double topExtension;
    double bottomExtension;
    double zeroAffinity;
};

constexpr AutoScaleMargins kNoMargins{0, 0, 0};
constexpr AutoScaleMargins kSlimMargins{0.05, 0.05, 0.25};
constexpr AutoScaleMargins kValueMargins{0.1, 0.1, 0.8};
constexpr AutoScaleMargins kPriceMargins{0.1, 0.1, 0};

AutoScaleMargins defaultMargins(XYDataKind kind, bool isXType, int originMode) {
    if (kind == XYDataKind::kContour) return kNoMargins;
    if (kind == XYDataKind::kVector) return kSlimMargins;
    // Either condition is enough for the slim margins, since `||` binds tighter than `?:`.
    if (isXType) return (originMode & kYAxisAtOrigin) || kind == XYDataKind::kScatter ? kSlimMargins : kNoMargins;
    if (kind == XYDataKind::kPrices) return kPriceMargins;
    return originMode & kXAxisAtOrigin ? kSlimMargins : kValueMargins;
}

// `both` is taken before anything is mirrored, so x and y get the same reach. With
// `kXYAxisSymmetric`, x from -2 to 5 and y from -8 to 3 join to -8 to 5, and both become -8 to 8.
// The "if needed" modes test each axis by itself: one whose data stay on one side of 0 keeps its
// range.
void applySymmetry(ValueRange& x, ValueRange& y, int mode) {
    const auto mirror = [mode](ValueRange& range, double reach, SymmetryMode always, SymmetryMode ifNeeded) {
        if (range.hasValues() && ((mode & always) || ((mode & ifNeeded) && range.spansZero()))) range = {-reach, reach};
    };
    ValueRange both = x;
    both.include(y);
    mirror(y, both.reach(), kXYAxisSymmetric, kXYAxisSymmetricIfNeeded);
    mirror(x, both.reach(), kXYAxisSymmetric, kXYAxisSymmetricIfNeeded);
    mirror(x, x.reach(), kXAxisSymmetric, kXAxisSymmetricIfNeeded);
    mirror(y, y.reach(), kYAxisSymmetric, kYAxisSymmetricIfNeeded);
}

bool hasOwnScale(int scaleType) {
    return scaleType != kScaleUnset && scaleType != kScaleSynchronized && scaleType != kScaleCopied;
}

/// Gives an axis the ends of another, but no ticks.
void adoptScale(Axis& axis, const Axis& model) {
    axis.setLinearScale(model.getMinValue(), model.getMaxValue(), kNoValue, 0);
}

// Fills in a missing setting and overrides none. It can therefore be called both ways on a pair of
// axes: whichever has a setting passes it to the other.
void adoptIndent(Axis& axis, const Axis& model) {
    if (axis.getIndent() == kSwitchAuto && model.getIndent() != kSwitchAuto)
        axis.setIndent(model.getIndent() == kSwitchOn);
}

void showAsPercentage(Axis& axis) {
    if (axis.getScaleType() == kScaleUnset) axis.setAutoScale(0, 0, 0);
    if (isNullOrEmpty(axis.getFirstMultiFormat())) axis.setLabelFormat("{value}%");
}

class AxisScaler {
public:
    AxisScaler(const AxisSet& axes, const LayerStack& layers) : axes_(axes), layers_(layers.frontToBack()) {}

    void run(const ScalingOptions& options) const {
        setDefaultMargins(options.dataKind);
        ValueRange x = xRange();
        YRange y = yRange(axes_[AxisSet::kY]);
        const YRange y2 = yRange(axes_[AxisSet::kY2]);
        // `y` is passed as its base `ValueRange`, so mirroring replaces the two ends and leaves
        // `isPercentage` alone. The second and further y axes keep the range of their data, while
        // further x axes use the mirrored `x`.
        applySymmetry(x, y, options.symmetryMode);

        scaleMainXAxes(axes_[AxisSet::kX], axes_[AxisSet::kX2], x);
        scaleMainYAxis(axes_[AxisSet::kY], y);
        scaleMainYAxis(axes_[AxisSet::kY2], y2);
        // Must follow `scaleMainXAxes`, because a further x axis without a scale copies the ends
        // of the first.
        for (int index = AxisSet::kMainCount; index < axes_.size(); ++index) scaleFurtherAxis(axes_[index], x);
        for (int index = 0; index < axes_.size(); ++index) axes_[index].computeScale();
    }

private:
    void setDefaultMargins(XYDataKind kind) const {
        for (int index = 0; index < axes_.size(); ++index) {
            Axis& axis = axes_[index];
            const AutoScaleMargins margins = defaultMargins(kind, axes_.isXType(axis), axes_.arrangement().originMode);
            axis.setDefaultAutoScale(margins.topExtension, margins.bottomExtension, margins.zeroAffinity);
        }
    }

    ValueRange xRange() const {
        ValueRange range;
        for (const Layer* layer : layers_) range.include({layer->getMinX(), layer->getMaxX()});
        return range;
    }

    /// The first layer that shows percentages on the axis decides alone.
    YRange yRange(const Axis& axis) const {
        YRange range;
        for (const Layer* layer : layers_) {
            const ValueRange own{layer->getMinY(&axis), layer->getMaxY(&axis)};
            // Drops what was gathered from the layers in front of this one.
            if (layer->yIsPercentage(&axis)) return {own, true};
            range.include(own);
        }
        return range;
    }

    bool allEnumerated() const {
        // Also true when there are no layers.
        return std::all_of(layers_.begin(), layers_.end(), [](const Layer* layer) { return layer->xIsEnumerated(); });
    }

    /// Both x axes cover the data and each other's labels. One that has no scale follows the other.
    void scaleMainXAxes(Axis& first, Axis& second, ValueRange range) const {
        adoptIndent(first, second);
        adoptIndent(second, first);
        // The types are read before anything below sets a scale. An axis that merely follows the
        // other thus counts as unset and stays hidden.
        const int firstType = first.getScaleType();
        const int secondType = second.getScaleType();
        first.setVisible(firstType != kScaleUnset);
        second.setVisible(secondType != kScaleUnset);

        // Fixed scales widen the common range before it is handed back to them. With data from 0
        // to 10 and a second axis fixed at -5 to 8, the range becomes -5 to 10, and so does that
        // axis.
        for (const Axis* axis : {&first, &second}) {
            if (axis->getScaleType() != kScaleFixed) continue;
            range.include(axis->getMinValue());
            range.include(axis->getMaxValue());
        }
        if (firstType == kScaleFixed) first.setFixedScale(range.lower, range.upper);
        if (secondType == kScaleFixed) second.setFixedScale(range.lower, range.upper);

        if (hasOwnScale(secondType) && !hasOwnScale(firstType)) return layoutInTurn(second, first, range);
        if (firstType == kScaleUnset && allEnumerated()) first.setFixedScale(range.lower, range.upper);
        layoutInTurn(first, second, range);
    }

    void layoutInTurn(Axis& leader, Axis& follower, ValueRange range) const {
        // The leader goes first because `adoptScale` reads the ends that its layout has settled.
        layoutAxisRange(leader, range);
        if (follower.getScaleType() == kScaleUnset) adoptScale(follower, leader);
        layoutAxisRange(follower, range);
    }

    void scaleMainYAxis(Axis& axis, const YRange& range) const {
        axis.setVisible(range.hasValues());
        scaleYAxis(axis, range);
    }

    void scaleYAxis(Axis& axis, const YRange& range) const {
        if (range.isPercentage) showAsPercentage(axis);
        layoutAxisRange(axis, range);
    }

    void scaleFurtherAxis(Axis& axis, ValueRange x) const {
        if (!axes_.isXType(axis)) return scaleYAxis(axis, yRange(axis));
        if (axis.getScaleType() == kScaleUnset) adoptScale(axis, axes_[AxisSet::kX]);
        adoptIndent(axis, axes_[AxisSet::kX]);
        layoutAxisRange(axis, x);
    }

    void layoutAxisRange(Axis& axis, ValueRange range) const {
        // Relies on the order of the scale type constants: those after `kScaleAutomatic` are left
        // as they were set. An empty range also passes unchanged, since its lower end is above 0.
        const bool isAutomaticLog = axis.getScaleType() <= kScaleAutomatic && axis.isLogScale();
        if (isAutomaticLog && range.lower <= 0 && range.upper >= 0) range = onOneSideOfZero(axis, range);
        axis.layout(range.lower, range.upper);
    }

    /// A logarithmic scale cannot reach 0: it takes the side on which the data reach further.
    ValueRange onOneSideOfZero(const Axis& axis, ValueRange range) const {
        const bool isXType = axes_.isXType(axis);
        // For data from -20 to 500 the positive side wins, and the lower end starts at 500 / 10000
        // = 0.05. A smallest positive value of 0.01 pulls it down to 0.01, while one of 3 leaves
        // it at 0.05. The other branch does the same with the signs reversed.
        if (range.upper >= -range.lower) {
            range.lower = range.upper / kLogScaleReach;
            for (const Layer* layer : layers_) {
                range.lower = std::min(range.lower, isXType ? layer->getPosMinX() : layer->getPosMinY(&axis));
            }
        } else {
            range.upper = range.lower / kLogScaleReach;
            for (const Layer* layer : layers_) {
                range.upper = std::max(range.upper, isXType ? layer->getNegMaxX() : layer->getNegMaxY(&axis));
            }
        }
        return range;
    }

    const AxisSet& axes_;
    // Refers to the list inside the stack, which must outlive the scaler.
    const std::vector<Layer*>& layers_;
};

}  // namespace

void scaleAxes(const AxisSet& axes, const LayerStack& layers, const ScalingOptions& options) {
    AxisScaler(axes, layers).run(options);
}

}  // namespace plotwerk
