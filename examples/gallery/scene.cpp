/*
 * Collects the address of each scene as it is constructed and hands out a sorted copy of that
 * list.
 */
#include "scene.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace plotwerk::gallery {
namespace {

// A local static is built on first use, so scenes in other files can enlist whatever the order of
// static initialization.
std::vector<const Scene*>& enlisted() {
    static std::vector<const Scene*> scenes;
    return scenes;
}

}  // namespace

// The caller's file gives the name: "scenes/bar.cpp" becomes "bar". The list keeps the address, so
// a scene must outlive its use.
Scene::Scene(Section section, std::string title, Draw draw, std::source_location place)
    : section(section), title(std::move(title)), draw(draw), name(std::filesystem::path(place.file_name()).stem()) {
    enlisted().push_back(this);
}

std::vector<const Scene*> allScenes() {
    std::vector<const Scene*> scenes = enlisted();
    std::ranges::sort(scenes, {}, [](const Scene* scene) { return std::tie(scene->section, scene->name); });
    return scenes;
}

}  // namespace plotwerk::gallery
