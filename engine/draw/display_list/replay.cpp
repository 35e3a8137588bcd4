/*
 * Turns display list records back into calls on a back-end. A full replay offers each record first
 * to the drawing group and then to the definition group, while a replay of definitions only tracks
 * the list's size and picks out the wanted colour ids. Most operations take their parameter types
 * from the back-end method's signature, so the fields of a record must stand in the order of those
 * parameters; the others have a method that reads and rearranges them. Problems in a record are
 * reported to the target, and the replay goes on with the next one.
 */
#include "draw/display_list/replay.h"

#include <optional>

#include "draw/display_list/tile_grid.h"

namespace plotwerk {
namespace {

using Ints = std::span<const int>;
using Doubles = std::span<const double>;

/// Follows the points of a joined line: the first two are its lead-in, each further one ends a painted segment.
class JoinedLine {
public:
    explicit JoinedLine(Backend& target) : target_(target) {}

    void setStyle(int color, int width) {
        color_ = color;
        width_ = width;
    }

    // The first point is only stored, the second opens the line and each later one paints. For
    // (0,0), (10,0), (10,10) this calls startPolyLine from (0,0) to (10,0), then continuePolyLine
    // from (10,0) to (10,10). The count stops at 2, since nothing depends on more.
    void addPoint(double x, double y) {
        if (pointCount_ >= 2) {
            target_.continuePolyLine(x_, y_, x, y, color_, width_);
        } else if (++pointCount_ == 2) {
            // Two equal points give no direction to join from, so the line begins without a
            // lead-in.
            x == x_&& y == y_ ? target_.beginPolyLine() : target_.startPolyLine(x_, y_, x, y, width_);
        }
        x_ = x;
        y_ = y;
    }

private:
    Backend& target_;
    int color_ = 0;
    int width_ = 1;
    int pointCount_ = 0;
    double x_ = 0;
    double y_ = 0;
};

class Replay {
public:
    Replay(RecordReader& in, const ResourceTable& resources, Backend& target)
        : in_(in), resources_(resources), target_(target) {}

    void run() {
        while (in_.nextRecord()) {
            // Neither group reads a field before it has recognised the code, so the definition
            // group still finds the record whole, and the warning counts all of its fields.
            if (!draw() && !define()) warn(kUnknownOpCode, static_cast<int>(in_.opCode()));
            // A warning moves the reader to the record's end, so a record that was already given
            // up is not reported again here.
            if (in_.hasFields()) warn(kExtraBytes, static_cast<int>(in_.opCode()));
        }
    }

    /// Passes over the drawing, but follows its size, against which relative colours are measured.
    void runDefinitions(const std::set<int>& ids) {
        // Having a value here makes width() and height() answer for the list and no longer for the
        // target. It stays 1 x 1 until a size record is met.
        listSize_ = Size{1, 1};
        while (in_.nextRecord()) {
            switch (in_.opCode()) {
                case OpCode::SetSize:
                case OpCode::Resize: {
                    // Only the first two fields matter here. Whatever follows them is passed over,
                    // because the next record is found from the end of this one.
                    const auto [width, height] = in_.readAll<int, int>();
                    listSize_ = Size{width, height};
                    break;
                }
                // Kept away from the default branch, which would take the record's first field for
                // a colour id.
                case OpCode::SetSubDrawMode: break;
                default:
                    // The id is read through a copy of the reader, so the original still stands at
                    // the first field and define() can read the id again. A drawing record whose
                    // first field happens to equal a wanted id does no harm: define() does not
                    // know its code and returns false.
                    if (ids.contains(RecordReader(in_).read<int>())) define();
            }
        }
    }

private:
    /// False when the record is not of this group.
    bool draw() {
        switch (in_.opCode()) {
            case OpCode::SetSize: call(target_, &Backend::setSize); break;
            case OpCode::Resize: call(target_, &Backend::resize); break;
            case OpCode::AffineTransform: call(target_, &Backend::affineTransform); break;
            case OpCode::SetClipRect: call(target_, &Backend::setClipRect); break;
            case OpCode::SetBgColor: call(target_, &Backend::setBgColor); break;
            case OpCode::SetBgRoundedClip: call(target_, &Backend::setBgRoundedClip); break;
            case OpCode::SetBgDropShadow: call(target_, &Backend::setBgDropShadow); break;
            case OpCode::Line: call(target_, &Backend::line); break;
            case OpCode::PolyLine: polyLine(); break;
            case OpCode::MultiLine: multiLine(); break;
            case OpCode::RoundedRect: uniformRoundedRect(); break;
            case OpCode::MultiRoundedRect: call(target_, &Backend::roundedRect); break;
            case OpCode::Polygon: polygon(); break;
            case OpCode::ExactPolygon: exactPolygon(); break;
            case OpCode::Shape: shape(); break;
            case OpCode::GouraudShadedTriangle: call(target_, &Backend::gouraudShadedTriangle); break;
            case OpCode::CommitSuperPixels: target_.commitSuperPixels(); break;
            // The id is the record's first field and is read while the arguments of callWith are
            // evaluated, so before callWith reads the remaining fields.
            case OpCode::Text: callWith(resources_.glyphs(in_.read<int>()), &Backend::text); break;
            case OpCode::DefineSymbol: callWith(readSymbol(), &Backend::defineSymbol); break;
            case OpCode::MergeWithScaling: callWith(readSymbol(), &Backend::mergeWithScaling); break;
            case OpCode::MergeWithRotation: callWith(readSymbol(), &Backend::mergeWithRotation); break;
            case OpCode::Tiles: tiles(); break;
            case OpCode::BeginGroup: call(target_, &Backend::beginGroup); break;
            case OpCode::EndGroup: target_.endGroup(); break;
            case OpCode::MergeBitMap: mergeBitMap(); break;
            case OpCode::LoadStream: loadStream(); break;
            default: return false;
        }
        return true;
    }

