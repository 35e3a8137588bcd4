/*
 * Holds colour definitions back until emit() runs, then records them from the base colours, split
 * lines and sizes as they stand at that moment. Brushes that build on other colours remember what
 * they last recorded, so a repeated emit() can skip a definition that is already there.
 * forgetRecords() clears that memory and has to follow the removal of records, or a brush would
 * take a lost definition for a present one. The value scale works in two steps: a gradient that is
 * built once, and a transform of it that rescale() records for each plane.
 */
#include "draw/display_list/lazy_brushes.h"

#include <optional>

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// A base colour with one parameter, recorded again whenever the base resolves differently.
template <OpCode kOp, class Parameter>
class DerivedBrush final : public MetaBrush {
public:
    DerivedBrush(int base, Parameter parameter) : base_(base), parameter_(parameter) {}

    void emit(int id, ColorRecorder& root) override {
        const int base = root.resolve(base_);
        // The same base needs no second record, as the first one still holds. A base equal to the
        // id is recorded on every call, since the record replaces the very colour that it builds
        // on.
        if (base == recordedBase_ && base != id) return;
        recordedBase_ = base;
        root.list().record(kOp, id, base, parameter_);
    }

    void forgetRecords() override { recordedBase_.reset(); }

private:
    int base_;
    Parameter parameter_;
    std::optional<int> recordedBase_;
};

class MetaXYZoneBrush final : public MetaBrush {
public:
    MetaXYZoneBrush(Owned<SplitLine> splitLine, int colorA, int colorB)
        : splitLine_(std::move(splitLine)), colors_{colorB, colorA} {}

    void emit(int id, ColorRecorder& root) override {
        // Placing comes first because an inverted line exchanges the two colours that are resolved
        // next.
        if (!isPlaced_) place();
        const Colors colors{root.resolve(colors_.beyond), root.resolve(colors_.upTo)};
        if (colors == recorded_) return;
        recorded_ = colors;
        root.list().record(OpCode::ZoneColor, id, byY_, coordinate_, colors.beyond, colors.upTo);
    }

    void forgetRecords() override { recorded_.reset(); }

private:
    struct Colors {
        int beyond;
        int upTo;

        bool operator==(const Colors&) const = default;
    };

    // Runs once, at the first emit(); a second run would exchange the colours of an inverted line
    // back. The coordinate is rounded down, so 12.7 gives 12 and -0.5 gives -1.
    void place() {
        isPlaced_ = true;
        byY_ = splitLine_->isVertical();
        coordinate_ = floorToInt(splitLine_->getCoor());
        if (splitLine_->isInverted()) std::swap(colors_.beyond, colors_.upTo);
    }

    Owned<SplitLine> splitLine_;
    Colors colors_;
    std::optional<Colors> recorded_;
    bool isPlaced_ = false;
    bool byY_ = false;
    int coordinate_ = 0;
};

/// Lays a value scale out once, as a gradient along x, and shows it through a transform that changes with the plane.
class MetaTransformableZColor final : public MetaBrush {
public:
    explicit MetaTransformableZColor(Owned<TransformableGradient> source) : source_(std::move(source)) {}

    // Builds the gradient only; the id itself is defined by rescale(), which knows the plane.
    void emit(int, ColorRecorder& root) override { buildZGradient(root); }

    /// The ids that it took have gone with the records.
    void forgetRecords() override {
        isBuilt_ = false;
        unlitId_ = 0;
    }

    void rescale(int id, const ValuePlane& plane, double brightness, ColorRecorder& target) override {
        buildZGradient(target);
        // zMin and zMax go to table positions 2 and 999998, each position being 0.004096 pixels, in units of 1/4096.
        const double k = (4095983616.0 / (zMax_ - zMin_)) * 0.004096;
        // For a scale from 0 to 10, k is about 1677714.89, so z = 5 gives 8388608, which is 2048
        // pixels or position 500000, the middle of the table.
        const double c0 = 33.554432 - k * zMin_;
        // The second row is the perpendicular direction. It does not affect the colour, as the
        // gradient runs along x, but it keeps the map invertible wherever the plane has a slope.
        const AffineMap map{plane.dzdx * k, plane.dzdy * k, c0 + plane.z0 * k, -plane.dzdy, plane.dzdx, 0};
        if (brightness == 1.0) return target.list().record(OpCode::TransformedColor, id, gradientId_, map);

        // The brightness needs a colour to act on, so the transform goes under an id of its own,
        // which later calls define anew instead of taking another.
        if (unlitId_ == 0) unlitId_ = target.surface().newDynamicColor();
        target.list().record(OpCode::TransformedColor, unlitId_, gradientId_, map);
        target.list().record(OpCode::AdjustBrightness, id, unlitId_, brightness);
    }

private:
    static constexpr int kLastPosition = 1000000;
    static constexpr int kMargin = 2;  ///< Positions at either end for the colours of values outside the scale.
    static constexpr double kLength = 4096;

    void buildZGradient(ColorRecorder& target) {
        if (isBuilt_) return;
        isBuilt_ = true;
        const std::vector<double> thresholds = source_->getThresholds().toVector();
        zMin_ = thresholds.empty() ? 0 : thresholds.front();
        zMax_ = thresholds.empty() ? 0 : thresholds.back();
        // A scale without a range would divide by zero below and in rescale(). No thresholds give
        // -1 to 1, and a single one at 5 gives 4 to 6.
        if (zMin_ == zMax_) {
            zMin_ -= 1;
            zMax_ += 1;
        }
        const std::vector<int> table = gradientTable(thresholds);
        gradientId_ = target.surface().newDynamicColor();
        target.define(OpCode::LinearGradientColor, gradientId_, -0.5, -0.5, kLength - 0.5, -0.5, false,
                      target.resolveGradient(table));
    }

