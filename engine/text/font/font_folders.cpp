/*
 * Turns the search lists into one ordered list of folders, and works out the font folder next to
 * the library that holds this code. The standard folders are those of the environment, then the
 * working folder, then the built-in ones; a custom list replaces them or wraps them around its
 * mark. Nothing is checked on disk.
 */
#include "text/font/font_folders.h"

#include <dlfcn.h>

#include "draw/ttf_text.h"

namespace plotwerk {
namespace {

constexpr std::string_view kStandardFoldersMark = "%PATH%";
constexpr size_t kMaxLibraryPath = 2048;

void addFolders(std::vector<std::string>& folders, std::string_view list) {
    while (!list.empty()) {
        // ";" goes first so that a list can hold drive letters.
        size_t end = list.find(';');
        if (end == list.npos) end = list.find(':');
        std::string folder(list.substr(0, end));
        list = end == list.npos ? std::string_view() : list.substr(end + 1);

        if (folder.empty()) continue;
        if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
        folders.push_back(std::move(folder));
    }
}

void addStandardFolders(std::vector<std::string>& folders, const FontSearchPaths& paths) {
    addFolders(folders, paths.environment);
    // Pushed directly because `addFolders` skips empty names. Joined with a file name, the empty
    // folder gives a path relative to the working folder.
    folders.emplace_back();
    addFolders(folders, paths.builtIn);
}

}  // namespace

std::vector<std::string> fontFolders(const FontSearchPaths& paths) {
    const std::string_view custom = paths.custom.empty() ? kStandardFoldersMark : paths.custom;
    const size_t mark = custom.find(kStandardFoldersMark);

    std::vector<std::string> folders;
    addFolders(folders, custom.substr(0, mark));
    if (mark == custom.npos) return folders;

    addStandardFolders(folders, paths);
    std::string_view rest = custom.substr(mark + kStandardFoldersMark.size());
    // Otherwise a rest of ":/a;/b" would be split at ";" first and yield the folder ":/a/".
    if (rest.starts_with(':') || rest.starts_with(';')) rest.remove_prefix(1);
    addFolders(folders, rest);
    return folders;
}

std::string fontFolderBeside(std::string_view libraryPath) {
    libraryPath = libraryPath.substr(0, kMaxLibraryPath);
    const size_t slash = libraryPath.rfind('/');
    return std::string(libraryPath.substr(0, slash == libraryPath.npos ? 0 : slash)) + "/fonts";
}

std::string defaultFontFolder() {
    // Its address lies in the module this code is linked into, so dladdr can name that module's
    // file.
    static const char ownSymbol = 0;
    Dl_info info{};
    const bool found = dladdr(&ownSymbol, &info) != 0 && info.dli_fname != nullptr;
    return fontFolderBeside(found ? info.dli_fname : "");
}

}  // namespace plotwerk
