/*
 * Converts bar outlines into cross sections and looks up which outline a bar gets. A section is
 * computed on first use and then kept in the shape, one for each mix of orientation and lean.
 */
#include "layers/bar/bar_shape.h"

#include <algorithm>
#include <numeric>

#include "base/numeric.h"
#include "layers/data_symbol.h"

namespace plotwerk {
namespace {

constexpr int kRectangle[] = {-500, 0, 500, 0, 500, 1000, -500, 1000};
constexpr int64_t kLeftmostX = -500;

// Uses the sign of the area: the default rectangle gives 2,000,000 and so 1, while swapping its
// axes for a horizontal bar gives -1. An outline without area counts as 1.
int windingOf(const CrossSection& section) {
    double doubleArea = 0;
    for (int i = 0; i < countOf(section.corners); ++i) {
        const CrossSection::Corner& from = section.corner(i - 1);
        const CrossSection::Corner& to = section.corner(i);
        doubleArea += static_cast<double>(from.across - to.across) * static_cast<double>(from.deep + to.deep);
    }
    return doubleArea < 0 ? -1 : 1;
}

/// The viewer stands on the side to which the depth runs, so sides come nearer in that direction.
std::vector<int> paintingOrderOf(const CrossSection& section, bool leansBack) {
    const auto nearness = [&](int side) {
        const CrossSection::Corner& from = section.corner(side - 1);
        const CrossSection::Corner& to = section.corner(side);
        // Compares the sides' middles, doubled; of two equally far across, the less deep one is
        // nearer. The rectangle's sides come out as 0, 3, 1, 2 (left, back, front, right), or as
        // 2, 3, 1, 0 if it leans back.
        return std::pair((from.across + to.across) * (leansBack ? -1 : 1), -(from.deep + to.deep));
    };
    std::vector<int> order(section.corners.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearness(a) < nearness(b); });
    return order;
}

}  // namespace

const CrossSection::Corner& CrossSection::corner(int index) const {
    // Index -1 gives the last corner, which closes the outline. There must be at least one corner.
    return corners[static_cast<std::size_t>(floorMod(index, countOf(corners)))];
}

bool BarShape::isPolygon() const { return countOf(outline_) >= kMinOutlineSize; }

const CrossSection& BarShape::crossSection(bool horizontal, bool leansBack) const {
    std::optional<CrossSection>& known = sections_[horizontal][leansBack];
    if (known) return *known;

    CrossSection section;
    // A last x without its y is ignored.
    for (int i = 0; i + 1 < countOf(outline_); i += 2) {
        const int64_t x = outline_[i] - kLeftmostX;
        const int64_t y = outline_[i + 1];
        section.corners.push_back(horizontal ? CrossSection::Corner{y, x} : CrossSection::Corner{x, y});
    }
    // Both results are computed from the corners, which must be complete by now.
    section.winding = windingOf(section);
    section.paintingOrder = paintingOrderOf(section, leansBack);
    return known.emplace(std::move(section));
}

BarShapeTable::BarShapeTable() : rectangle_(std::make_shared<BarShape>(kRectangle)) {}

void BarShapeTable::set(int group, int item, IntArray outline) {
    if (outline.empty()) {
        shapes_.erase({group, item});
    } else {
        shapes_[{group, item}] = std::make_shared<BarShape>(outline);
    }
}

const std::shared_ptr<const BarShape>& BarShapeTable::find(int group, int item) const {
    // For group 1 and item 2 this tries (1, 2), (-1, 2), (1, -1) and (-1, -1).
    for (const std::pair<int, int>& key : {std::pair{group, item}, {kAny, item}, {group, kAny}, {kAny, kAny}}) {
        if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    }
    // Callers get a reference to the table's own pointer, here as above, and must copy it to keep
    // the shape beyond a later `set`.
    return rectangle_;
}

}  // namespace plotwerk
