#pragma once

#include <string>
#include <string_view>

namespace plotwerk {

/// What the value of an `img` attribute names.
struct ImageSource {
    enum class Kind {
        Blank,        ///< No value.
        Shape,        ///< "@@3": an entry of the surface's shape list.
        Symbol,       ///< "@star(7)": a chart symbol.
        SharedFile,   ///< "logo.png", or "\@logo.png" for a name that begins with "@": loaded once for a surface.
        PrivateFile,  ///< "*logo.png": loaded for this tag alone.
    };

    Kind kind = Kind::Blank;
    int code = 0;  ///< The shape's index, or the symbol code with its parameter.
    std::string fileName;

    static ImageSource parse(std::string_view value);
};

}  // namespace plotwerk
