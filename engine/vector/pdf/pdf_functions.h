// Turns colour tables into the functions of a shading, whose argument runs from 0 at the first stop to 1 at the last.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace plotwerk {

class PDFDocument;

/// Function objects, by their numbers.
struct ShadingFunctions {
    std::vector<int> channels;   ///< Red, green and blue, or grey alone. Empty for a table that shows nothing.
    std::optional<int> opacity;  ///< None when it does not vary.
    int transparency = 0;        ///< Of all stops, when it does not vary.
};

ShadingFunctions makeGradientFunctions(PDFDocument& document, std::span<const int> table);
/// The same for the part of the table from `from` to `to`, fractions of its last position as the functions of the whole
/// table read them, with each colour there as they show it within a level. The table is one that parts can be cut
/// from.
ShadingFunctions makeGradientFunctions(PDFDocument& document, std::span<const int> table, double from, double to);
/// Of the translucent black or white that gives what lies under it the table's brightness.
ShadingFunctions makeLightingFunctions(PDFDocument& document, std::span<const int> table);
/// The same for the part of the table from `from` to `to`, fractions of the way from its first stop to its last, as
/// the functions of the whole table show it there.
ShadingFunctions makeLightingFunctions(PDFDocument& document, std::span<const int> table, double from, double to);

}  // namespace plotwerk
