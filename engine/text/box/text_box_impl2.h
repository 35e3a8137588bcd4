#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "base/ownership.h"
#include "draw/ttf_text.h"
#include "text/box/text_box.h"

namespace plotwerk {

/// The styled text box: titles, axis labels, table cells. What is not set on it comes from its default box, from that
/// one's default, and so on up to the root style. Its geometry is computed on every query, from a cached text.
class TextBoxImpl2 : public virtual TextBox {
public:
    /// Setting an attribute to its mark makes it inherited again. For the font size that is a width of kNoValue.
    static constexpr int kUnset = INT_MIN + 1;
    static constexpr int kUnsetColor = -3;

    /// The surface must outlive the box. Without one the box is empty, and serves only as a style for others.
    explicit TextBoxImpl2(DrawArea* surface) : surface_(surface) {}
    /// A copy has the text, the origin and the attributes, but not the corners, the container or the z-order.
    TextBoxImpl2(const TextBoxImpl2& other);

    /// The style that ends every chain of defaults: 8 point centred text on no background.
    static const TextBoxImpl2& root();
    /// The box that supplies what is not set here.
    virtual const TextBoxImpl2* getDefault() const { return &root(); }
    /// Drops the laid-out text. The setters see to this; an owner must when it has changed a default box.
    virtual void invalidate() { laidOutText_.reset(); }

    /// Puts the point of the box named by `alignment` at (x, y); `setPos` is then an offset from there. With an
    /// alignment of -1 the box hangs on the point as it does on its position alone.
    void setOrigin(int x, int y, int alignment) { origin_ = {x, y, alignment}; }

    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(int color, int edgeColor = -1, int raisedEffect = 0) override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override { style_.alignment = alignment; }
    void setFontStyle(const char* font, int fontIndex = 0) override;
    void setFontSize(double fontHeight, double fontWidth = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(int color) override { style_.textColor = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    void setWidth(int width) override;
    void setHeight(int height) override { style_.height = height; }
    void setTruncate(int maxWidth, int maxLines = 1) override;

    // The attributes in force, set here or inherited.
    const char* getText() const override { return text_.c_str(); }
    Point getOffset() const;
    int getGivenWidth() const;
    int getGivenHeight() const;
    /// Those that were not given are fitted to the font.
    Margins getMargins() const;
    const char* getFontName() const;
    int getFontIndex() const;
    double getFontHeight() const override;
    double getFontWidth() const override;
    /// From 0 up to 360.
    double getTextAngle() const override;
    bool isVertical() const;
    int getTextColor() const;
    int getAlignment() const;
    int getFillColor() const;
    int getEdgeColor() const;
    int getRaisedEffect() const override;
    virtual int getMaxWidth() const;
    /// The maximum width, if a box other than the root style sets it.
    std::optional<int> getExplicitMaxWidth() const;
    int getMaxLines() const;

    /// True without a text or without a surface.
    bool isEmpty() const;
    /// The laid-out text, until the next `invalidate`; null without a surface.
    TTFText* getTextImpl() const;
    /// Lets boxes whose texts would be laid out alike do the work once: fills `layout` if it is empty, else uses it.
    void shareTextImpl(std::shared_ptr<TTFText>& layout);

    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override;
    int getHeight() const override;
    /// The four corners if the text is clearly slanted, else the rectangle; empty for a box without size.
    Outline getPreciseCoor() const override;
    const char* getImageCoor(int offsetX, int offsetY) override;

    void paint(DrawArea* area) override { paint(area, 0, 0); }
    void paint(DrawArea* area, int offsetX, int offsetY) override;
    /// Paints with another alignment than the box's own.
    void paint(DrawArea* area, int alignment);

protected:
    int getRaisedMargin(int thickness) const override { return thickness != 0 ? thickness + 1 : 0; }
    /// The box that this one asks after `link`, which is itself or one of its defaults. To be overridden where the
    /// rest of the chain depends on who is asking.
    virtual const TextBoxImpl2* defaultAfter(const TextBoxImpl2& link) const { return link.getDefault(); }
    /// Sets the width and leaves the truncation as it is.
    void setGivenWidth(int width) { style_.width = width; }

private:
    /// The inherited attributes. A field without a mark of its own goes with the one before it.
    struct Style {
        int x = kUnset;
        int y = kUnset;
        int width = kUnset;
        int height = kUnset;
        int leftMargin = kUnset;
        int rightMargin = kUnset;
        int topMargin = kUnset;
        int bottomMargin = kUnset;
        int fontIndex = kUnset;
        std::string font;
        double fontWidth = kNoValue;
        double fontHeight = 8;
        double angle = kNoValue;
        bool vertical = false;
        int textColor = kUnsetColor;
        int alignment = kUnset;
        int fillColor = kUnsetColor;
        int edgeColor = kUnsetColor;
        int raisedEffect = kUnset;
        int maxWidth = kUnset;
        int maxLines = kUnset;
    };

    static constexpr int kNoAlignment = -1;

    struct Origin {
        int x = 0;
        int y = 0;
        int alignment = kNoAlignment;
    };

    template <typename T>
    const TextBoxImpl2& supplierOf(T Style::*attribute, T unset, const TextBoxImpl2* from = nullptr) const;
    int inherited(int Style::*attribute, int unset = kUnset) const;
    int anchorAlignment(int givenExtent) const;
    Outline slantedOutline(int width, int height) const;

    DrawArea* surface_;
    std::string text_;
    Origin origin_;
    Style style_;
    mutable std::shared_ptr<TTFText> laidOutText_;
    std::string imageCoor_;
};

/// A new styled text box, which the caller destroys.
TextBox* createTextBox2(DrawArea* surface);

}  // namespace plotwerk
