// What the image maps of straight and angular axes have in common.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "base/geometry.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {

/// Writes the areas of one map over what the text held before.
class AxisAreaWriter {
public:
    /// Expands the parser's template for a value of the axis, and returns the parser's result.
    using Expand = std::function<const char*(KVParser* parser, double value)>;

    AxisAreaWriter(Expand expand, nqv::ostrstream& text, const char* url, const char* queryFormat,
                   const char* extraAttr, Point offset)
        : expand_(std::move(expand)),
          text_(text),
          link_(imageMapLink(url, queryFormat, "value={value}&label={label}").c_str(), KVParser::kEscapeUrl),
          attributes_(stripNoneMarks(extraAttr).c_str(), KVParser::kEscapeHtml),
          offset_(offset) {
        text_.clear();
    }

    void write(double value, IntArray outline) {
        KVParser link = link_.start();
        KVParser attributes = attributes_.start();
        const char* linkText = expand_(&link, value);
        makeHTMLImageMap(text_, outline, offset_.x, offset_.y, linkText, expand_(&attributes, value));
    }

    /// Text labels lie at whole values, and are found only by exactly those.
    static double snapToWhole(double value, double tolerance) {
        if (value - std::floor(value) <= tolerance) return std::floor(value);
        return std::ceil(value) - value <= tolerance ? std::ceil(value) : value;
    }

private:
    Expand expand_;
    nqv::ostrstream& text_;
    PreparedTemplate link_;
    PreparedTemplate attributes_;
    Point offset_;
};

}  // namespace plotwerk
