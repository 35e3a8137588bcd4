/* Plotwerk's flat call interface: one function, C<Class>_<method>, for each operation of the engine.
 *
 * Handles  A handle is valid only for the functions of its own class. <Derived>2<Base> converts it, one step at a
 *          time, for those of a base class. What a _create function returns, the caller releases with the matching
 *          _destroy function; everything else belongs to its chart and goes with it.
 * Arrays   An array travels as a pointer and a count. Arrays and UTF-8 texts are copied where they are kept.
 * Results  Returned texts, arrays and bytes remain the engine's. Failure is a result: false, null, 0 or empty.
 * Colours  0xTTRRGGBB, with the transparency TT from 0 (opaque) to 0xFF.
 * Threads  Any number of threads may draw, each with charts of its own.
 */
#ifndef PLOTWERK_PLOTWERK_H
#define PLOTWERK_PLOTWERK_H

#include "plotwerk/area_layer.h"
#include "plotwerk/axis.h"
#include "plotwerk/bar_layer.h"
#include "plotwerk/box_layers.h"
#include "plotwerk/chart.h"
#include "plotwerk/color_axis.h"
#include "plotwerk/contour_layer.h"
#include "plotwerk/data_tools.h"
#include "plotwerk/draw.h"
#include "plotwerk/handles.h"
#include "plotwerk/layers.h"
#include "plotwerk/line_layers.h"
#include "plotwerk/meters.h"
#include "plotwerk/pie_chart.h"
#include "plotwerk/polar_chart.h"
#include "plotwerk/pyramid_chart.h"
#include "plotwerk/surface_chart.h"
#include "plotwerk/text.h"
#include "plotwerk/threed_chart.h"
#include "plotwerk/trend_layer.h"
#include "plotwerk/ttf_text.h"
#include "plotwerk/vector_layer.h"
#include "plotwerk/viewer.h"
#include "plotwerk/xy_chart.h"

#endif
