// Where text enters the surface: text objects, the font table and the process-wide font folders.
#include <algorithm>
#include <climits>
#include <list>

#include "base/alignment.h"
#include "base/mutex.h"
#include "base/strings.h"
#include "draw/surface/draw_area_impl.h"
#include "draw/ttf_text.h"

namespace plotwerk {
namespace {

constexpr int kNoWidthLimit = 0;
// The largest int stands for no limit, so the line count needs no special case here.
constexpr int kNoLineLimit = INT_MAX;

/// A text that one thread may set while another reads it. Every value is kept, so that a reader's pointer stays good;
/// a copy for each thread would keep the library from being unloaded.
class SharedText {
public:
    void set(const char* text) {
        // The lock covers the search and the move in `keep`, which takes no lock itself. A null
        // text is stored as an empty one, and that counts as set: `get` will not fall back to its
        // default afterwards.
        const std::lock_guard lock(mutex_);
        keep(orEmpty(text));
    }

    /// `makeDefault` supplies the text if none has been set.
    const char* get(std::string (*makeDefault)()) {
        const std::lock_guard lock(mutex_);
        // The default is made at the first read and then kept like any other value, so later reads
        // return it without calling `makeDefault` again.
        if (values_.empty()) keep(makeDefault());
        return values_.front().c_str();
    }

private:
    /// Puts the value first, moving an equal one there if there is one.
    void keep(const std::string& text) {
        const auto equal = std::find(values_.begin(), values_.end(), text);
        // Splicing relinks a list node without moving its string, so pointers that `get` returned
        // earlier stay valid; a vector could move its strings when it grows. Setting A, B and A
        // again leaves two nodes, with A in front, so the list grows only with distinct texts.
        values_.splice(values_.begin(), values_, equal != values_.end() ? equal : values_.insert(equal, text));
    }

    nqv::Mutex mutex_;
    std::list<std::string> values_;
};

SharedText& fontSearchPath() {
    // A static inside a function is created at its first use, and the language makes that safe
    // across threads. Callers in other static initialisers thus find it ready.
    static SharedText path;
    return path;
}

SharedText& customFontSearchPath() {
    static SharedText path;
    return path;
}

}  // namespace

int DrawAreaImpl::textModeForLayout() const {
    const int mode = settings_.textAntiAlias;
    // The compatible mode is passed on as automatic before the default is consulted. Every other
    // mode is reduced to its kind here, with the automatic one replaced by the default first, and
    // `kClearType` is laid out as `kClearTypeMono`.
    if (mode == kCompatAntiAlias) return kAutoAntiAlias;
    const int kind = textAntiAliasKind(mode == kAutoAntiAlias ? getDefaultTextAA() : mode);
    return kind == kClearType ? kClearTypeMono : kind;
}

TTFText* DrawAreaImpl::createText(const char* text, const char* font, int fontIndex, double fontHeight,
                                  double fontWidth, double angle, bool vertical, int widthLimit, int maxLines) {
    // The anti-aliasing mode is taken from the settings at this moment, so `setAntiAliasText` has
    // to be called before the text is created. Whoever receives the object gives it back through
    // `close`.
    return TTFText::create(this, text, font, fontIndex, fontHeight, fontWidth, angle, vertical, textModeForLayout(),
                           widthLimit, maxLines);
}

TTFText* DrawAreaImpl::createTextW(const wchar_t* text, const char* font, int fontIndex, double fontHeight,
                                   double fontWidth, double angle, bool vertical, int widthLimit, int maxLines) {
    return TTFText::create(this, text, font, fontIndex, fontHeight, fontWidth, angle, vertical, textModeForLayout(),
                           widthLimit, maxLines);
}

TTFText* DrawAreaImpl::text4(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                             double angle, bool vertical) {
    // Lays the text out with neither a width limit nor a line limit; callers that need wrapping
    // use `createText`.
    return createText(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, kNoWidthLimit, kNoLineLimit);
}

TTFText* DrawAreaImpl::text4w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                              double angle, bool vertical) {
    return createTextW(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, kNoWidthLimit, kNoLineLimit);
}

