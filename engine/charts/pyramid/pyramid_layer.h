#pragma once

#include <climits>

namespace plotwerk {

class TextBox;

/// As the template or the font of a pyramid's label: keeps the present one.
inline constexpr char kSkipText[] = "{skip}";

/// The slice of a pyramid that stands for one value. Its settings override those of the same name in `PyramidChart`.
/// It stays valid as long as its chart, but has no effect once the data is replaced.
class PyramidLayer {
public:
    /// For `setJoinLineGap`: keeps the present distance.
    static constexpr int kKeepGap = INT_MIN + 1;

    /// An empty template is the chart's, and "{none}" hides the label.
    virtual TextBox* setCenterLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                    double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                   double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                  double fontSize = -1, int fontColor = -1) = 0;
    /// -1 keeps the colour.
    virtual void setColor(int color) = 0;
    virtual void setJoinLine(int color, int width = -1) = 0;
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = kKeepGap, int textGap = kKeepGap) = 0;
    /// The gap between this layer and the next; `kNoValue`, NaN and infinity follow the chart again.
    virtual void setLayerGap(double layerGap) = 0;
    virtual void setLayerBorder(int color, int width = -1) = 0;

protected:
    ~PyramidLayer() = default;
};

}  // namespace plotwerk
