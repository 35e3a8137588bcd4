#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotwerk {

/// The three lists of folders that direct the font search. Folders are separated by ";" or, after the last ";", by ":".
struct FontSearchPaths {
    std::string_view builtIn;
    std::string_view environment;  ///< The value of FONTPATH.
    /// When not empty it replaces the other two and the working folder, which "%PATH%" inside it stands for.
    std::string_view custom;
};

/// The folders to search, in order. Each is empty (the working folder) or ends in a separator.
std::vector<std::string> fontFolders(const FontSearchPaths& paths);

/// The folder "fonts" beside the file `libraryPath`.
std::string fontFolderBeside(std::string_view libraryPath);

}  // namespace plotwerk
