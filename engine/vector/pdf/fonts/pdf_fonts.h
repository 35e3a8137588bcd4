#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace plotwerk {

class FontFace;
class PDFDocument;
class PDFText;

/// A font of a document, at any size.
class PDFFont {
public:
    explicit PDFFont(int id) : id_(id) {}
    virtual ~PDFFont() = default;

    /// Its index among the font resources.
    int getId() const { return id_; }
    /// Writes the hexadecimal code of a character, which the font from then on has to hold.
    virtual void writeCode(PDFText& out, char32_t character) = 0;
    /// Adds the font's objects once all text is written; returns the number of its dictionary.
    virtual int writeFont(PDFDocument& document) const = 0;

    /// Whether text has to be slanted, or outlined, to get a style that the font itself lacks.
    virtual bool isSyntheticItalic() const { return false; }
    virtual bool isSyntheticBold() const { return false; }

private:
    int id_;
};

/// The fonts of a document: an embedded one for a face with a TrueType file, else one that every viewer has.
class PDFFontTable {
public:
    PDFFont& getFont(const FontFace& face);
    /// Makes the fonts the document's font resources.
    void addTo(PDFDocument& document) const;

private:
    /// The file or else the name, the index of the face, and whether its bold and its italic are synthetic.
    using Key = std::tuple<std::string, int, bool, bool>;

    std::vector<std::unique_ptr<PDFFont>> fonts_;  ///< By id.
    std::map<Key, PDFFont*> byKey_;
};

}  // namespace plotwerk