TTFText* DrawAreaImpl::text3(const char* text, const char* font, double fontSize) {
    // One size serves as both height and width, with the first font of the file, no rotation and
    // horizontal writing.
    return text4(text, font, 0, fontSize, fontSize, 0, false);
}

TTFText* DrawAreaImpl::text3w(const wchar_t* text, const char* font, double fontSize) {
    return text4w(text, font, 0, fontSize, fontSize, 0, false);
}

void DrawAreaImpl::close(TTFText* text) { TTFText::destroy(text); }

void DrawAreaImpl::text2(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                         double angle, bool vertical, int x, int y, int color, int alignment) {
    const int paint = getARGBColor(color);
    // The colour is checked before the layout, so invisible text costs no `TTFText` at all.
    if (isTransparent(paint)) return;
    // The text object is needed for this one drawing only, so its owner releases it when the
    // method ends, even if drawing throws.
    const Owned<TTFText> laidOut(text4(text, font, fontIndex, fontHeight, fontWidth, angle, vertical));
    laidOut->draw(x, y, paint, alignment);
}

void DrawAreaImpl::text2w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                          double angle, bool vertical, int x, int y, int color, int alignment) {
    const int paint = getARGBColor(color);
    if (isTransparent(paint)) return;
    const Owned<TTFText> laidOut(text4w(text, font, fontIndex, fontHeight, fontWidth, angle, vertical));
    laidOut->draw(x, y, paint, alignment);
}

void DrawAreaImpl::text(const char* text, const char* font, double fontSize, int x, int y, int color) {
    // With `kTopLeft` the given point is the top left corner of the text.
    text2(text, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::textw(const wchar_t* text, const char* font, double fontSize, int x, int y, int color) {
    text2w(text, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::textBlock(GlyphContainer* glyphs, int first, int end, int x, int y, int color) {
    // The colour goes to the recorder as it is. Unlike `text2`, this neither resolves it with
    // `getARGBColor` nor skips a transparent one.
    recorder_->text(glyphs, first, end, x, y, color);
}

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    // The four styles must have consecutive indices in the font table, in the order of the
    // parameters.
    int style = FontTable::kNormal;
    for (const char* font : {normal, bold, italic, boldItalic}) {
        // A null or empty name leaves that entry as it was. The index still advances, so leaving
        // out the bold font does not put the italic one in its place.
        if (!isNullOrEmpty(font)) fonts_.set(style, font);
        ++style;
    }
}

void DrawAreaImpl::setFontTable(int index, const char* font) { fonts_.set(index, font); }

const char* DrawAreaImpl::resolveFontName(const char* font) const { return fonts_.resolve(font); }

void DrawAreaImpl::setAntiAliasText(int mode) { settings_.textAntiAlias = mode; }

void DrawArea::setFontSearchPath(const char* path) { fontSearchPath().set(path); }

// If no path has been set, the first read stores the default folder as the path.
const char* DrawArea::getFontSearchPath() { return fontSearchPath().get(defaultFontFolder); }

void DrawArea::setCustomFontSearchPath(const char* path) { customFontSearchPath().set(path); }

const char* DrawArea::getCustomFontSearchPath() {
    // Custom fonts have no default folder, so an unset path reads as an empty string, not as null.
    return customFontSearchPath().get([] { return std::string(); });
}

int DrawArea::getDefaultTextAA() { return kClearTypeColor; }

bool DrawArea::testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                        char* report) {
    // The caller's buffer must hold `kFontReportSize` characters, since its real size is not known
    // here.
    return TTFText::test(font, fontIndex, fontHeight, fontWidth, angle, report, kFontReportSize);
}

}  // namespace plotwerk
