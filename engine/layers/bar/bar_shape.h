// The outlines that bars can be given.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/array_view.h"

namespace plotwerk {

/// An outline as a cut through a 3-D bar.
struct CrossSection {
    /// In thousandths of the bar: from its left or lower side, and from its front.
    struct Corner {
        int64_t across = 0;
        int64_t deep = 0;
    };

    std::vector<Corner> corners;
    /// 1 if the corners run along the front in the direction of `across`, else -1.
    int winding = 1;
    /// The sides from the hindmost to the foremost, each named by the corner at which it ends.
    std::vector<int> paintingOrder;

    /// Continues round the outline for indexes out of range.
    const Corner& corner(int index) const;
};

/// x and y in turn, x from -500 to 500 and y from 0 to 1000. It is seen from the bar's end, so on a horizontal bar y
/// runs across and x into the depth.
class BarShape {
public:
    explicit BarShape(IntArray outline) : outline_(outline.toVector()) {}

    IntArray outline() const { return outline_; }
    /// A 3-D bar is a prism if this holds, and otherwise a cylinder.
    bool isPolygon() const;
    /// Whether the bar is lit like a cylinder, even when it is flat.
    bool isRound() const { return !isPolygon() && outline().valueOr(0, 0) == 0; }
    /// `leansBack`: the depth runs against the direction of `across`.
    const CrossSection& crossSection(bool horizontal, bool leansBack) const;

private:
    std::vector<int> outline_;
    mutable std::optional<CrossSection> sections_[2][2];
};

/// A layer's shapes by data group and item. Bars share them, and so keep one that has been replaced.
class BarShapeTable {
public:
    static constexpr int kAny = -1;

    BarShapeTable();

    /// An empty outline removes the entry.
    void set(int group, int item, IntArray outline);
    /// The most specific entry, where the item counts for more than the group; failing that, a rectangle.
    const std::shared_ptr<const BarShape>& find(int group, int item) const;
    bool empty() const { return shapes_.empty(); }
    bool isDefault(const BarShape& shape) const { return &shape == rectangle_.get(); }

private:
    std::map<std::pair<int, int>, std::shared_ptr<const BarShape>> shapes_;
    std::shared_ptr<const BarShape> rectangle_;
};

}  // namespace plotwerk
