// Runs every scene in the stand-in host and writes it as PNG, SVG and PDF, with an index page.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "index_page.h"
#include "scene.h"

namespace plotwerk::gallery {
namespace {

/// The file's extension picks the format.
void write(const Value& drawing, const std::filesystem::path& file) {
    std::filesystem::remove(file);
    const char* const method = drawing.className() == "KVDrawAreaTQZ" ? "out" : "makeChart";
    if (!drawing.call(method, host::folderItem(file)).toBool() || std::filesystem::file_size(file) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// Reports a failure instead of throwing, so that one broken scene does not hide the others.
bool run(const Scene& scene, Host& host, const std::filesystem::path& folder) {
    const int liveBefore = host.liveCount();
    try {
        for (const char* extension : {".png", ".svg", ".pdf"})
            write(scene.draw(host), folder / (scene.name + extension));
        host.throwPending();
        if (host.liveCount() != liveBefore) throw std::runtime_error("host objects are left alive");
        return true;
    } catch (const std::exception& error) {
        std::cerr << scene.name << ": " << error.what() << '\n';
        return false;
    }
}

bool makeGallery(const std::string& library, const std::filesystem::path& folder) {
    Host host(library);
    std::filesystem::create_directories(folder);

    const std::vector<const Scene*> scenes = allScenes();
    int failures = 0;
    for (const Scene* scene : scenes) failures += !run(*scene, host, folder);
    if (host.liveCount() != 0) throw std::runtime_error(std::to_string(host.liveCount()) + " host objects are alive");

    const std::filesystem::path index = folder / "index.html";
    writeIndexPage(scenes, GALLERY_SOURCE_DIR, index);
    std::cout << scenes.size() - failures << " of " << scenes.size() << " scenes drawn: " << index.string() << '\n';
    return failures == 0;
}

}  // namespace
}  // namespace plotwerk::gallery

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: gallery PATH/Plotwerk.so OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        return plotwerk::gallery::makeGallery(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
