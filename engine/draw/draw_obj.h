#pragma once

namespace plotwerk {

class DrawArea;

/// The usual places in the paint order. Objects below `kPlotAreaZ` paint before the chart's own content.
inline constexpr int kChartBackZ = 0x100;
inline constexpr int kPlotAreaZ = 0x1000;
inline constexpr int kGridLinesZ = 0x2000;
inline constexpr int kChartFrontZ = 0xFFFF;

/// The base of everything that a chart paints as a free object: text boxes, tables, lines, parts of meters.
/// An object that has been handed to a chart belongs to it.
class DrawObj {
public:
    virtual ~DrawObj() = default;
    virtual void destroy() { delete this; }

    /// Objects with a smaller z-order paint first. A new object is at `kChartFrontZ`.
    virtual void setZOrder(int z) { zOrder_ = z; }
    virtual int getZOrder() const { return zOrder_; }
    bool operator<(const DrawObj& other) const { return getZOrder() < other.getZOrder(); }

    virtual void paint(DrawArea* area) = 0;

private:
    int zOrder_ = kChartFrontZ;
};

}  // namespace plotwerk
