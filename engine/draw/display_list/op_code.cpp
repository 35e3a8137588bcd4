#include "draw/display_list/op_code.h"

#include <iterator>

namespace plotwerk {
namespace {

constexpr OpCodeInfo kDrawings[] = {
    {"SetSize", "iix"},                       // width, height, background
    {"Resize", "ii"},                         // width, height
    {"AffineTransform", "ddddddxid"},         // map, background, filter, blur
    {"SetClipRect", "iiii"},                  // left, top, right, bottom
    {"SetBgColor", "x"},                      // colour
    {"SetBgRoundedClip", "iiiix"},            // radii, colour
    {"SetBgDropShadow", "iiiix"},             // shadow colour, offset, blur radius, background
    {"Line", "ddddxi"},                       // ends, colour, width
    {"PolyLine", "xiD"},                      // colour, width, (x, y) pairs of which the first two are the lead-in
    {"MultiLine", "?"},                       // run items
    {"RoundedRect", "ddddixx"},               // corners, radius, edge, fill
    {"MultiRoundedRect", "ddddiiiixxxxx"},    // corners, radii, sides, fill
    {"Polygon", "xxDD"},                      // edge, fill, x values, y values
    {"ExactPolygon", "xDD"},                  // fill, x values, y values
    {"Shape", "?"},                           // fill, inset, no outline, edges
    {"GouraudShadedTriangle", "dddddddddx"},  // three vertices, colour
    {"CommitSuperPixels", ""},
    {"Text", "?"},                   // resource, first glyph, end glyph, x, y, colour
    {"DefineSymbol", "?"},           // symbol
    {"MergeWithScaling", "iiiiii"},  // symbol, x, y, width, height, transparency
    {"MergeWithRotation", "iddd"},   // symbol, x, y, angle
    {"MergeBitMap", "iiii"},         // resource, width, x, y
    {"LoadStream", "iiii"},          // resource, image type, width, height
};

// The first field of every colour definition is the id that it defines.
constexpr OpCodeInfo kDefinitions[] = {
    {"SetSubDrawMode", ""},
    {"AdjustBrightness", "xxd"},                  // base, factor
    {"TransformedColor", "xxdddddd"},             // base, map
    {"BrushedTextureColor", "xxi"},               // base, strength
    {"DashLineColor", "xxi"},                     // base, pattern
    {"LinearGradientColor", "xddddbX"},           // ends, periodic, table
    {"RadialGradientColor", "xiiiibX"},           // centre, radii, periodic, table
    {"AngleGradientColor", "xddddddX"},           // centre, angles, radii, table
    {"RelativeLinearGradientColor", "xddddbX"},   // ends as fractions of the size, periodic, table
    {"LightingColor", "xxddddbI"},                // base, angle, scale, start, periodic, table
    {"LinearLightingColor", "xxddddbI"},          // base, ends, periodic, table
    {"RadialLightingColor", "xxiiiiI"},           // base, centre, radii, table
    {"RelativeLinearLightingColor", "xxddddbI"},  // base, ends as fractions of the size, periodic, table
    {"PatternColor", "xiiiiX"},                   // origin, width, height, pixels
    {"PatternColor2", "xiis"},                    // origin, file name
    {"ZoneColor", "xbixx"},                       // by y, coordinate, colour beyond, colour up to
};

/// By `EdgeKind`.
constexpr OpCodeInfo kEdges[] = {{"Line", "ddddxb"}, {"Arc", "ddiiddddx"}, {"Arc2", "ddiiddddddxb"}};

constexpr auto kFirstDefinition = static_cast<uint32_t>(OpCode::SetSubDrawMode);
static_assert(std::size(kDrawings) == static_cast<uint32_t>(OpCode::LoadStream) + 1);
static_assert(std::size(kDefinitions) == static_cast<uint32_t>(OpCode::ZoneColor) - kFirstDefinition + 1);

}  // namespace

const OpCodeInfo* opCodeInfo(OpCode op) {
    const auto code = static_cast<uint32_t>(op);
    if (code < std::size(kDrawings)) return &kDrawings[code];
    if (code - kFirstDefinition < std::size(kDefinitions)) return &kDefinitions[code - kFirstDefinition];
    return nullptr;
}

const OpCodeInfo* edgeInfo(int kind) {
    return kind >= 0 && static_cast<size_t>(kind) < std::size(kEdges) ? &kEdges[kind] : nullptr;
}

}  // namespace plotwerk
