// Labels that share a style and a template, and may each depart from them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text/box/text_box_impl2.h"

namespace plotwerk {

class TextBoxTemplate;

/// The shared style. Its size is that of the largest of its labels.
class TextBoxPrototype final : public TextBoxImpl2 {
public:
    TextBoxPrototype(DrawArea* surface, int alignment) : TextBoxImpl2(surface) { setAlignment(alignment); }

    /// The label must live until `detachAll`, or as long as this box is used.
    void attach(TextBoxTemplate& label) { labels_.push_back(&label); }
    void detachAll() { labels_.clear(); }

    void invalidate() override;
    int getWidth() const override;
    int getHeight() const override;

private:
    std::vector<TextBoxTemplate*> labels_;
};

/// One label. Its text is its own template, or else the prototype's, expanded; "{none}" gives no text.
class TextBoxTemplate final : public TextBoxImpl2 {
public:
    using Expand = std::function<std::string(const char* format)>;

    TextBoxTemplate(DrawArea* surface, TextBoxPrototype& prototype, Expand expand);
    TextBoxTemplate(const TextBoxTemplate&) = delete;

    const TextBoxImpl2* getDefault() const override { return &prototype_; }
    const char* getText() const override;
    bool isShown() const;

private:
    const TextBoxPrototype& prototype_;
    Expand expand_;
    mutable std::string expandedText_;
};

}  // namespace plotwerk
