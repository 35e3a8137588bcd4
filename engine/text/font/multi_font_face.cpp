/*
 * Serves each character from the first font in a ";" list that can draw it. Faces are loaded on
 * demand: `getGlyph` asks those already loaded, then lets `loadNextFace` consume further names
 * until one has the glyph.
 */
#include "text/font/multi_font_face.h"

#include "text/font/font_driver.h"

namespace plotwerk {

std::shared_ptr<FontFace> MultiFontFace::open(FontDriver& driver, std::string_view names, int faceIndex,
                                              FontSize size) {
    if (names.find(';') == names.npos) return driver.getFace(names, faceIndex, size, 0);

    auto chain = std::make_shared<MultiFontFace>(driver, names, faceIndex, size);
    // Loading one face now shows whether the list has a usable font at all.
    chain->first_ = chain->loadNextFace();
    return chain->first_ ? chain : nullptr;
}

std::shared_ptr<const FontGlyph> MultiFontFace::getGlyph(int character, int mode) {
    for (const std::shared_ptr<FontFace>& face : faces_) {
        if (auto image = face->getGlyph(character, mode)) return image;
    }
    while (FontFace* face = loadNextFace()) {
        if (auto image = face->getGlyph(character, mode)) return image;
    }
    return nullptr;
}

FontFace* MultiFontFace::loadNextFace() {
    while (!remainingNames_.empty()) {
        const std::string name = remainingNames_.substr(0, remainingNames_.find(';'));
        // Removed before loading, so a name that fails is not tried again. After the last name
        // there is no ";" to remove, and erase stops at the end of the text.
        remainingNames_.erase(0, name.size() + 1);
        if (auto face = driver_.getFace(name, faceIndex_, size_, 0)) return faces_.emplace_back(std::move(face)).get();
    }
    return nullptr;
}

}  // namespace plotwerk
