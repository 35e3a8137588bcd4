#pragma once

// Everything that talks to FreeType.

#include <memory>
#include <optional>
#include <string>

#include "draw/glyph.h"
#include "draw/text_anti_alias.h"
#include "text/font/font_names.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace plotwerk {

/// Shared by the files opened with it, so that a text may outlive the font driver at process exit.
using FreeTypeLibrary = std::shared_ptr<FT_LibraryRec_>;

/// Null when FreeType cannot start; no file opens then.
FreeTypeLibrary startFreeType();

/// How a glyph is rendered.
enum class GlyphRendering {
    BlackAndWhite = kNoAntiAlias,
    Gray = kAntiAlias,
    ClearTypeMono = kClearTypeMono,
    ClearTypeColor = kClearTypeColor,
};

/// Pixels at 96 dots per inch, rounded; 0 for a size that is not positive.
int pointsToPixels(double points);

/// A size in whole pixels, as FreeType is asked for it; a width of 0 keeps the proportions.
struct PixelSize {
    int width = 0;
    int height = 0;

    static PixelSize of(FontSize size) { return {pointsToPixels(size.width), pointsToPixels(size.height)}; }
    auto operator<=>(const PixelSize&) const = default;
};

/// One face of an open font file. The const operations need no lock.
class FontFile {
public:
    struct OpenResult {
        std::shared_ptr<FontFile> file;
        int error = 0;  ///< FreeType's code when `file` is null.
    };
    static OpenResult open(const FreeTypeLibrary& library, const std::string& path, int faceIndex);

    /// Takes over `face`.
    FontFile(FreeTypeLibrary library, FT_FaceRec_* face, std::string path);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    const std::string& path() const { return path_; }
    int faceIndex() const;
    bool isBold() const;
    bool isItalic() const;
    /// Whether the name ends in ".pfa", ".pfb" or the like. Such fonts lack the hints that crisp text needs.
    bool isType1() const { return type1_; }
    const char* familyName() const { return familyName_; }
    const char* postscriptName() const { return postscriptName_; }

    FontMetrics metricsAt(PixelSize size);
    /// The image with its horizontal advance, or nothing when the font cannot draw `character`. Character 0 gives
    /// the missing-character box.
    std::optional<FontGlyph> render(int character, PixelSize size, SyntheticStyle style, GlyphRendering rendering);

private:
    void selectCharacterMap();
    void setSize(PixelSize size);

    FreeTypeLibrary library_;
    FT_FaceRec_* face_;
    std::string path_;
    bool type1_;
    const char* familyName_ = "";
    const char* postscriptName_ = nullptr;
    PixelSize pixelSize_{-1, -1};  ///< The size last set on the face.
};

}  // namespace plotwerk
