/*
 * Keeps what records refer to by id: symbols, glyph containers, pixels and image bytes. Entries
 * share one vector sorted by id, which both adding and lookup search by bisection, and a variant
 * tells the kinds apart. Each entry also remembers its place in the order of adding, so the table
 * can be cut back to an earlier count.
 */
#include "draw/display_list/resource_table.h"

#include <algorithm>
#include <atomic>
#include <variant>

#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/glyph.h"
#include "draw/meta_draw.h"

namespace plotwerk {
namespace {

// The recorder is a plain pointer; only the surface, when there is one, is held by a reference.
struct Symbol {
    MetaDraw* recorder;
    Ref<DrawArea> surface;
};

struct GlyphReleaser {
    void operator()(GlyphContainer* glyphs) const { glyphs->release(); }
};

using Glyphs = std::unique_ptr<GlyphContainer, GlyphReleaser>;
using Pixels = std::vector<int>;
using ImageBytes = std::vector<char>;

constexpr auto kIdIsBelow = [](const auto& entry, int id) { return entry.id < id; };

}  // namespace

int nextId() {
    static std::atomic<int> counter{0};
    // Relaxed order is enough, since callers need distinct numbers and no ordering of other
    // memory.
    return counter.fetch_add(1, std::memory_order_relaxed);
}

struct ResourceTable::Entry {
    int id;
    int ordinal;  ///< How many entries there were before this one.
    std::variant<Symbol, Glyphs, Pixels, ImageBytes> content;
};

// Defined here because the vector's destruction needs the complete Entry.
ResourceTable::ResourceTable() = default;
ResourceTable::~ResourceTable() = default;

template <class Content>
int ResourceTable::add(int id, Content content) {
    const auto place = std::lower_bound(entries_.begin(), entries_.end(), id, kIdIsBelow);
    // The count is taken before the insertion. Adding id 7 and then id 3 gives them ordinals 0 and
    // 1, while the vector holds 3 before 7.
    entries_.insert(place, Entry{id, count(), std::move(content)});
    return id;
}

template <class Content>
const Content* ResourceTable::find(int id) const {
    const auto entry = std::lower_bound(entries_.begin(), entries_.end(), id, kIdIsBelow);
    // An id of another kind counts as not found, since get_if then gives null.
    return entry != entries_.end() && entry->id == id ? std::get_if<Content>(&entry->content) : nullptr;
}

void ResourceTable::addSymbol(MetaDraw& recorder, DrawArea* surface) {
    add(recorder.getId(), Symbol{&recorder, Ref<DrawArea>::share(surface)});
}

int ResourceTable::addGlyphs(GlyphContainer& glyphs) {
    // Balanced by GlyphReleaser when the entry is destroyed.
    glyphs.addRef();
    return add(nextId(), Glyphs(&glyphs));
}

int ResourceTable::addPixels(std::span<const int> pixels) {
    return add(nextId(), Pixels(pixels.begin(), pixels.end()));
}

int ResourceTable::addImageBytes(std::span<const char> bytes) {
    return add(nextId(), ImageBytes(bytes.begin(), bytes.end()));
}

MetaDraw* ResourceTable::symbol(int id) const {
    const Symbol* found = find<Symbol>(id);
    return found ? found->recorder : nullptr;
}

GlyphContainer* ResourceTable::glyphs(int id) const {
    const Glyphs* found = find<Glyphs>(id);
    return found ? found->get() : nullptr;
}

std::span<const int> ResourceTable::pixels(int id) const {
    const Pixels* found = find<Pixels>(id);
    return found ? *found : std::span<const int>();
}

std::span<const char> ResourceTable::imageBytes(int id) const {
    const ImageBytes* found = find<ImageBytes>(id);
    return found ? *found : std::span<const char>();
}

std::vector<DrawArea*> ResourceTable::surfaces() const {
    std::vector<DrawArea*> surfaces;
    for (const Entry& entry : entries_) {
        const Symbol* const symbol = std::get_if<Symbol>(&entry.content);
        // A surface that owns several symbols is listed once for each.
        if (symbol && symbol->surface) surfaces.push_back(symbol->surface.get());
    }
    return surfaces;
}

int ResourceTable::count() const { return countOf(entries_); }

void ResourceTable::truncate(int count) {
    // The partition must be stable: the survivors have to stay sorted by id for the binary search.
    const auto end = std::stable_partition(entries_.begin(), entries_.end(),
                                           [count](const Entry& entry) { return entry.ordinal < count; });
    // Destroyed on return, after the erase, so a release that leads back here meets a consistent
    // table.
    const std::vector<Entry> released(std::make_move_iterator(end), std::make_move_iterator(entries_.end()));
    entries_.erase(end, entries_.end());
}

void ResourceTable::clear() { std::vector<Entry>().swap(entries_); }

}  // namespace plotwerk
