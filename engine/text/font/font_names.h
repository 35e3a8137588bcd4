#pragma once

// Font names, and the fonts that stand in for common ones that are missing.

#include <compare>
#include <string>
#include <string_view>

namespace plotwerk {

/// The font used for an empty name and for one that cannot be found.
inline constexpr std::string_view kDefaultFontFile = "arial.ttf";

/// A font's size in points; a width of 0 keeps its proportions.
struct FontSize {
    double height = 0;
    double width = 0;

    /// The size with an absurd height or width, which would exhaust memory, replaced by 100 points.
    FontSize limited() const;
};

/// Styles that are asked for on top of what the font file has.
struct SyntheticStyle {
    bool bold = false;
    bool italic = false;

    auto operator<=>(const SyntheticStyle&) const = default;
};

struct FontName {
    std::string file;
    int faceIndex = 0;
    SyntheticStyle style;
};

/// Reads a name of the form `file[|index][ bold][ italic]`. `faceIndex` holds unless the name gives one.
FontName parseFontName(std::string_view name, int faceIndex);

/// The metric-compatible Liberation file for a common font file, or the empty text.
std::string_view substituteFontFile(std::string_view file);

/// The last resort for a common font file: a bitmap font where one fits the size and angle, else its scalable
/// sibling. The empty text for any other file.
std::string lastResortFontFile(std::string_view file, FontSize size, double angle);

/// The family that the file at `path` stands in for, or null when it is not a stand-in.
const char* standInFamily(std::string_view path);

}  // namespace plotwerk
