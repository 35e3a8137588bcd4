#pragma once

#include <string>

namespace plotwerk {

class DrawArea;

/// A piece of mark-up text that has been broken into glyphs, laid out and measured. It can be drawn any number of
/// times. All sizes are in pixels.
class TTFText {
public:
    /// Lays out UTF-8 `text` for `surface`, which must outlive the result. Never null; the caller destroys it.
    /// `height` and `width` are the font's size in points (width 0 keeps its proportions), `angle` is in degrees
    /// anticlockwise, `antiAlias` is a text anti-alias mode without gamma bits, and a `widthLimit` below 1 means none.
    /// A null text or font name is the empty one.
    static TTFText* create(DrawArea* surface, const char* text, const char* font, int fontIndex, double height,
                           double width, double angle, bool vertical, int antiAlias, int widthLimit, int maxLines);
    /// The same for wide text.
    static TTFText* create(DrawArea* surface, const wchar_t* text, const char* font, int fontIndex, double height,
                           double width, double angle, bool vertical, int antiAlias, int widthLimit, int maxLines);
    /// Deletes `text`, which may be null.
    static void destroy(TTFText* text);

    /// Tells whether a font can be opened, and writes one line for each file tried into `buffer`, always terminated.
    static bool test(const char* font, int fontIndex, double height, double width, double angle, char* buffer,
                     int bufferLength);

    TTFText(const TTFText&) = delete;
    TTFText& operator=(const TTFText&) = delete;
    virtual ~TTFText() = default;

    /// Deletes this text.
    void destroy() { destroy(this); }

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual int getLineWidth() const { return getWidth(); }
    /// The height of the first line.
    virtual int getLineHeight() const { return getHeight(); }
    /// The distance from this text's top to the top of a line that would follow it.
    virtual int getLineDistance() const = 0;
    /// The height above the baseline.
    virtual int getAscent() const = 0;
    /// The depth below the baseline.
    virtual int getDescent() const = 0;

    /// Breaks the text into lines anew, `startX` pixels into a line that is `maxWidth` wide. True when text was cut
    /// off at the last of `maxLines` lines. `create` has already called it once.
    virtual bool layout(int startX, int maxWidth, int maxLines) = 0;
    /// What did not fit on the laid-out line, or null. It belongs to this text and lives until its next `layout`.
    virtual TTFText* getRemainingText() { return nullptr; }

    /// Draws on the surface that the text was made for, with the point of its box named by `alignment` at (x, y).
    void draw(int x, int y, int color, int alignment) const { draw(surface_, x, y, color, alignment); }
    /// Draws on another surface.
    virtual void draw(DrawArea* surface, int x, int y, int color, int alignment) const = 0;

protected:
    explicit TTFText(DrawArea* surface) : surface_(surface) {}
    DrawArea* ownSurface() const { return surface_; }

private:
    DrawArea* surface_;
};

/// The folder "fonts" beside the file that holds the engine: the font search path that a process starts with.
/// The search paths are read once, when the first text is made.
std::string defaultFontFolder();

}  // namespace plotwerk
