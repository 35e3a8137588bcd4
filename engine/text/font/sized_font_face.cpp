#include "text/font/sized_font_face.h"

#include <algorithm>
#include <cstdlib>

namespace plotwerk {
namespace {

constexpr int64_t kIdleSeconds = 60;

/// In either direction, as the clock may be set back.
bool idleSince(int64_t lastUse, int64_t now) { return std::abs(now - lastUse) >= kIdleSeconds; }

/// Thin, small letters are more legible unsmoothed.
bool smoothsByDefault(const FontFile& file, FontSize size, SyntheticStyle style) {
    const double smallestSmoothed = file.isBold() || style.bold ? 8 : 15;
    return file.isType1() || size.width >= smallestSmoothed || size.height >= smallestSmoothed;
}

}  // namespace

FaceBuild FaceBuild::of(const FontFile& file, FontSize size, SyntheticStyle style) {
    const auto [smaller, larger] = std::minmax(size.height, size.width);
    return {PixelSize::of(size), pointsToPixels(smaller > 0 ? smaller : larger), smoothsByDefault(file, size, style)};
}

LibTTFSizedFontFace::LibTTFSizedFontFace(std::shared_ptr<FontFile> file, const FaceBuild& build, SyntheticStyle style)
    : file_(std::move(file)),
      build_(build),
      style_(style),
      metrics_(file_->metricsAt(build.pixels)),
      type1_(file_->isType1()) {}

std::shared_ptr<const FontGlyph> LibTTFSizedFontFace::getGlyph(int character, int mode) {
    const GlyphRendering rendering = renderingFor(mode);
    const uint64_t key = static_cast<uint64_t>(rendering) << 32 | static_cast<uint32_t>(character);

    auto cached = images_.find(key);
    if (cached == images_.end()) {
        std::optional<FontGlyph> glyph = file_->render(character, build_.pixels, style_, rendering);
        if (!glyph) return nullptr;
        glyph->face = this;
        glyph->advanceY = -metrics_.lineHeight;
        cached = images_.emplace(key, CachedImage{std::make_shared<const FontGlyph>(std::move(*glyph))}).first;
    }
    cached->second.lastUse = clock_;
    return cached->second.image;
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
    return build_.smooths ? GlyphRendering::Gray : GlyphRendering::BlackAndWhite;
}

}  // namespace plotwerk
