#include "layers/temporary_colors.h"

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

int nextDynamicColor(DrawArea& area) {
    const int id = area.newDynamicColor();
    area.releaseDynamicColor(id);
    return id;
}

}  // namespace

TemporaryColors::TemporaryColors(DrawArea& area) : area_(area), firstId_(nextDynamicColor(area)) {}

TemporaryColors::~TemporaryColors() {
    // Ids are handed out in rising order, and only the newest can be given back.
    for (int id = area_.newDynamicColor(); id >= firstId_; --id) area_.releaseDynamicColor(id);
}

}  // namespace plotwerk
