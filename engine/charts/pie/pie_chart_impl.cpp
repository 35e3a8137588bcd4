// The settings of a pie chart, its layout and its painting.
#include "charts/pie/pie_chart_impl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "charts/pie/pie_labels.h"
#include "charts/pie/sector_surfaces.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

// In the arguments of this class, -1 asks for a default.
constexpr int kAutomatic = -1;
constexpr double kDefaultTilt = 45;

}  // namespace

PieChart* PieChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<PieChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// Marks the fill as not chosen yet, so that `resolveDefaults` can pick one to suit the label
// layout.
PieChartImpl::PieChartImpl() { labelStyle_.settings().fillColor = kAutoColor; }

// ---- Settings ----

void PieChartImpl::setDonutSize(int x, int y, int r, int r2) {
    shape_.center = {x, y};
    // The larger radius is the outer one and at least 1, the smaller one at least 0: 50 and 80
    // give a ring from 50 to 80, and a second radius of 0 gives a full disc.
    shape_.radius = std::max({r, r2, 1});
    shape_.innerRadius = std::max(std::min(r, r2), 0);
}

void PieChartImpl::set3D(int depth, double angle, bool shadowMode) {
    // A chart 250 high gets a depth of 12. The height is read now, not at layout.
    shape_.depth = depth == kAutomatic ? std::max(getHeight() / 20, 1) : depth;
    // An explicit depth of 0 without an angle also removes the tilt, which makes the pie flat
    // again.
    setIfFinite(shape_.tiltDegrees, angle != kAutomatic ? angle : depth != 0 ? kDefaultTilt : 0);
    shape_.shadowMode = shadowMode;
}

void PieChartImpl::set3D2(DoubleArray depths, double angle, bool shadowMode) {
    shape_.sectorDepths = depths.toVector();
    // Unlike `set3D`, this leaves the shared depth as it is and tilts by default whatever the
    // depths are.
    setIfFinite(shape_.tiltDegrees, angle != kAutomatic ? angle : kDefaultTilt);
    shape_.shadowMode = shadowMode;
}

void PieChartImpl::setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) {
    style_.update({.shading = shadingMethod, .edgeColor = edgeColor, .edgeWidth = edgeWidth});
}

void PieChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // The stored angle carries the direction in its sign, and its place within a turn.
    setIfFinite(shape_.startDegrees, startAngle);
    // 90 is stored as 90 clockwise and as -270 the other way round. An angle of 0 becomes -360, so
    // that the sign is there even then. The direction is applied even if the new angle was not
    // finite and the old one stays.
    shape_.startDegrees = nqv::pmod(shape_.startDegrees, 360) - (clockwise ? 0 : 360);
}

void PieChartImpl::setExplodeGroup(int startSector, int endSector, int distance) {
    // Groups add up over calls, and `setData` does not clear them. The indices are stored
    // unchecked, since the sectors may not exist yet.
    shape_.explodeGroups.push_back({startSector, endSector, distance});
}

TextBox* PieChartImpl::setLabelStyle(const char* font, double fontSize, int fontColor) {
    return setPieLabelFont(labelStyle_, font, fontSize, fontColor);
}

void PieChartImpl::setLabelPos(int pos, int joinLineColor) {
    // Circle layout is set first because the packed position can ask for side layout, which this
    // line would otherwise undo.
    style_.labelLayout = kCircleLayout;
    style_.setPackedLabelPos(pos);
    style_.joinLineColor = joinLineColor;
}

void PieChartImpl::setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) {
    style_.labelLayout = layoutMethod;
    style_.labelPos = pos;
    topBound_ = topBound;
    bottomBound_ = bottomBound;
}

void PieChartImpl::setJoinLine(int joinLineColor, int joinLineWidth) {
    // Assigned directly, so -1 brings back the automatic colour, whereas `setLineColor` takes -1
    // to mean no change.
    style_.joinLineColor = joinLineColor;
    style_.joinLineWidth = joinLineWidth;
}

void PieChartImpl::setLineColor(int edgeColor, int joinLineColor) {
    style_.update({.edgeColor = edgeColor, .joinLineColor = joinLineColor});
}

