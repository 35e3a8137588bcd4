// Reads an HTML image map and asks for the areas under a few points.
#include <climits>

#include "base/ownership.h"
#include "fuzz/support/target.h"
#include "viewer/image_map_handler.h"

namespace plotwerk::fuzz {

void run(std::string_view input) {
    constexpr int kCoordinates[] = {INT_MIN, 0, 5, 20, INT_MAX};
    const Owned<ImageMapHandler> handler(ImageMapHandler::create(std::string(input).c_str()));
    for (const int x : kCoordinates) {
        for (const int y : kCoordinates) {
            handler->getHotSpot(x, y);
            for (int i = 0; const char* const key = handler->getKey(i); ++i) {
                handler->getValue(i);
                handler->getValue(key);
            }
        }
    }
}

}  // namespace plotwerk::fuzz
