// Lays out mark-up text and writes it as pixels, PDF and SVG. The first byte chooses wrapping and direction.
#include "base/alignment.h"
#include "base/color.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/ttf_text.h"
#include "fuzz/support/target.h"

namespace plotwerk::fuzz {

void run(std::string_view input) {
    if (input.empty()) return;
    const int options = input[0];
    const int widthLimit = options & 1 ? 50 : 0;
    const int maxLines = options & 2 ? 2 : 0;
    const double angle = options & 4 ? 30 : 0;
    const bool isVertical = options & 8;

    const Owned<DrawArea> surface(DrawArea::create());
    surface->setSize(64, 48, kWhite);
    const Owned<TTFText> text(surface->createText(withImagePath(input.substr(1)).c_str(), "", 0, 8, 8, angle,
                                                  isVertical, widthLimit, maxLines));
    text->draw(surface.get(), 2, 2, kBlack, kTopLeft);
    surface->outBMP();
    surface->outPDF2();
    surface->outSVG();
}

}  // namespace plotwerk::fuzz