    bool define() {
        switch (in_.opCode()) {
            case OpCode::SetSubDrawMode: target_.setSubDrawMode(); break;
            case OpCode::AdjustBrightness: call(target_, &Backend::adjustBrightness); break;
            case OpCode::TransformedColor: call(target_, &Backend::transformedColor); break;
            case OpCode::BrushedTextureColor: call(target_, &Backend::brushedTextureColor); break;
            case OpCode::DashLineColor: call(target_, &Backend::dashLineColor); break;
            case OpCode::LinearGradientColor: linearGradient(1, 1); break;
            case OpCode::RadialGradientColor: radialGradient(); break;
            case OpCode::AngleGradientColor: call(target_, &Backend::angleGradientColor); break;
            // Relative coordinates are fractions of the drawing: on a list 400 wide, an x of 0.5
            // becomes 200. The plain variant passes factors of 1 and keeps its coordinates.
            case OpCode::RelativeLinearGradientColor: linearGradient(width(), height()); break;
            case OpCode::LightingColor: lighting(); break;
            case OpCode::LinearLightingColor: linearLighting(1, 1); break;
            case OpCode::RadialLightingColor: radialLighting(); break;
            case OpCode::RelativeLinearLightingColor: linearLighting(width(), height()); break;
            case OpCode::PatternColor: pattern(); break;
            case OpCode::PatternColor2: patternFile(); break;
            case OpCode::ZoneColor: call(target_, &Backend::zoneColor); break;
            default: return false;
        }
        return true;
    }

    /// Calls an operation whose parameters are the record's next fields, in their order.
    template <class Object, class... Parameters>
    void call(Object& object, void (Object::*operation)(Parameters...)) {
        // References and const are stripped from the parameter types so that the tuple holds
        // values of its own. The braces in readAll make the reads run from left to right, which
        // keeps them in record order.
        std::apply([&](const auto&... fields) { (object.*operation)(fields...); },
                   in_.readAll<std::remove_cvref_t<Parameters>...>());
    }

    /// The same with a resource as the first argument. Without the resource nothing is drawn.
    template <class Resource, class... Parameters>
    void callWith(Resource* resource, void (Backend::*operation)(Resource&, Parameters...)) {
        // Read even when the resource is null. Otherwise the fields would be left over and
        // reported as extra bytes.
        const auto arguments = in_.readAll<Parameters...>();
        if (resource) std::apply([&](auto... fields) { (target_.*operation)(*resource, fields...); }, arguments);
    }

    MetaDraw* readSymbol() { return resources_.symbol(in_.read<int>()); }

    /// The size of the drawing that the list describes, at the record being read.
    int width() const { return listSize_ ? listSize_->width : target_.getWidth(); }
    int height() const { return listSize_ ? listSize_->height : target_.getHeight(); }

    // The temporary string lives until reportError returns, so the pointer is valid during that
    // call only.
    void warn(std::string_view problem, int number) { target_.reportError(in_.skipRecord(problem, number).c_str()); }

    void polyLine() {
        JoinedLine line(target_);
        call(line, &JoinedLine::setStyle);
        const auto points = in_.read<Doubles>();
        // Comparing i + 1 with the size drops a lone last coordinate and also holds for an empty
        // array, where size - 1 would wrap around.
        for (size_t i = 0; i + 1 < points.size(); i += 2) line.addPoint(points[i], points[i + 1]);
    }

    void multiLine() {
        JoinedLine line(target_);
        // Each item is a kind word followed by its fields. A style item may come between points:
        // it applies to the segments painted after it and does not break the line.
        while (in_.hasFields()) {
            if (static_cast<RunItem>(in_.read<int>()) == RunItem::Style) {
                call(line, &JoinedLine::setStyle);
            } else {
                call(line, &JoinedLine::addPoint);
            }
        }
    }

    void uniformRoundedRect() {
        const auto [x1, y1, x2, y2, r, edge, fill] = in_.readAll<double, double, double, double, int, int, int>();
        // The record holds one radius and one edge colour, which are repeated here for the four
        // corners and the four sides.
        target_.roundedRect(x1, y1, x2, y2, {r, r, r, r}, {edge, edge, edge, edge}, fill);
    }

