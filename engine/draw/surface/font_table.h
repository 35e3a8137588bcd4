#pragma once

#include <string>
#include <vector>

namespace plotwerk {

/// Turns the style names that callers use into font names.
class FontTable {
public:
    enum Style { kNormal, kBold, kItalic, kBoldItalic };

    /// Ignores an index outside 0 to 255.
    void set(int index, const char* font);
    /// A table entry or `name` itself.
    const char* resolve(const char* name) const;

private:
    /// The normal font for an index outside the table.
    const char* entry(int index) const;

    std::vector<std::string> entries_{"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"};
};

}  // namespace plotwerk
