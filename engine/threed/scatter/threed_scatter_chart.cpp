/*
 * Draws the symbols and drop lines of several groups in one 3-D box. Layout merges the bounds of
 * the groups, scales the axes to them and then prepares the symbols. Painting gathers the visible
 * points of the groups into one list sorted by depth, so that near symbols cover far ones across
 * groups, and hands each point back to its group to be drawn. The image map walks that list
 * backwards, so it depends on painting having filled it.
 */
#include "threed/scatter/threed_scatter_chart.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "text/format/image_map.h"
#include "text/format/kv_parser.h"
#include "threed/scatter/threed_scatter_group_impl.h"
#include "threed/threed_chart_impl.h"

namespace plotwerk {
namespace {

constexpr char kDefaultQuery[] = "x={x}&y={y}&z={z}&dataSet={dataSet}&dataSetName={name}";

bool isShown(double value, ValueSpan shown) { return !isNoValue(value) && shown.contains(value); }

/// A point that is shown, after the view transform.
struct ViewedPoint {
    Point3D position;
    Point3D foot;  ///< Of its drop line.
    int group;
    int item;
};

/// The indexes of the points in the order in which their feet are to be painted, from far to near.
std::vector<int> orderByFoot(const std::vector<ViewedPoint>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        // Equal depths fall back on the item and then on the place in `points`, so the result does
        // not depend on how the sort treats ties.
        return std::tie(points[a].foot.z, points[a].item, a) < std::tie(points[b].foot.z, points[b].item, b);
    });
    return order;
}

class ThreeDScatterChartImpl final : public ThreeDScatterChart, public ThreeDChartImpl {
public:
    ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData, const char* name,
                                        int symbol, int symbolSize, int fillColor, int edgeColor) override;

private:
    void onLayoutLegend() override;
    void layoutData() override;
    void paintData(int farCorner) override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void collectPoints(double floorLevel);
    // A viewed point holds only indexes, so its values are read again from the group's data.
    ScatterValue valueOf(const ViewedPoint& point) const { return groups_[point.group]->data().point(point.item); }

    std::vector<std::unique_ptr<ThreeDScatterGroupImpl>> groups_;
    std::vector<ViewedPoint> points_;  ///< As they were painted, from far to near.
};

ThreeDScatterGroup* ThreeDScatterChartImpl::addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                            const char* name, int symbol, int symbolSize, int fillColor,
                                                            int edgeColor) {
    // The count of groups so far is the place the new one takes in `groups_`, which
    // `ViewedPoint::group` relies on. The vector holds pointers, so the address returned stays
    // valid when it grows.
    auto group =
        std::make_unique<ThreeDScatterGroupImpl>(*this, countOf(groups_), name, ScatterData(xData, yData, zData));
    group->setDataSymbol(symbol, symbolSize, fillColor, edgeColor, 1);
    return groups_.emplace_back(std::move(group)).get();
}

void ThreeDScatterChartImpl::onLayoutLegend() {
    for (const auto& group : groups_) group->layoutLegend();
}

void ThreeDScatterChartImpl::layoutData() {
    ScatterBounds bounds;
    for (const auto& group : groups_) group->data().widen(bounds);
    xAxis()->layout(bounds.x.min, bounds.x.max);
    yAxis()->layout(bounds.y.min, bounds.y.max);
    zAxis()->layout(bounds.z.min, bounds.z.max);
    colorAxis()->layout(bounds.z.min, bounds.z.max);
    for (Axis* axis : {xAxis(), yAxis(), zAxis()}) axis->computeScale();
    // Comes last, because a symbol may take its colour from the middle of the colour axis, whose
    // range is set above.
    for (const auto& group : groups_) group->layoutSymbol();
}

void ThreeDScatterChartImpl::collectPoints(double floorLevel) {
    std::size_t capacity = 0;
    for (const auto& group : groups_) capacity += group->data().pointCount();
    points_.reserve(capacity);

    const ValueSpan xSpan = shownSpanOf(*xAxis());
    const ValueSpan ySpan = shownSpanOf(*yAxis());
    const ValueSpan zSpan = shownSpanOf(*zAxis());
    for (int group = 0; group < countOf(groups_); ++group) {
        const ScatterData& data = groups_[group]->data();
        for (int item = 0; item < data.pointCount(); ++item) {
            const auto [x, y, z] = data.point(item);
            // One coordinate that is missing or off its axis drops the whole point, and with it
            // the drop line and the hot spot.
            if (!isShown(x, xSpan) || !isShown(y, ySpan) || !isShown(z, zSpan)) continue;
            const Point3D model = toModel(x, y, z);
            const Point3D position = engine().transformPoint(model);
            // Without a depth a point has no place in the order, or in the picture.
            if (!std::isfinite(position.z)) continue;
            // The foot differs from the point only in the model's y, its vertical. It is
            // transformed on its own, since a tilted view gives it another depth than the point.
            points_.push_back({position, engine().transformPoint({model.x, floorLevel, model.z}), group, item});
        }
    }
    // At equal depth and with equal items, the point of the later group is painted on top.
    std::sort(points_.begin(), points_.end(), [](const ViewedPoint& a, const ViewedPoint& b) {
        return std::tie(a.position.z, a.item, a.group) < std::tie(b.position.z, b.item, b.group);
    });
}

/// Drop lines and symbols take turns, each from far to near.
void ThreeDScatterChartImpl::paintData(int farCorner) {
    // Seen from above the far corner lies on the floor, seen from below on the ceiling, so its y
    // is the level where drop lines end.
    collectPoints(plotBox().corner(farCorner).y);
    const bool hasDropLines =
        std::any_of(groups_.begin(), groups_.end(), [](const auto& group) { return group->hasDropLines(); });
    const std::vector<int> dropLineOrder = hasDropLines ? orderByFoot(points_) : std::vector<int>();

    const ThreeDEngine& view = engine();
    for (std::size_t rank = 0; rank < points_.size(); ++rank) {
        // The line and the symbol of one turn may belong to different points, as each order has
        // its own ranking. Points of groups without drop lines are ranked too, which keeps both
        // orders equally long; `paintDropLine` skips them.
        if (hasDropLines) {
            const ViewedPoint& line = points_[dropLineOrder[rank]];
            groups_[line.group]->paintDropLine(view.toDisplay(line.position), view.toDisplay(line.foot),
                                               valueOf(line).z);
        }
        const ViewedPoint& point = points_[rank];
        groups_[point.group]->paintSymbol(view.toDisplay(point.position), valueOf(point).z);
    }
}

/// A browser takes the first area under the pointer, so the nearest point comes first.
const char* ThreeDScatterChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                                      int offsetX, int offsetY) {
    if (isImageMapDisabled(url)) return nullptr;
    // The link is escaped for a URL and the attributes for HTML, so the same field can come out
    // differently in the two.
    const PreparedTemplate link(imageMapLink(url, queryFormat, kDefaultQuery).c_str(), KVParser::kEscapeUrl);
    const PreparedTemplate attributes(stripNoneMarks(extraAttr).c_str(), KVParser::kEscapeHtml);

    nqv::ostrstream& areas = startImageMap();
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        const ThreeDScatterGroupImpl& group = *groups_[point->group];
        const ScatterValue value = valueOf(*point);
        makeHTMLImageMap(areas, group.hotSpot(engine().toDisplay(point->position)), offsetX, offsetY,
                         group.formatTemplate(link, point->item, value),
                         group.formatTemplate(attributes, point->item, value));
    }
    return areas.c_str();
}

}  // namespace

ThreeDScatterChart* ThreeDScatterChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createThreeDChart<ThreeDScatterChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace plotwerk
