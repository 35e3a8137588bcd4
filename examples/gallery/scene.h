#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "host/host.h"

namespace plotwerk::gallery {

using host::Host;
using host::Value;

/// The parts of the index page, in order.
enum class Section { kLayers, kAxesAndText, kOtherCharts, kThreeD };

/// One picture of the gallery. Defining a scene in a file of scenes/ enlists it under that file's name.
struct Scene {
    /// Returns a chart or a drawing surface.
    using Draw = Value (*)(Host&);

    Scene(Section section, std::string title, Draw draw, std::source_location place = std::source_location::current());
    Scene(const Scene&) = delete;

    Section section;
    std::string title;
    Draw draw;
    std::string name;
};

/// By section, then by name.
std::vector<const Scene*> allScenes();

}  // namespace plotwerk::gallery
