// The settings of a pyramid chart.
#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "charts/pyramid/pyramid_layer.h"

namespace plotwerk {

struct PyramidShape {
    bool isCone() const { return sides < 2; }
    bool isFunnel() const { return tubeRadius > 0 || tubeHeight > 0; }
    /// The corners of a ring around the solid.
    int segmentCount() const;
    /// Whether the view is level and squarely onto a side, so that neither top nor bottom can be seen.
    bool isSideOn() const;

    Point center{100, 100};
    int radius = 100;
    int height = 150;
    int sides = 4;
    double tubeRadius = 0;  ///< A fraction of the radius.
    double tubeHeight = 0;  ///< A fraction of the height.
    double elevation = 0;
    double rotation = 0;
    double twist = 0;
};

struct PyramidShading {
    /// By default pyramids have gradients and cones are lit.
    enum class Mode { kDefault, kGradient, kLighting };

    Mode mode = Mode::kDefault;
    double startBrightness = 0.75;
    double endBrightness = 2;
    double ambient = 0.5;
    double diffuse = 0.5;
    double specular = 1;
    double shininess = 8;
};

/// What can be set for all layers and for each. A new style leaves everything unset.
struct PyramidLayerStyle {
    struct Line {
        /// Takes over what is set in `other`.
        void update(const Line& other);

        int color = kAutoColor;
        int width = -1;
    };

    /// The distances along a join line, in pixels. One below `kSmallest` is unset.
    struct JoinGaps {
        static constexpr int kSmallest = -9998;

        void update(const JoinGaps& other);

        int pyramidGap = PyramidLayer::kKeepGap;
        int pyramidMargin = PyramidLayer::kKeepGap;
        int textGap = PyramidLayer::kKeepGap;
    };

    /// This style, completed from `defaults`.
    PyramidLayerStyle over(PyramidLayerStyle defaults) const;

    double gap = kNoValue;  ///< To the next layer, as a fraction of the height.
    Line border;
    Line joinLine;
    JoinGaps joinGaps;
};

}  // namespace plotwerk
