/*
 * Splits a font request into file, face index and synthetic styles, and finds replacements for
 * common font files. One constant table serves both directions: from a requested file to its
 * substitute and last resort, and from the path of an opened file back to the family it replaces.
 * Nothing here touches the disk or keeps state.
 */
#include "text/font/font_names.h"

#include <cmath>
#include <cstdlib>

#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr size_t kMaxFileName = 1023;
constexpr size_t kMaxIndexDigits = 3;

constexpr const char* kSans = "Arial";
constexpr const char* kSerif = "Times New Roman";

/// Bitmap fonts come in these sizes, each serving the two points below its name: "08" is for 6 up to 8 points.
constexpr std::string_view kBitmapSizes[] = {"08", "10", "12", "14"};
constexpr double kSmallestBitmapHeight = 6;
constexpr double kBitmapHeightStep = 2;

struct StandIn {
    std::string_view file;
    std::string_view substitute;
    std::string_view lastResortStem;
    int bitmapSizeCount;  ///< How many of `kBitmapSizes` exist.
    const char* lastResortFamily;

    std::string scalableFile() const { return std::string(lastResortStem) + ".pfc"; }
    // `size` is an index into `kBitmapSizes`, not points: for the stem "helvR", 1 gives
    // "helvR10.pcf".
    std::string bitmapFile(int size) const { return std::string(lastResortStem).append(kBitmapSizes[size]) + ".pcf"; }
};

// Rows that share a stem, like the three with "helvB", must name the same family, because
// `standInFamily` returns that of the first match.
constexpr StandIn kStandIns[] = {
    {"arial.ttf", "LiberationSans-Regular.ttf", "helvR", 4, kSans},
    {"arialbd.ttf", "LiberationSans-Bold.ttf", "helvB", 1, kSans},
    {"impact.ttf", "LiberationSans-Bold.ttf", "helvB", 1, kSans},
    {"ariblk.ttf", "LiberationSans-Bold.ttf", "helvB", 1, kSans},
    {"ariali.ttf", "LiberationSans-Italic.ttf", "helvI", 4, kSans},
    {"arialbi.ttf", "LiberationSans-BoldItalic.ttf", "helvBI", 1, kSans},
    {"times.ttf", "LiberationSerif-Regular.ttf", "timR", 4, kSerif},
    {"timesbd.ttf", "LiberationSerif-Bold.ttf", "timB", 1, kSerif},
    {"timesi.ttf", "LiberationSerif-Italic.ttf", "timI", 4, kSerif},
    {"timesbi.ttf", "LiberationSerif-BoldItalic.ttf", "timBI", 1, kSerif},
    {"mtcorsva.ttf", "LiberationSerif-Italic.ttf", "script", 0, nullptr},
};

const StandIn* findStandIn(std::string_view file) {
    for (const StandIn& standIn : kStandIns) {
        if (equalsIgnoringCase(file, standIn.file)) return &standIn;
    }
    return nullptr;
}

bool isLastResortFile(std::string_view path, const StandIn& standIn) {
    for (int size = 0; size < standIn.bitmapSizeCount; ++size) {
        if (path.ends_with(standIn.bitmapFile(size))) return true;
    }
    return path.ends_with(standIn.scalableFile());
}

/// Cuts `word` and the blanks before it off the end of `name`, if it is there.
bool takeLastWord(std::string_view& name, std::string_view word) {
    // A name that is nothing but the word stays a file name. The caller passes a trimmed name, so
    // a blank before the word means that some text is left after the cut.
    if (name.size() <= word.size()) return false;
    const size_t start = name.size() - word.size();
    if (!isSpaceOrTab(name[start - 1]) || !equalsIgnoringCase(name.substr(start), word)) return false;
    name = trimSpacesAndTabs(name.substr(0, start));
    return true;
}

}  // namespace

FontSize FontSize::limited() const {
    const auto limit = [](double points) { return points >= 4096 ? 100 : points; };
    return {limit(height), limit(width)};
}

FontName parseFontName(std::string_view name, int faceIndex) {
    name = trimSpacesAndTabs(name);
    if (name.empty()) return {std::string(kDefaultFontFile), 0, {}};

    SyntheticStyle style;
    // Takes the words in either order, and repeated ones too. This must come before the index is
    // read, since the index ends the name only once the styles are gone.
    for (;;) {
        if (takeLastWord(name, "bold")) {
            style.bold = true;
        } else if (takeLastWord(name, "italic")) {
            style.italic = true;
        } else {
            break;
        }
    }

    const size_t bar = name.rfind('|');
    // "a.ttc|1 bold" gives file "a.ttc", index 1 and bold. A longer tail is left in the file name.
    // Base 0 lets strtol read "0x" as hexadecimal and a leading 0 as octal; a tail without a
    // number gives index 0.
    if (bar != name.npos && name.size() - bar - 1 <= kMaxIndexDigits) {
        faceIndex = static_cast<int>(std::strtol(std::string(name.substr(bar + 1)).c_str(), nullptr, 0));
        name = name.substr(0, bar);
    }
    return {std::string(name.substr(0, kMaxFileName)), faceIndex, style};
}

std::string_view substituteFontFile(std::string_view file) {
    const StandIn* standIn = findStandIn(file);
    return standIn ? standIn->substitute : std::string_view();
}

std::string lastResortFontFile(std::string_view file, FontSize size, double angle) {
    const StandIn* standIn = findStandIn(file);
    if (!standIn) return {};

    const bool straight = std::fmod(angle, 90) == 0 && (size.width == size.height || size.width == 0);
    // With four sizes, 9 points gives step 1.5 and so index 1, the "10" font, while 14 points
    // gives step 4 and the scalable file. The sign is tested before the cast, which would turn the
    // -0.5 of 5 points into index 0.
    const double step = (size.height - kSmallestBitmapHeight) / kBitmapHeightStep;
    if (straight && step >= 0 && step < standIn->bitmapSizeCount) return standIn->bitmapFile(static_cast<int>(step));
    return standIn->scalableFile();
}

const char* standInFamily(std::string_view path) {
    if (path.find("LiberationSans-") != path.npos) return kSans;
    if (path.find("LiberationSerif-") != path.npos) return kSerif;
    for (const StandIn& standIn : kStandIns) {
        if (isLastResortFile(path, standIn)) return standIn.lastResortFamily;
    }
    return nullptr;
}

}  // namespace plotwerk
