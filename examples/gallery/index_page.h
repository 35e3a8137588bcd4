#pragma once

#include <filesystem>
#include <vector>

#include "scene.h"

namespace plotwerk::gallery {

/// Writes the page that shows the scenes with their source text. Their pictures are expected beside it.
/// `sourceFolder` holds the page's template and the sources. Throws when a file cannot be read or written.
void writeIndexPage(const std::vector<const Scene*>& scenes, const std::filesystem::path& sourceFolder,
                    const std::filesystem::path& file);

}  // namespace plotwerk::gallery
