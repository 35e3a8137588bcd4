/*
 * Paints a landscape straight onto a drawing surface, without a chart. Later shapes cover earlier
 * ones, so draw works from back to front: sky, sun, two ridges, turbines, near hills and at last
 * the text. Coordinates are pixels, with y growing downwards.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

// Takes the hub as (x, y) and the blade length as size. The tower widens from 3 pixels at the hub
// to size / 10 at its foot, 2 * size below.
void drawTurbine(const Value& area, double x, double y, double size) {
    area.call("polygon", Numbers{x - 1.5, x + 1.5, x + size / 20, x - size / 20},
              Numbers{y, y, y + 2 * size, y + 2 * size}, kTransparent, kWhite);
    // Three directions of length about 1, 120 degrees apart. Each blade is a triangle of hub,
    // shoulder and tip; the shoulder lies a quarter of the way out and size / 11 to the side. With
    // size 60 the first tip is 15.6 right of the hub and 58.2 above it.
    for (const auto& [dx, dy] : {std::pair{0.26, -0.97}, {0.71, 0.71}, {-0.97, 0.26}}) {
        const Numbers bladeX{x, x + size * (dx / 4 - dy / 11), x + size * dx};
        const Numbers bladeY{y, y + size * (dy / 4 + dx / 11), y + size * dy};
        area.call("polygon", bladeX, bladeY, kWhite, kWhite);
    }
    area.call("circle", static_cast<int>(x), static_cast<int>(y), 4, 4, kTransparent, kWhite);
}

Value draw(Host& host) {
    Value area = host.create("KVDrawAreaTQZ");
    area.call("enableVectorOutput");
    area.call("setSize", kWidth, kHeight, kWhite);

    const Value sky =
        area.call("linearGradientColor", 0, 0, 0, 330, Integers{0, 0x27358F, 130, kViolet, 205, kRose, 256, kAmber});
    area.call("rect", 0, 0, kWidth, kHeight, sky, sky);
    area.call("circle", 250, 270, 150, 150, kTransparent,
              area.call("radialGradientColor", 250, 270, 150, 150, faded(0xFFE9A8, 15), faded(0xFFE9A8, 99)));
    area.call("circle", 250, 270, 52, 52, kTransparent, 0xFFF3C9);

    // Both ridges share these x values, so each y list needs eleven entries. The first and last
    // points sit at y 440 to close the shape along the bottom.
    const Numbers ridgeX{0, 0, 90, 170, 260, 350, 440, 530, 630, 720, 720};
    area.call("polygon", ridgeX, Numbers{440, 285, 235, 290, 305, 255, 295, 240, 290, 260, 440}, kTransparent,
              0x5B3FA8);
    area.call("polygon", ridgeX, Numbers{440, 320, 345, 315, 350, 335, 315, 340, 310, 335, 440}, kTransparent,
              0x33307F);
    drawTurbine(area, 462, 256, 60);
    drawTurbine(area, 618, 205, 88);
    area.call("circle", 560, 640, 520, 275, kTransparent, 0x1B2252);
    area.call("circle", 90, 640, 440, 255, kTransparent, kInk);

    area.call("text", "Wind at dusk", "bold", 15, 28, 20, kWhite);
    area.call("text", "Shapes, gradients and text on a bare drawing surface", "normal", 10, 28, 47, kRule);
    return area;
}

const Scene scene(Section::kAxesAndText, "Free drawing", draw);

}  // namespace
}  // namespace plotwerk::gallery
