#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/font/font_driver.h"
#include "text/font/font_file.h"
#include "text/font/sized_font_face.h"

namespace plotwerk {

/// The FreeType driver. It keeps files, faces and glyph images until no text has used them for a minute.
class LibTTFFontDriver final : public FontDriver {
public:
    /// Tells the time in seconds.
    using Clock = std::function<int64_t()>;

    LibTTFFontDriver(std::vector<std::string> folders, Clock clock);

    std::shared_ptr<FontFace> getFace(std::string_view name, int faceIndex, FontSize size, double angle) override;
    bool openFace(std::string& report, std::string_view name, int faceIndex, FontSize size, double angle) override;

private:
    /// Faces are shared by style and by size in twentieths of a point, and only between sizes that build alike: a
    /// twentieth can hold a step of the pixel size.
    struct FaceKey {
        SyntheticStyle style;
        int width;
        int height;
        FaceBuild build;

        auto operator<=>(const FaceKey&) const = default;
    };

    struct FontFileEntry {
        std::string path;                ///< Empty for a file that was not found.
        int64_t searchTime = 0;          ///< When the folders were last searched for it.
        std::shared_ptr<FontFile> file;  ///< Null while no face needs it open.
        std::map<FaceKey, std::shared_ptr<LibTTFSizedFontFace>> faces;
    };

    std::shared_ptr<FontFace> lookUp(const FontName& name, FontSize size, double angle, int64_t now);
    /// Null when the file is not found.
    FontFileEntry* openFile(std::string_view fileName, int faceIndex, int64_t now);
    std::vector<std::string> pathsToTry(std::string_view fileName) const;
    bool tryPath(std::string& report, const std::string& path, int faceIndex) const;
    void sweepIfDue(int64_t now);

    FreeTypeLibrary library_;
    std::vector<std::string> folders_;
    Clock clock_;
    int64_t lastSweep_;
    std::map<std::pair<std::string, int>, FontFileEntry> files_;  ///< By file name and face index.
};

/// A driver that searches the given paths (null means empty) and those of the environment variable FONTPATH.
std::unique_ptr<FontDriver> createLibTTFFontDriver(const char* fontSearchPath, const char* customFontSearchPath);

}  // namespace plotwerk