    void polygon() {
        // Both views point into the reader's scratch buffers, one each, and so stay valid together
        // until the call is done.
        const auto [edge, fill, x, y] = in_.readAll<int, int, Doubles, Doubles>();
        target_.polygon(x, y, edge, fill);
    }

    void exactPolygon() {
        const auto [fill, x, y] = in_.readAll<int, Doubles, Doubles>();
        target_.exactPolygon(x, y, fill);
    }

    void shape() {
        OutlineBuilder& outline = target_.outline();
        // The builder belongs to the target and is used again for each shape, so edges of an
        // earlier one must go first.
        outline.clear();
        // These fields lead the record, ahead of the edges, although they are needed only when the
        // outline is complete.
        const auto [fill, inset, noOutline] = in_.readAll<int, bool, bool>();
        while (in_.hasFields()) {
            const int kind = in_.read<int>();
            switch (static_cast<EdgeKind>(kind)) {
                case EdgeKind::Line: call(outline, &OutlineBuilder::addLine); break;
                case EdgeKind::Arc: call(outline, &OutlineBuilder::addArc); break;
                case EdgeKind::Arc2: call(outline, &OutlineBuilder::addArc2); break;
                // The number of fields of an unknown edge cannot be told, so the next edge cannot
                // be found either. The warning skips the rest of the record, which ends the loop,
                // and the edges gathered so far are still painted.
                default: warn(kUnknownEdgeKind, kind);
            }
        }
        outline.paint(fill, inset, noOutline);
    }

    void tiles() {
        const auto [id, grid] = TilesRecord::read(in_);
        // The grid has been read by now, so a missing symbol leaves no extra bytes behind.
        if (MetaDraw* symbol = resources_.symbol(id)) target_.mergeTiles(*symbol, grid);
    }

    void mergeBitMap() {
        const auto [id, width, x, y] = in_.readAll<int, int, int, int>();
        // Unlike a missing symbol, missing pixels do not suppress the call: the target gets an
        // empty span.
        target_.mergeBitMap(resources_.pixels(id), width, x, y);
    }

    void loadStream() {
        const auto [id, imageType, width, height] = in_.readAll<int, int, int, int>();
        target_.loadStream(resources_.imageBytes(id), imageType, width, height);
    }

    void linearGradient(double scaleX, double scaleY) {
        const auto [id, x1, y1, x2, y2, periodic, table] =
            in_.readAll<int, double, double, double, double, bool, Ints>();
        // The table comes last in the record but before the flag in the call, hence the named
        // fields and not a plain call().
        target_.linearGradientColor(id, x1 * scaleX, y1 * scaleY, x2 * scaleX, y2 * scaleY, table, periodic);
    }

    void radialGradient() {
        const auto [id, cx, cy, rx, ry, periodic, table] = in_.readAll<int, int, int, int, int, bool, Ints>();
        target_.radialGradientColor(id, cx, cy, rx, ry, table, periodic);
    }

    void lighting() {
        const auto [id, base, angle, scale, x0, y0, periodic, table] =
            in_.readAll<int, int, double, double, double, double, bool, Ints>();
        target_.lightingColor(id, table, base, angle, scale, x0, y0, periodic);
    }

    void linearLighting(double scaleX, double scaleY) {
        const auto [id, base, x1, y1, x2, y2, periodic, table] =
            in_.readAll<int, int, double, double, double, double, bool, Ints>();
        target_.linearLightingColor(id, table, base, x1 * scaleX, y1 * scaleY, x2 * scaleX, y2 * scaleY, periodic);
    }

    void radialLighting() {
        const auto [id, base, cx, cy, rx, ry, table] = in_.readAll<int, int, int, int, int, int, Ints>();
        target_.radialLightingColor(id, table, base, cx, cy, rx, ry);
    }

    void pattern() {
        const auto [id, originX, originY, width, height, pixels] = in_.readAll<int, int, int, int, int, Ints>();
        target_.patternColor(id, pixels, width, height, originX, originY);
    }

    void patternFile() {
        // The name points into the reader's scratch text, which the next text read overwrites.
        const auto [id, originX, originY, fileName] = in_.readAll<int, int, int, const char*>();
        target_.patternColor2(id, fileName, originX, originY);
    }

    RecordReader& in_;
    const ResourceTable& resources_;
    Backend& target_;
    std::optional<Size> listSize_;  ///< When the list is not the target's own.
};

}  // namespace

// Replay keeps references only, so all three arguments must outlive the run. The reader is left at
// the end of its list.
void replayRecords(RecordReader& reader, const ResourceTable& resources, Backend& target) {
    Replay(reader, resources, target).run();
}

void replayColorDefinitions(RecordReader& reader, Backend& target, const std::set<int>& ids) {
    // Definitions refer to no resources.
    const ResourceTable none;
    Replay(reader, none, target).runDefinitions(ids);
}

}  // namespace plotwerk
