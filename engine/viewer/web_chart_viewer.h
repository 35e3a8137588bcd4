#pragma once

#include "base/array_view.h"

namespace plotwerk {

class Axis;

/// The server side of a chart in a web page: a table of attributes that travels to the browser's viewer script and
/// back. Names that begin with ":" stay on the server: ":id", ":url", ":map" and ":model" go into the page, and
/// storing ":state" or ":metrics" reads a posted state or a chart's metrics into the table. The names "0" to "3" are
/// the plot area and "4" to "7" the view port, each as left, top, width and height.
class WebChartViewer {
public:
    static WebChartViewer* create();
    virtual ~WebChartViewer() = default;
    void destroy() { delete this; }

    // An attribute reads as a number or a text, whichever way it was stored. A text lasts until it is changed.
    virtual double getAttrF(const char* name, double defaultValue) = 0;
    virtual const char* getAttrS(const char* name, const char* defaultValue) = 0;
    // `kNoValue` and the empty text remove the attribute; NaN and the infinities change nothing.
    virtual void putAttrF(const char* name, double value) = 0;
    virtual void putAttrS(const char* name, const char* value) = 0;

    // As in `ViewPortManager`: a range that is not finite changes nothing. An axis without a full range must be laid
    // out before, and outlive, `renderHTML`.
    virtual void setFullRange(const char* id, double minValue, double maxValue) = 0;
    virtual double getValueAtViewPort(const char* id, double ratio, bool isLogScale) = 0;
    virtual double getViewPortAtValue(const char* id, double value, bool isLogScale) = 0;
    virtual void syncAxisWithViewPort(Axis* axis, const char* id, int scaleType) = 0;

    /// The fragment for a full page load, which calls back to `url` with `query`. `extraAttrs` go into the image
    /// element as they are. The text lasts until the next output.
    virtual const char* renderHTML(const char* url, const char* query, const char* extraAttrs) = 0;
    /// The answer to a partial update. A message is shown for `timeout`.
    virtual const char* partialUpdateChart(const char* message, int timeout) = 0;
    /// An image map as a gzip file, until the next call; the map itself if it cannot be compressed.
    virtual MemBlock compressMap(const char* map, int level) = 0;
};

}  // namespace plotwerk
