#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "layers/box/base_box_layer.h"
#include "layers/box/figure_painter.h"
#include "layers/layer_impl.h"
#include "text/format/outline.h"

namespace plotwerk {

/// The pixels along the x axis that the figure of an item takes.
struct FigureSlot {
    int item = 0;
    int left = 0;
    int center = 0;
    int right = 0;
};

/// Gives each item its place, its label and its hot spot; the layer type draws the figure.
class BaseBoxLayerImpl : public virtual BaseBoxLayer, public LayerImpl {
public:
    void setDataGap(double gap) final { setIfFinite(dataGap_, gap); }
    void setDataWidth(int width) final;
    void setRoundedCorners(int r1, int r2, int r3, int r4) final;
    void setMinImageMapSize(int size) final { minImageMapSize_ = size; }

    void paint() override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) final;
    void formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) final;

protected:
    /// `valueFields` are the names by which templates know the first data sets. They must outlive the layer.
    explicit BaseBoxLayerImpl(std::span<const std::string_view> valueFields) : valueFields_(valueFields) {}

    /// Hook: draws the figure of one item. The layer has at least two data sets.
    virtual void paintItem(FigurePainter& painter, const FigureSlot& slot) = 0;

    /// The pixel of a value. All data sets stand on the axis of the first.
    int yCoorOf(double value) const { return getYCoor2(value, dataSet(0).getUseYAxis()); }
    /// The line along the middle of a slot between the values of two data sets, if both have one.
    void paintStem(FigurePainter& painter, const FigureSlot& slot, int fromDataSet, int toDataSet, int color) const;

private:
    /// Pixels to each side of an item's x position.
    struct HalfWidths {
        int left = 0;
        int right = 0;
    };

    IntArray getImageMap(int dataSet, int item) final;
    bool isDependOnDataSet(const char* /*text*/) const final { return false; }

    HalfWidths computeHalfWidths() const;
    std::optional<FigureSlot> slotOf(int item, HalfWidths halfWidths) const;
    void paintLabel(const FigureSlot& slot, const Rect& figure);

    std::span<const std::string_view> valueFields_;
    double dataGap_ = 0;  ///< `kNoValue` when the data width holds.
    int dataWidth_ = 1;
    FigureRadii radii_{};
    int minImageMapSize_ = 5;

    Outline hotSpot_;
    /// Set while an image map is written, since finding them takes a pass over the x values.
    std::optional<HalfWidths> imageMapHalfWidths_;
};

}  // namespace plotwerk
