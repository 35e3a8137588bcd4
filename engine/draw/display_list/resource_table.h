#pragma once

#include <span>
#include <vector>

namespace plotwerk {

class DrawArea;
class GlyphContainer;
class MetaDraw;

/// Hands out the ids of recorders and resources, which are unique in the process.
int nextId();

/// What records refer to by id because they cannot contain it.
class ResourceTable {
public:
    ResourceTable();
    ~ResourceTable();

    /// Stores `recorder` under its own id and holds a reference to `surface`, its owner, unless that is null.
    void addSymbol(MetaDraw& recorder, DrawArea* surface);
    /// These three return the new id.
    int addGlyphs(GlyphContainer& glyphs);
    int addPixels(std::span<const int> pixels);
    int addImageBytes(std::span<const char> bytes);

    /// Each gives null or nothing when `id` names no resource of that kind.
    MetaDraw* symbol(int id) const;
    GlyphContainer* glyphs(int id) const;
    std::span<const int> pixels(int id) const;
    std::span<const char> imageBytes(int id) const;
    /// The owners of symbols to which references are held.
    std::vector<DrawArea*> surfaces() const;

    int count() const;

    // These take resources out of the table before they release them, since releasing a surface may lead back here.

    /// Releases all but the `count` resources that were added first.
    void truncate(int count);
    void clear();

private:
    struct Entry;

    template <class Content>
    int add(int id, Content content);
    template <class Content>
    const Content* find(int id) const;

    std::vector<Entry> entries_;  ///< Sorted by id. Ids grow with time, so new entries land at or near the end.
};

}  // namespace plotwerk
