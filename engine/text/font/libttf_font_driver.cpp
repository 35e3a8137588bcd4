#include "text/font/libttf_font_driver.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "base/file.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "text/font/font_folders.h"

namespace plotwerk {
namespace {

constexpr int64_t kSweepInterval = 10;
/// For how many seconds a file that was not found is believed to be missing.
constexpr int64_t kSearchInterval = 10;

/// The files that may serve for `file`, best first; an empty name is no candidate.
std::array<std::string, 3> candidateFiles(const std::string& file, FontSize size, double angle) {
    return {file, std::string(substituteFontFile(file)), lastResortFontFile(file, size, angle)};
}

}  // namespace

// `lastSweep_` calls `clock_`, so it must stay declared after it: members are initialised in the
// order of their declaration.
LibTTFFontDriver::LibTTFFontDriver(std::vector<std::string> folders, Clock clock)
    : library_(startFreeType()), folders_(std::move(folders)), clock_(std::move(clock)), lastSweep_(clock_()) {}

std::shared_ptr<FontFace> LibTTFFontDriver::getFace(std::string_view name, int faceIndex, FontSize size, double angle) {
    const int64_t now = clock_();
    std::shared_ptr<FontFace> face = lookUp(parseFontName(name, faceIndex), size, angle, now);
    if (!face) face = lookUp(parseFontName(kDefaultFontFile, 0), size, angle, now);
    sweepIfDue(now);
    return face;
}

std::shared_ptr<FontFace> LibTTFFontDriver::lookUp(const FontName& name, FontSize size, double angle, int64_t now) {
    for (const std::string& fileName : candidateFiles(name.file, size, angle)) {
        FontFileEntry* entry = fileName.empty() ? nullptr : openFile(fileName, name.faceIndex, now);
        if (!entry) continue;

        const FaceBuild build = FaceBuild::of(*entry->file, size, name.style);
        // Truncation lets 10 and 10.04 points share the key value 200, provided that their builds
        // are equal.
        const FaceKey key{name.style, truncToInt(size.width * 20), truncToInt(size.height * 20), build};
        auto face = entry->faces.find(key);
        if (face == entry->faces.end()) {
            face =
                entry->faces.emplace(key, std::make_shared<LibTTFSizedFontFace>(entry->file, build, name.style)).first;
        }
        face->second->markUsed(now);
        return face->second;
    }
    return nullptr;
}

LibTTFFontDriver::FontFileEntry* LibTTFFontDriver::openFile(std::string_view fileName, int faceIndex, int64_t now) {
    // The entry is made before the search, so a miss is remembered as an entry with an empty path.
    // A known path whose file was closed by the sweep is reopened without a search; if that fails,
    // the folders are searched afresh.
    const auto [position, isNew] = files_.try_emplace({std::string(fileName), faceIndex});
    FontFileEntry& entry = position->second;
    if (!entry.path.empty()) {
        if (!entry.file) entry.file = FontFile::open(library_, entry.path, faceIndex).file;
        if (entry.file) return &entry;
    } else if (!isNew && std::abs(now - entry.searchTime) < kSearchInterval) {
        return nullptr;
    }

    entry.path.clear();
    entry.searchTime = now;
    for (const std::string& path : pathsToTry(fileName)) {
        entry.file = FontFile::open(library_, path, faceIndex).file;
        if (!entry.file) continue;
        entry.path = path;
        return &entry;
    }
    return nullptr;
}

std::vector<std::string> LibTTFFontDriver::pathsToTry(std::string_view fileName) const {
    if (fileName.starts_with('/') || fileName.starts_with('\\')) return {std::string(fileName)};
    std::vector<std::string> paths = folders_;
    // Plain joining works because a folder from `fontFolders` is empty or ends in a separator.
    for (std::string& path : paths) path += fileName;
    return paths;
}

bool LibTTFFontDriver::openFace(std::string& report, std::string_view name, int faceIndex, FontSize size,
                                double angle) {
    sweepIfDue(clock_());
    const FontName font = parseFontName(name, faceIndex);
    for (const std::string& fileName : candidateFiles(font.file, size, angle)) {
        if (fileName.empty()) continue;
        for (const std::string& path : pathsToTry(fileName)) {
            if (tryPath(report, path, font.faceIndex)) return true;
        }
    }
    return false;
}

bool LibTTFFontDriver::tryPath(std::string& report, const std::string& path, int faceIndex) const {
    // The file is opened just for the report and released on return. When FreeType fails, a plain
    // open tells a file it rejects from one that cannot be read at all.
    const FontFile::OpenResult opened = FontFile::open(library_, path, faceIndex);
    if (opened.file) {
        report += "Successfully opened " + path + "\n";
    } else if (const File readable{nqv::fopenUTF8(path.c_str(), "rb")}) {
        report += "Error loading " + path + " [FT err code = " + std::to_string(opened.error) + "]\n";
    } else {
        // Copied at once, since building the message could overwrite errno.
        const int error = errno;
        report += "Searching for " + path + " - " + std::generic_category().message(error) +
                  " [err code = " + std::to_string(error) + "]\n";
    }
    return opened.file != nullptr;
}

/// A count of 1 is the cache's own reference, which only a holder of the font lock can copy.
void LibTTFFontDriver::sweepIfDue(int64_t now) {
    if (std::abs(now - lastSweep_) < kSweepInterval) return;
    lastSweep_ = now;

    for (auto& [name, entry] : files_) {
        for (auto& [key, face] : entry.faces) face->sweep(now);
        std::erase_if(entry.faces, [now](const auto& f) { return f.second.use_count() == 1 && f.second->isIdle(now); });
        // The path is kept, so the next request can reopen the file directly.
        if (entry.faces.empty()) entry.file.reset();
    }
    // Forgets misses once `openFile` would search again anyway, so that unknown names do not pile
    // up. They hold no faces, because a path is cleared only when its file is closed.
    std::erase_if(files_, [now](const auto& file) {
        return file.second.path.empty() && std::abs(now - file.second.searchTime) >= kSearchInterval;
    });
}

std::unique_ptr<FontDriver> createLibTTFFontDriver(const char* fontSearchPath, const char* customFontSearchPath) {
    // FONTPATH is read once, here. The views need to last no longer than this call, as
    // `fontFolders` copies them into strings.
    const FontSearchPaths paths{.builtIn = orEmpty(fontSearchPath),
                                .environment = orEmpty(std::getenv("FONTPATH")),
                                .custom = orEmpty(customFontSearchPath)};
    return std::make_unique<LibTTFFontDriver>(fontFolders(paths), [] { return int64_t{std::time(nullptr)}; });
}

}  // namespace plotwerk
