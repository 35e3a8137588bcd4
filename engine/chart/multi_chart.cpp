/*
 * Combines several charts into one picture. Charts are held by weak reference with their
 * positions, and children() rebuilds the list of living ones whenever layout, painting, image maps
 * or JSON need it. Offsets are asked outwards through the container, while data area edges,
 * painting and output go inwards to the children. Two flags, set for the length of a call, stop
 * either direction from running in circles.
 */
#include "chart/multi_chart.h"

#include <algorithm>
#include <optional>

#include "base/scoped_value.h"
#include "chart/base_chart_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

class MultiChartImpl final : public MultiChart, public BaseChartImpl {
public:
    void addChart(int x, int y, BaseChart* chart) override;
    BaseChart* getChart(int index) override;
    int getChartCount() const override { return countOf(children()); }
    void setMainChart(const BaseChart* chart) override;

    using BaseChartImpl::getAbsOffsetX;
    using BaseChartImpl::getAbsOffsetY;
    int getAbsOffsetX(const BaseChart* chart) const override { return absOffset(chart, &Point::x); }
    int getAbsOffsetY(const BaseChart* chart) const override { return absOffset(chart, &Point::y); }
    double getProperty(int id) const override;
    void onJSONize(JSONBuilder& json) override;

private:
    struct Entry {
        Point position;
        std::weak_ptr<BaseChart> chart;
    };

    // The plain pointer does not keep the chart alive, so a list from children() has to be used at
    // once and not stored.
    struct Child {
        Point position;
        BaseChart* chart;
    };

    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    /// The charts that have been added and still exist.
    std::vector<Child> children() const;
    /// Where a chart was first added.
    std::optional<Point> positionOf(const BaseChart* chart) const;
    int absOffset(const BaseChart* chart, int Point::*axis) const;
    double outermostEdge(int side) const;

    std::vector<Entry> entries_;
    std::weak_ptr<BaseChart> mainChart_;

    // Multi-charts can be made to hold each other. These end the recursion, outwards and inwards.
    mutable bool isAskingContainer_ = false;
    mutable bool isVisitingChildren_ = false;
};

/// One edge of the data area of a chart that lies at `position`.
double dataAreaEdge(const BaseChart& chart, Point position, int side) {
    // The child answers in its own coordinates; adding its position moves the edge into those of
    // the chart that holds it.
    return chart.getProperty(kDataAreaEdgeProperty + side) +
           (side == kTop || side == kBottom ? position.y : position.x);
}

void MultiChartImpl::addChart(int x, int y, BaseChart* chart) {
    if (!chart) return;
    entries_.push_back({{x, y}, chart->weakRef()});
    chart->setContainer(this);
}

BaseChart* MultiChartImpl::getChart(int index) {
    if (index == kMainChartIndex) return mainChart_.lock().get();
    const std::vector<Child> all = children();
    // The index counts living charts only: once the first of three is destroyed, index 0 gives the
    // second.
    return hasIndex(all, index) ? all[index].chart : nullptr;
}

void MultiChartImpl::setMainChart(const BaseChart* chart) {
    mainChart_ = chart ? chart->weakRef() : std::weak_ptr<BaseChart>();
}

std::vector<MultiChartImpl::Child> MultiChartImpl::children() const {
    std::vector<Child> living;
    living.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        if (BaseChart* chart = entry.chart.lock().get()) living.push_back({entry.position, chart});
    }
    return living;
}

std::optional<Point> MultiChartImpl::positionOf(const BaseChart* chart) const {
    for (const Entry& entry : entries_) {
        // Without the test for null, a null chart would match an entry whose chart is gone.
        if (chart && entry.chart.lock().get() == chart) return entry.position;
    }
    return std::nullopt;
}

int MultiChartImpl::absOffset(const BaseChart* chart, int Point::*axis) const {
    const std::optional<Point> position = positionOf(chart);
    // Being asked again while still asking the container means a circle, which the 0 ends.
    if (isAskingContainer_ || chart == this || !position) return 0;
    const ScopedValue asking(isAskingContainer_, true);
    // The container may in turn ask further out. A chart at x 50 in a multi-chart that lies at 100
    // gets 150.
    return clampToInt(int64_t{(*position).*axis} + (axis == &Point::x ? getAbsOffsetX() : getAbsOffsetY()));
}

double MultiChartImpl::getProperty(int id) const {
    // The low byte of the id names the side, the rest the kind of property.
    const int side = id & 0xFF;
    const BaseChart* main = mainChart_.lock().get();
    // While children are being visited, a question that comes back here gets this chart's plain
    // answer instead of starting another round.
    if (id - side != kDataAreaEdgeProperty || !main || isVisitingChildren_) return BaseChartImpl::getProperty(id);

    const ScopedValue visiting(isVisitingChildren_, true);
    // A main chart that was never added has no position and counts as lying at (0, 0).
    return main == this ? outermostEdge(side) : dataAreaEdge(*main, positionOf(main).value_or(Point{}), side);
}

/// One edge of the rectangle around the data areas of all children.
double MultiChartImpl::outermostEdge(int side) const {
    std::vector<double> edges;
    for (const Child& child : children()) edges.push_back(dataAreaEdge(*child.chart, child.position, side));
    if (edges.empty()) return BaseChartImpl::getProperty(kDataAreaEdgeProperty + side);
    // Left edges at 60 and 340 give 60, while right edges at 280 and 560 give 560.
    return side == kLeft || side == kTop ? *std::min_element(edges.begin(), edges.end())
                                         : *std::max_element(edges.begin(), edges.end());
}

// A chart lays itself out only once, so these two need no guard.

void MultiChartImpl::onLayoutLegend() {
    for (const Child& child : children()) child.chart->layoutLegend();
}

void MultiChartImpl::onLayoutChart() {
    for (const Child& child : children()) child.chart->layout();
}

void MultiChartImpl::onPaint() {
    const ScopedValue visiting(isVisitingChildren_, true);
    for (const auto& [position, chart] : children()) {
        const auto* multi = dynamic_cast<const MultiChartImpl*>(chart);
        // A multi-chart that is already painting further out, this one included, is passed over;
        // painting it again would not end.
        if (multi && multi->isVisitingChildren_) continue;
        getRawDrawArea()->merge(chart->makeChart3(), position.x, position.y, kTopLeft, 0);
    }
}

const char* MultiChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                              int offsetX, int offsetY) {
    if (isVisitingChildren_) return "";
    const ScopedValue visiting(isVisitingChildren_, true);
    nqv::ostrstream& areas = startImageMap();
    for (const auto& [position, chart] : children()) {
        // The position is added to the offset received, so nested multi-charts pass on the sum.
        areas << chart->getHTMLImageMap(url, queryFormat, extraAttr, clampToInt(int64_t{offsetX} + position.x),
                                        clampToInt(int64_t{offsetY} + position.y));
    }
    return areas.c_str();
}

void MultiChartImpl::onJSONize(JSONBuilder& json) {
    // The outer call has already opened the object for this chart, so writing nothing leaves it
    // empty.
    if (isVisitingChildren_) return;
    const ScopedValue visiting(isVisitingChildren_, true);
    json.attr("charts").startArray();
    for (const Child& child : children()) {
        // These offsets include those of the containers further out, unlike the stored position.
        json.startObj().av("x", getAbsOffsetX(child.chart)).av("y", getAbsOffsetY(child.chart));
        child.chart->onJSONize(json.attr("c").startObj());
        json.endObj().endObj();
    }
    json.endArray();
}

}  // namespace

MultiChart* MultiChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<MultiChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace plotwerk
