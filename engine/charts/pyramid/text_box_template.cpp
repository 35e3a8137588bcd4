/*
 * Implements labels whose text comes from a template, their own or that of a shared prototype. A
 * label registers with the prototype when it is built, so that the prototype can pass an
 * invalidation on to its labels and take their largest width and height as its own.
 */
#include "charts/pyramid/text_box_template.h"

#include <algorithm>

#include "base/color.h"
#include "base/strings.h"

namespace plotwerk {

void TextBoxPrototype::invalidate() {
    for (TextBoxTemplate* label : labels_) label->invalidate();
}

int TextBoxPrototype::getWidth() const {
    int widest = 0;
    for (const TextBoxTemplate* label : labels_) widest = std::max(widest, label->getWidth());
    return widest;
}

int TextBoxPrototype::getHeight() const {
    int highest = 0;
    for (const TextBoxTemplate* label : labels_) highest = std::max(highest, label->getHeight());
    return highest;
}

TextBoxTemplate::TextBoxTemplate(DrawArea* surface, TextBoxPrototype& prototype, Expand expand)
    : TextBoxImpl2(surface), prototype_(prototype), expand_(std::move(expand)) {
    prototype.attach(*this);
}

// The result is null or points into `expandedText_`, so the next call on the same label may
// overwrite it.
const char* TextBoxTemplate::getText() const {
    const char* own = TextBoxImpl2::getText();
    const char* format = isNullOrEmpty(own) ? prototype_.getText() : own;
    if (isNullOrEmpty(format) || std::string_view(format) == "{none}") return nullptr;
    expandedText_ = expand_(format);
    return expandedText_.c_str();
}

bool TextBoxTemplate::isShown() const { return !isNullOrEmpty(getText()) && !isTransparent(getTextColor()); }

}  // namespace plotwerk
