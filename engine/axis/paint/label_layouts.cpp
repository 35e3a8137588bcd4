/*
 * Saves laying out the same label texts again: `adaptTo` starts each run and empties the store if
 * a setting has changed, then `supply` hands every label without tags the layout kept under its
 * text.
 */
#include "axis/paint/label_layouts.h"

#include <string_view>
#include <utility>

#include "base/strings.h"
#include "draw/draw_area.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {

void LabelLayouts::adaptTo(const TextBoxImpl2& style) {
    Settings settings{.font = orEmpty(surface_->resolveFontName(style.getFontName())),
                      .fontIndex = style.getFontIndex(),
                      .fontHeight = style.getFontHeight(),
                      .fontWidth = style.getFontWidth(),
                      .angle = style.getTextAngle(),
                      .vertical = style.isVertical(),
                      .widthLimit = style.TextBoxImpl2::getMaxWidth() - style.getMargins().horizontal(),
                      .maxLines = style.getMaxLines(),
                      .antiAlias = surface_->textModeForLayout()};
    // The store is keyed by text alone, so a single changed setting makes every entry stale.
    if (settings != settings_) layouts_.clear();
    settings_ = std::move(settings);
}

void LabelLayouts::supply(TextBoxImpl2& label) {
    // Tags can name other fonts and images, which may have changed since.
    if (std::string_view(label.getText()).find("<*") != std::string_view::npos) return;
    // A text met for the first time gets an empty pointer as its entry.
    label.shareTextImpl(layouts_[label.getText()]);
}

}  // namespace plotwerk