void PieChartImpl::setData(DoubleArray data, StringArray labels) {
    // Replaced sectors are kept, not destroyed, so pointers that callers got from `getSector` stay
    // valid. They have to be moved out before the list is cleared.
    replacedSectors_.insert(replacedSectors_.end(), std::make_move_iterator(sectors_.begin()),
                            std::make_move_iterator(sectors_.end()));
    sectors_.clear();
    for (int i = 0; i < data.size(); ++i) {
        // A sector beyond the end of `labels` gets a null label. Its colour follows from its index
        // alone.
        sectors_.push_back(std::make_unique<SectorImpl>(data[i], labels.valueOr(i, nullptr), kDataColor + i));
    }
}

// ---- Layout ----

void PieChartImpl::onLayoutLegend() {
    // The later layout steps do not compute the fractions themselves, so this has to happen even
    // if there are no legend keys to add.
    computeFractions();
    if (!sectors_.empty()) addLegendKeys(*getLegend());
}

// Values of 30, -10 and `kNoValue` give 0.75, 0.25 and 0. If the total is 0, the sectors share the
// pie equally, which also avoids a division by zero.
void PieChartImpl::computeFractions() {
    const auto sizeOf = [](const SectorImpl& sector) { return sector.hasValue() ? std::abs(sector.value()) : 0; };
    double total = 0;
    for (const auto& sector : sectors_) total += sizeOf(*sector);
    for (const auto& sector : sectors_)
        sector->setFraction(total != 0 ? sizeOf(*sector) / total : 1.0 / countOf(sectors_));
}

void PieChartImpl::onLayoutChart() {
    // The order matters: the defaults go into the sectors' labels, and labels are placed by the
    // geometry of their sectors.
    resolveDefaults();
    setSectorPos();
    layoutLabels();
}

void PieChartImpl::resolveDefaults() {
    const bool side = style_.hasSideLabel();
    // Fills in only what is still unset. At a radius of 100 the labels stand 35 pixels off in side
    // layout and 10 in circle layout.
    style_.inherit({.edgeColor = kSameAsMainColor,
                    .labelPos = side ? truncToInt(shape_.radius * 0.35) : shape_.radius / 10,
                    .joinLineColor = side ? kLineColor : kTransparent});

    TextBoxSettings& label = labelStyle_.settings();
    if (label.text.empty()) label.text = side ? "{label} ({percent}%)" : "&label&\n&percent&%";
    if (label.fillColor == kAutoColor) label.fillColor = side ? kSameAsMainColor : kTransparent;

    if (topBound_ == SectorStyle::kNotSet) topBound_ = 0;
    if (bottomBound_ == SectorStyle::kNotSet) bottomBound_ = getHeight();
}

void PieChartImpl::setSectorPos() {
    std::vector<SectorShare> shares;
    for (const auto& sector : sectors_) shares.push_back(sector->share());
    // All shares are gathered first, as the sectors are placed together. The result is matched to
    // them by index, so it must keep their order and number.
    const std::vector<SectorGeometry> places = placeSectors(shape_, shares);
    for (int i = 0; i < countOf(sectors_); ++i) sectors_[i]->setGeometry(places[i]);
}

void PieChartImpl::layoutLabels() {
    DrawArea& area = *getRawDrawArea();
    for (int i = 0; i < countOf(sectors_); ++i) {
        SectorImpl& sector = *sectors_[i];
        if (!sector.hasValue()) continue;
        sector.selectColor(area);
        sector.inherit(style_, labelStyle_);
        // Replaces the template by its expanded text. This has to follow `inherit`, which may
        // supply the template, and precede the placing of the label.
        sector.label().setText(formatLabel(i, sector.label().getText(), KVParser::kOldDelimiters).c_str());
        if (sector.isLabelShown()) placeSectorLabel(sector, area);
    }
    // Runs after the loop because side labels are arranged against one another, for which they
    // must all have been placed.
    arrangeSideLabels(sectors_, shape_, topBound_, bottomBound_);
}

// ---- Painting ----

void PieChartImpl::onPaint() {
    DrawArea& area = *getRawDrawArea();
    // All sectors are painted before the first label, so that no sector covers a neighbour's
    // label.
    paintSectors(sectors_, area);
    for (const auto& sector : sectors_) {
        if (sector->isLabelShown()) paintSectorLabel(*sector, area);
    }
}

}  // namespace plotwerk
