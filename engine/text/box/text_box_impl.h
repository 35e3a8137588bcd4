#pragma once

#include <string>

#include "base/alignment.h"
#include "base/color.h"
#include "base/ownership.h"
#include "draw/ttf_text.h"
#include "text/box/text_box.h"

namespace plotwerk {

/// Everything that a plain text box stores. Layout writes its results into the position, the size and the margins.
struct TextBoxSettings {
    int x = 0;  ///< After layout, the top left corner.
    int y = 0;
    int width = 0;  ///< Below 1: fit the text.
    int height = 0;
    bool anchored = false;  ///< The position is the alignment point even when a size is given.
    Margins margins;

    int fillColor = kTransparent;
    int edgeColor = kAutoColor;  ///< kAutoColor: the fill colour.
    int raisedEffect = 0;

    std::string text;
    std::string font;
    int fontIndex = 0;
    double fontHeight = 8;
    double fontWidth = 0;
    double angle = 0;
    bool vertical = false;
    int fontColor = kTextColor;
    int alignment = kCenter;
    int maxWidth = 0;  ///< Below 1: the box's width, if it is given.
    int maxLines = kNoTextLimit;
};

/// The plain text box, which holds all its attributes itself: data labels, meter labels, the legend. It lays its text
/// out once, and keeps it whatever is set later. So a label style is copied for each label, and the copy painted.
class TextBoxImpl : public virtual TextBox {
public:
    TextBoxImpl() = default;
    /// A copy has all the settings, the corners and the container, but neither the z-order nor the laid-out text.
    TextBoxImpl(const TextBoxImpl& other);
    TextBoxImpl& operator=(const TextBoxImpl& other);

    const TextBoxSettings& settings() const { return settings_; }
    TextBoxSettings& settings() { return settings_; }

    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(int color, int edgeColor = -1, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override { settings_.alignment = alignment; }
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(int color) override { settings_.fontColor = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override { settings_.height = height; }
    void setTruncate(int maxWidth, int maxLines = 1) override;

    int getLeftX() const override { return settings_.x; }
    int getTopY() const override { return settings_.y; }
    int getWidth() const override { return settings_.width; }
    int getHeight() const override { return settings_.height; }
    const char* getText() const override { return settings_.text.c_str(); }
    double getFontHeight() const override;
    double getFontWidth() const override;
    double getTextAngle() const override { return settings_.angle; }
    int getRaisedEffect() const override { return settings_.raisedEffect; }
    Outline getPreciseCoor() const override;
    const char* getImageCoor(int offsetX, int offsetY) override;

    /// Lays the text out for `area`, fits the size to it and moves the box so that its alignment point lies where its
    /// position was. Does nothing without a text, or a second time.
    virtual void layout(DrawArea* area);
    void paint(DrawArea* area) override { paint(area, 0, 0); }
    void paint(DrawArea* area, int offsetX, int offsetY) override;
    /// Paints the background alone.
    void paintBox(DrawArea* area, int offsetX, int offsetY) const;

protected:
    int getRaisedMargin(int thickness) const override { return thickness; }
    /// The shape and coords attributes of a rectangle, for an image map.
    static std::string rectCoordinates(const Rect& rect);

private:
    Rect bounds(int offsetX, int offsetY) const;
    int textWidthLimit() const;
    void fitHorizontally(int textWidth);
    void fitVertically(int textHeight);

    TextBoxSettings settings_;
    Owned<TTFText> laidOutText_;
    std::string imageCoor_;
};

}  // namespace plotwerk
