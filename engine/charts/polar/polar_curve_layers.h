// The polar layers that join their points: areas and lines, straight and smooth.
#pragma once

#include "charts/polar/polar_layer_impl.h"
#include "charts/polar/polar_spline.h"

namespace plotwerk {

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public PolarLayerImpl {
protected:
    /// The corners of the polygon to fill for a loop of points.
    virtual std::vector<XYPoint> shape(std::vector<XYPoint> loop) const { return loop; }

private:
    void paintData() override;
};

class PolarLineLayerImpl : public virtual PolarLineLayer, public PolarLayerImpl {
public:
    void setCloseLoop(bool closeLoop) override { closeLoop_ = closeLoop; }
    void setGapColor(int lineColor, int lineWidth) override;

protected:
    /// The points to join with straight lines for a loop of points.
    virtual std::vector<XYPoint> shape(std::vector<XYPoint> loop, bool /*closed*/) const { return loop; }

private:
    void paintData() override;

    bool closeLoop_ = true;
    int gapColor_ = kTransparent;
    int gapWidth_ = -1;
};

class PolarSplineAreaLayerImpl final : public PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    void setTension(double tension) override { setIfFinite(tension_, tension); }

private:
    std::vector<XYPoint> shape(std::vector<XYPoint> loop) const override {
        return loopSpline(loop, tension_, true, pageSize());
    }

    double tension_ = 0;
};

class PolarSplineLineLayerImpl final : public PolarSplineLineLayer, public PolarLineLayerImpl {
public:
    void setTension(double tension) override { setIfFinite(tension_, tension); }

private:
    std::vector<XYPoint> shape(std::vector<XYPoint> loop, bool closed) const override {
        return loopSpline(loop, tension_, closed, pageSize());
    }

    double tension_ = 0;
};

}  // namespace plotwerk
