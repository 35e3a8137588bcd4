#pragma once

#include <memory>

namespace plotwerk {

class DrawArea;

/// What an image tag such as `<*img=@star(7),size=15,color=FF0000*>` asks for.
struct TextSymbolStyle {
    int shape = 0;  ///< A symbol code, with its parameter from bit 12 up.
    int width = 0;
    int height = 0;
    int color = 0;
    int edgeColor = -1;  ///< -1 means the fill colour.
};

/// A chart symbol inside a text. The layers know how to paint symbols, so they define `create`.
class TextSymbol {
public:
    /// Paints the symbol, with an edge one pixel wide, into a new sub-surface of `surface`.
    static std::unique_ptr<TextSymbol> create(DrawArea* surface, const TextSymbolStyle& style);

    virtual ~TextSymbol() = default;

    /// The painted image. It belongs to the symbol.
    virtual DrawArea* getSymbol() const = 0;
    /// Lays the image onto `surface` as `DrawArea::merge` would.
    virtual void draw(DrawArea* surface, int x, int y, int alignment) const = 0;
};

}  // namespace plotwerk
