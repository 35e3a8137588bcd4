#pragma once

namespace plotwerk {

/// A property of a chart is named by one of these groups plus an alignment code.
inline constexpr int kFrameRadiusProperty = 0x100;   ///< With a corner: the radius of the frame there.
inline constexpr int kDataAreaEdgeProperty = 0x200;  ///< With a side: the coordinate of the data area's edge there.

/// What a box needs of the chart that it lies in.
class BoxContainer {
public:
    /// A measure of the chart in pixels, such as `kFrameRadiusProperty + kTopLeft`; 0 for an unknown one.
    virtual double getProperty(int id) const = 0;

protected:
    ~BoxContainer() = default;
};

}  // namespace plotwerk
