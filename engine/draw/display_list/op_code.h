#pragma once

#include <cstdint>

namespace plotwerk {

/// The kinds of display-list record. `opCodeInfo` gives the fields of each.
enum class OpCode : uint32_t {
    SetSize,
    Resize,
    AffineTransform,
    SetClipRect,
    SetBgColor,
    SetBgRoundedClip,
    SetBgDropShadow,
    Line,
    PolyLine,
    MultiLine,
    RoundedRect,
    MultiRoundedRect,
    Polygon,
    ExactPolygon,
    Shape,
    GouraudShadedTriangle,
    CommitSuperPixels,
    Text,
    DefineSymbol,
    MergeWithScaling,
    MergeWithRotation,
    MergeBitMap,
    LoadStream,

    /// Shorthand for rows of MergeWithScaling records: see `TilesRecord`. Readers that show many tiles at once, as a
    /// pattern, need not expand them.
    Tiles = 0x100,
    /// Marks that enclose shapes whose colours share one transparency, which documents lay on as one layer: see
    /// `Backend::beginGroup`. BeginGroup holds the transparency.
    BeginGroup,
    EndGroup,

    // With the top bit set: definitions, which draw nothing.
    SetSubDrawMode = 0x80000000,
    AdjustBrightness,
    TransformedColor,
    BrushedTextureColor,
    DashLineColor,
    LinearGradientColor,
    RadialGradientColor,
    AngleGradientColor,
    RelativeLinearGradientColor,
    LightingColor,
    LinearLightingColor,
    RadialLightingColor,
    RelativeLinearLightingColor,
    PatternColor,
    PatternColor2,
    ZoneColor,
};

/// Starts each item of a MultiLine record.
enum class RunItem : uint32_t {
    Style,  ///< Colour and width of the segments that follow.
    Point,  ///< x and y.
};

/// Starts each edge of a Shape record; the arguments of the matching `OutlineBuilder` operation follow.
enum class EdgeKind : uint32_t { Line, Arc, Arc2 };

struct OpCodeInfo {
    const char* name;
    /// One letter a field: `i` integer, `x` colour, `b` flag, `d` double, `s` text, `I`, `X` and `D` arrays of the
    /// lower-case types; "?" where the content varies.
    const char* signature;
};

/// Null for the shorthand `Tiles`, the group marks and a number that is no op code.
const OpCodeInfo* opCodeInfo(OpCode op);
/// The fields of an edge of a Shape record; null for a number that is no `EdgeKind`.
const OpCodeInfo* edgeInfo(int kind);

}  // namespace plotwerk
