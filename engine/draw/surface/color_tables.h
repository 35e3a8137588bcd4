// What a surface remembers about its colours.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/color.h"

namespace plotwerk {

/// Painters keep changing palette entries 4 to 7, so a colour built on one of them looks it up at every use.
constexpr bool isLateBound(int color) { return color >= kPalette + 4 && color <= kSameAsMainColor; }

/// The colours behind palette references. Entries are stored resolved.
class Palette {
public:
    static constexpr int kCapacity = 0x8000;

    /// Beyond the last entry the data colours repeat; the entries with fixed roles before them do not.
    int lookUp(int index) const;
    /// Adds transparent entries until there are `size`.
    void growTo(int size);
    void set(int index, int color) { entries_[index] = color; }

private:
    std::vector<int> entries_;
};

/// Hands out dynamic colour ids like a stack, and remembers which of them were derived from another colour, so that
/// the same derivation is recorded only once.
class DynamicColorIds {
public:
    /// How an id was made from another colour.
    struct Derivation {
        int base;
        int parameter;
    };

    /// An id has 16 bits. Once all are in use the last one is handed out again and again, which still paints
    /// correctly for whoever draws with a colour before making the next.
    int allocate();
    /// Frees `id` if it is the newest.
    void release(int id);
    bool contains(int color) const;

    std::optional<int> find(Derivation derivation) const;
    /// `id` is the newest. A base is older than what derives from it, so it is never freed while this is remembered.
    void remember(Derivation derivation, int id);

    /// Notes the ids in use.
    void mark();
    /// Frees every id made since `mark`.
    void returnToMark();

private:
    using Key = uint64_t;

    static Key keyOf(Derivation derivation);
    void dropNewest();

    std::vector<std::optional<Key>> origins_;  ///< One for each id in use.
    std::unordered_map<Key, int> derivedIds_;
    std::size_t markedCount_ = 0;
    std::size_t survivorCount_ = 0;  ///< How many of the marked ids have stayed in use since.
};

}  // namespace plotwerk
