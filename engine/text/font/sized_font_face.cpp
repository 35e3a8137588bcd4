#include "text/font/sized_font_face.h"

#include <algorithm>
#include <cstdlib>

namespace plotwerk {
namespace {

constexpr int64_t kIdleSeconds = 60;

/// In either direction, as the clock may be set back.
bool idleSince(int64_t lastUse, int64_t now) { return std::abs(now - lastUse) >= kIdleSeconds; }

}  // namespace

LibTTFSizedFontFace::LibTTFSizedFontFace(std::shared_ptr<FontFile> file, FontSize size, SyntheticStyle style)
    : file_(std::move(file)), size_(size), style_(style), metrics_(file_->metricsAt(size)), type1_(file_->isType1()) {}

std::shared_ptr<const FontGlyph> LibTTFSizedFontFace::getGlyph(int character, int mode) {
    const GlyphRendering rendering = renderingFor(mode);
    const uint64_t key = static_cast<uint64_t>(rendering) << 32 | static_cast<uint32_t>(character);

    auto cached = images_.find(key);
    if (cached == images_.end()) {
        std::optional<FontGlyph> glyph = file_->render(character, size_, style_, rendering);
        if (!glyph) return nullptr;
        glyph->face = this;
        glyph->advanceY = -metrics_.lineHeight;
        cached = images_.emplace(key, CachedImage{std::make_shared<const FontGlyph>(std::move(*glyph))}).first;
    }
    cached->second.lastUse = clock_;
    return cached->second.image;
}

int LibTTFSizedFontFace::getPixelSize() const {
    const auto [smaller, larger] = std::minmax(size_.height, size_.width);
    return pointsToPixels(smaller > 0 ? smaller : larger);
}

void LibTTFSizedFontFace::sweep(int64_t now) {
    clock_ = now;
    std::erase_if(images_, [now](const auto& entry) {
        return entry.second.image.use_count() == 1 && idleSince(entry.second.lastUse, now);
    });
}

bool LibTTFSizedFontFace::isIdle(int64_t now) const { return images_.empty() && idleSince(lastUse_, now); }

GlyphRendering LibTTFSizedFontFace::renderingFor(int mode) const {
    switch (const auto asked = static_cast<GlyphRendering>(mode)) {
        case GlyphRendering::BlackAndWhite:
        case GlyphRendering::Gray: return asked;
        case GlyphRendering::ClearTypeMono:
        case GlyphRendering::ClearTypeColor: return type1_ ? GlyphRendering::Gray : asked;
    }
    return smoothsByDefault() ? GlyphRendering::Gray : GlyphRendering::BlackAndWhite;
}

/// Thin, small letters are more legible unsmoothed.
bool LibTTFSizedFontFace::smoothsByDefault() const {
    const double smallestSmoothed = isBold() ? 8 : 15;
    return type1_ || size_.width >= smallestSmoothed || size_.height >= smallestSmoothed;
}

}  // namespace plotwerk
