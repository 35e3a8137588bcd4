#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace plotwerk {

class DrawArea;
class TextBoxImpl2;
class TTFText;

/// The laid-out texts of the labels of one axis, kept from one measuring or painting to the next.
class LabelLayouts {
public:
    explicit LabelLayouts(const DrawArea* surface) : surface_(surface) {}

    /// Begins a run over plain copies of `style`. Forgets the texts if these would now be laid out differently.
    void adaptTo(const TextBoxImpl2& style);
    /// Gives such a copy, which has its text, the layout that this text had before.
    void supply(TextBoxImpl2& label);

private:
    /// All that the layout of a text without tags depends on.
    struct Settings {
        std::string font;
        int fontIndex = 0;
        double fontHeight = 0;
        double fontWidth = 0;
        double angle = 0;
        bool vertical = false;
        int64_t widthLimit = 0;
        int maxLines = 0;
        int antiAlias = 0;

        bool operator==(const Settings&) const = default;
    };

    const DrawArea* surface_;
    Settings settings_;
    std::unordered_map<std::string, std::shared_ptr<TTFText>> layouts_;
};

}  // namespace plotwerk
