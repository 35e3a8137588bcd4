/* What all of Plotwerk's public headers share: the export mark and the handle types. */
#ifndef PLOTWERK_HANDLES_H
#define PLOTWERK_HANDLES_H

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
#define PLOTWERK_API extern "C" __attribute__((visibility("default")))
#define PLOTWERK_HANDLE(Name) \
    namespace plotwerk {      \
    class Name;               \
    }                         \
    using plotwerk::Name
#else
#define PLOTWERK_API extern
#define PLOTWERK_HANDLE(Name) typedef struct Name Name
#endif

/* Drawing and text */
PLOTWERK_HANDLE(DrawArea);
PLOTWERK_HANDLE(TTFText);
PLOTWERK_HANDLE(DrawObj);
PLOTWERK_HANDLE(Box);
PLOTWERK_HANDLE(TextBox);
PLOTWERK_HANDLE(KVMLTable);
PLOTWERK_HANDLE(Line);
PLOTWERK_HANDLE(LegendBox);

/* Charts */
PLOTWERK_HANDLE(BaseChart);
PLOTWERK_HANDLE(MultiChart);
PLOTWERK_HANDLE(XYChart);
PLOTWERK_HANDLE(PlotArea);
PLOTWERK_HANDLE(PieChart);
PLOTWERK_HANDLE(Sector);
PLOTWERK_HANDLE(PyramidChart);
PLOTWERK_HANDLE(PyramidLayer);
PLOTWERK_HANDLE(BaseMeter);
PLOTWERK_HANDLE(AngularMeter);
PLOTWERK_HANDLE(LinearMeter);
PLOTWERK_HANDLE(MeterPointer);
PLOTWERK_HANDLE(PolarChart);
PLOTWERK_HANDLE(ThreeDChart);
PLOTWERK_HANDLE(SurfaceChart);
PLOTWERK_HANDLE(ThreeDScatterChart);
PLOTWERK_HANDLE(ThreeDScatterGroup);

/* Axes */
PLOTWERK_HANDLE(Axis);
PLOTWERK_HANDLE(AngularAxis);
PLOTWERK_HANDLE(ColorAxis);
PLOTWERK_HANDLE(Mark);

/* Layers of the XY chart */
PLOTWERK_HANDLE(Layer);
PLOTWERK_HANDLE(DataSet);
PLOTWERK_HANDLE(LineObj);
PLOTWERK_HANDLE(BarLayer);
PLOTWERK_HANDLE(AreaLayer);
PLOTWERK_HANDLE(LineLayer);
PLOTWERK_HANDLE(SplineLayer);
PLOTWERK_HANDLE(StepLineLayer);
PLOTWERK_HANDLE(InterLineLayer);
PLOTWERK_HANDLE(TrendLayer);
PLOTWERK_HANDLE(VectorLayer);
PLOTWERK_HANDLE(ContourLayer);
PLOTWERK_HANDLE(BaseBoxLayer);
PLOTWERK_HANDLE(HLOCLayer);
PLOTWERK_HANDLE(CandleStickLayer);
PLOTWERK_HANDLE(BoxWhiskerLayer);

/* Layers of the polar chart */
PLOTWERK_HANDLE(PolarLayer);
PLOTWERK_HANDLE(PolarAreaLayer);
PLOTWERK_HANDLE(PolarLineLayer);
PLOTWERK_HANDLE(PolarSplineAreaLayer);
PLOTWERK_HANDLE(PolarSplineLineLayer);
PLOTWERK_HANDLE(PolarVectorLayer);

/* Data tools */
PLOTWERK_HANDLE(ArrayMath);
PLOTWERK_HANDLE(RanTable);
PLOTWERK_HANDLE(RanSeries);
PLOTWERK_HANDLE(FinanceSimulator);

/* Viewers */
PLOTWERK_HANDLE(ImageMapHandler);
PLOTWERK_HANDLE(ViewPortManager);
PLOTWERK_HANDLE(ViewPortControlBase);

#endif