    std::vector<int> gradientTable(const std::vector<double>& thresholds) const {
        // The samples outside the scale lie 1% beyond its end values, or 0.01 where that value is
        // 0 and a percentage would not move it. A scale from 100 takes its lower sample at 99.
        const auto overshoot = [](double z) { return z == 0 ? 0.01 : std::abs(z) * 0.01; };
        const double scale = (kLastPosition - 2 * kMargin) / (zMax_ - zMin_);
        const bool isSmooth = source_->isSmooth();

        std::vector<int> table{0, source_->getColor(zMin_ - overshoot(zMin_))};
        for (const double& z : thresholds) {
            double position = nqv::round((z - zMin_) * scale) + kMargin;
            // A band ends with an extra stop one position lower that repeats the previous colour,
            // which makes the change abrupt. With thresholds 0, 5 and 10, the step at 5 lies at
            // 499999 and 500000, and the one at 10 moves up to 999998 and 999999.
            if (!isSmooth) {
                // The top value still belongs to the band below it.
                if (&z == &thresholds.back()) ++position;
                table.insert(table.end(), {truncToInt(position - 1), table.back()});
            }
            table.insert(table.end(), {truncToInt(position), source_->getColor(z)});
        }
        table.insert(table.end(), {kLastPosition, source_->getColor(zMax_ + overshoot(zMax_))});
        return table;
    }

    Owned<TransformableGradient> source_;
    bool isBuilt_ = false;
    double zMin_ = 0;
    double zMax_ = 0;
    int gradientId_ = 0;
    int unlitId_ = 0;  ///< The transformed gradient under a brightness other than 1; 0 until one is needed.
};

/// A relative axis as it goes into a record.
struct RecordedAxis {
    bool isRelative;
    double x1, y1, x2, y2;
};

/// The replay scales relative axes by the size at that point of the list, which a new background precedes.
RecordedAxis axisToRecord(const RelativeAxis& axis, const ColorRecorder& root) {
    // On a drawing of 400 by 300, an axis from (0, 0) to (0, 1) becomes (0, 0) to (0, 300).
    // Without a positive size it stays in fractions.
    const auto [width, height] = root.pendingSize();
    if (width <= 0 || height <= 0) return {true, axis.start.x, axis.start.y, axis.end.x, axis.end.y};
    return {false, width * axis.start.x, height * axis.start.y, width * axis.end.x, height * axis.end.y};
}

class MetaRelativeLinearGradientBrush final : public MetaBrush {
public:
    MetaRelativeLinearGradientBrush(std::span<const int> table, const RelativeAxis& axis)
        : table_(table.begin(), table.end()), axis_(axis) {}

    void emit(int id, ColorRecorder& root) override {
        const auto [isRelative, x1, y1, x2, y2] = axisToRecord(axis_, root);
        const OpCode op = isRelative ? OpCode::RelativeLinearGradientColor : OpCode::LinearGradientColor;
        root.define(op, id, x1, y1, x2, y2, false, std::span<const int>(table_));
    }

private:
    // A copy, since the span passed in may end before the first emit().
    std::vector<int> table_;
    RelativeAxis axis_;
};

class MetaRelativeLinearLightingBrush final : public MetaBrush {
public:
    MetaRelativeLinearLightingBrush(std::span<const int> table, int base, const RelativeAxis& axis)
        : table_(table.begin(), table.end()), base_(base), axis_(axis) {}

    void emit(int id, ColorRecorder& root) override {
        base_ = root.resolve(base_);
        if (base_ == recordedBase_.value_or(id)) return;
        recordedBase_ = base_;
        const auto [isRelative, x1, y1, x2, y2] = axisToRecord(axis_, root);
        const OpCode op = isRelative ? OpCode::RelativeLinearLightingColor : OpCode::LinearLightingColor;
        root.defineOn(op, id, base_, x1, y1, x2, y2, false, std::span<const int>(table_));
    }

    void forgetRecords() override { recordedBase_.reset(); }

private:
    std::vector<int> table_;
    int base_;
    RelativeAxis axis_;
    std::optional<int> recordedBase_;
};

}  // namespace

std::shared_ptr<MetaBrush> makeBrightnessBrush(int base, double factor) {
    return std::make_shared<DerivedBrush<OpCode::AdjustBrightness, double>>(base, factor);
}

std::shared_ptr<MetaBrush> makeDashBrush(int base, int dashPattern) {
    return std::make_shared<DerivedBrush<OpCode::DashLineColor, int>>(base, dashPattern);
}

std::shared_ptr<MetaBrush> makeZoneBrush(Owned<SplitLine> splitLine, int colorA, int colorB) {
    return std::make_shared<MetaXYZoneBrush>(std::move(splitLine), colorA, colorB);
}

// The brush owns the source and asks it for colours again if the gradient has to be rebuilt after
// forgetRecords().
std::shared_ptr<MetaBrush> makeValueScaleBrush(Owned<TransformableGradient> source) {
    return std::make_shared<MetaTransformableZColor>(std::move(source));
}

std::shared_ptr<MetaBrush> makeRelativeGradientBrush(std::span<const int> table, const RelativeAxis& axis) {
    return std::make_shared<MetaRelativeLinearGradientBrush>(table, axis);
}

std::shared_ptr<MetaBrush> makeRelativeLightingBrush(std::span<const int> table, int base, const RelativeAxis& axis) {
    return std::make_shared<MetaRelativeLinearLightingBrush>(table, base, axis);
}

}  // namespace plotwerk
