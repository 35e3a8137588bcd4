/*
 * Joins the interface of a vector layer to the common polar layer by handing the work to two
 * members. What the arrows stand for and where they lie goes to field_, and how they look goes to
 * painter_. The setters only store settings there; the arrows are worked out from them when
 * paintData() runs.
 */
#pragma once

#include "charts/polar/polar_layer_impl.h"
#include "layers/vector/vector_field.h"

namespace plotwerk {

class PolarVectorLayerImpl final : public PolarVectorLayer, public PolarLayerImpl {
public:
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override {
        field_.setVector(lengths, directions, lengthScale);
    }
    void setArrowAlignment(int alignment) override { field_.setAlignment(alignment); }
    void setVectorMargin(double startMargin, double endMargin) override { field_.setMargin(startMargin, endMargin); }
    void setArrowStem(IntArray polygon) override { painter_.setArrowStem(polygon); }
    void setArrowHead2(IntArray polygon) override { painter_.setArrowHead(polygon); }
    void setArrowHead(int width, int height) override { painter_.setArrowHead(width, height); }
    // The height comes first here, unlike in setArrowHead().
    void setIconSize(int height, int width) override { painter_.setIconSize(height, width); }

private:
    void paintData() override;
    int getDefaultBorderColor() const override { return color_; }
    void addLegendKey(LegendBox& legend, int position, std::unique_ptr<LegendText> text) const override;
    void formatAttr(KVParser& parser, int item, std::string_view name) const override;
    const char* getDefaultQueryString() const override;
    const char* getDefaultDataLabel() const override { return field_.defaultDataLabel(); }

    double lengthAt(int item) const;
    double directionAt(int item) const;
    std::optional<Arrow> vectorAt(int item) const;
    // Built afresh on each call, so the arrows and the legend icon follow the present colours and
    // line width.
    ArrowStyle arrowStyle() const { return {lineWidth_, color_, borderColor_, color_, borderColor_}; }

    VectorField field_;
    VectorPainter painter_;
};

}  // namespace plotwerk
