#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "draw/glyph.h"
#include "text/font/font_names.h"

namespace plotwerk {

class FontDriver;

/// A fallback chain: each character comes from the first font that has it. Fonts are opened only when they are
/// needed, and the first one gives the metrics and the names.
class MultiFontFace final : public FontFace {
public:
    /// The face for a font name, or for several separated by ";". Null when no font opens.
    static std::shared_ptr<FontFace> open(FontDriver& driver, std::string_view names, int faceIndex, FontSize size);

    MultiFontFace(FontDriver& driver, std::string_view names, int faceIndex, FontSize size)
        : driver_(driver), remainingNames_(names), faceIndex_(faceIndex), size_(size) {}

    std::shared_ptr<const FontGlyph> getGlyph(int character, int mode) override;

    const FontMetrics& metrics() const override { return first_->metrics(); }
    bool isItalic() const override { return first_->isItalic(); }
    bool isBold() const override { return first_->isBold(); }
    bool isSyntheticItalic() const override { return first_->isSyntheticItalic(); }
    bool isSyntheticBold() const override { return first_->isSyntheticBold(); }
    int getPixelSize() const override { return first_->getPixelSize(); }
    const char* getFamilyName() const override { return first_->getFamilyName(); }
    const char* getPostscriptName() const override { return first_->getPostscriptName(); }
    const char* getFontId() const override { return first_->getFontId(); }
    int getFaceIndex() const override { return first_->getFaceIndex(); }

private:
    /// Null when no name is left.
    FontFace* loadNextFace();

    FontDriver& driver_;
    std::string remainingNames_;
    int faceIndex_;
    FontSize size_;
    std::vector<std::shared_ptr<FontFace>> faces_;
    const FontFace* first_ = nullptr;  ///< Readable without the font lock, which `faces_` is not.
};

}  // namespace plotwerk
