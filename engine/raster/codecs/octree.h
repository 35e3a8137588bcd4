#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster/codecs/nearest_entry.h"

namespace plotwerk {

/// Up to 256 colours 0x00RRGGBB. Entries from `count` on are 0.
struct ColorTable {
    static constexpr int kCapacity = 256;

    std::array<uint32_t, kCapacity> colors{};
    int count = 0;
};

/// Gervautz and Purgathofer's colour quantizer. It merges branches while colours are being added, so its size does
/// not depend on the image's. Add every pixel, call `fillPalette` once, then look indices up.
class Octree {
public:
    /// The leaves, at most `maxColors`, are numbered from `firstIndex`.
    Octree(int maxColors, int firstIndex);

    /// Adds `repeat` consecutive pixels of one colour. The transparency byte is ignored.
    void addColor(uint32_t color, int64_t repeat);

    /// Numbers the leaves and gives each its average colour.
    const ColorTable& fillPalette();

    /// The nearest entry to any colour, by squared distance in red, green and blue; the lowest index among equals.
    int mapColor(uint32_t color) const { return nearest_.indexOf(color); }

private:
    static constexpr int kDepth = 8;
    static constexpr int kRoot = 0;
    static constexpr int kNone = 0;  // The root is nobody's child.

    struct OctNode {
        int64_t count = 0;
        int64_t redSum = 0;
        int64_t greenSum = 0;
        int64_t blueSum = 0;
        std::array<int, 8> children{};
        int childCount = 0;  // Distinct children: a folded branch shares its sibling's.
        int level = 0;
        bool isLeaf = false;
        bool isReducible = false;

        uint32_t averageColor() const;
    };

    bool endsPath(const OctNode& node) const { return node.isLeaf || node.level >= leafLevel_; }

    int makeNode(int level);
    void insertNode(uint32_t color, int64_t weight);
    void makeReducible(int id);
    int takeReducible();
    void reduceTree();
    void foldRarestChildren(int id);
    void makeLeaf(OctNode& node);
    void deleteNode(int id);
    void deleteChildren(OctNode& node);
    template <class Visit>
    static void forEachChild(std::array<int, 8> children, Visit&& visit);
    template <class Visit>
    void forEachEntry(int id, Visit&& visit) const;

    std::vector<OctNode> nodes_;
    std::vector<int> freeNodes_;
    std::array<std::vector<int>, kDepth> reducible_;  // By level, oldest first.
    ColorTable table_;
    NearestEntry nearest_;
    int firstIndex_;
    int maxColors_;
    int leafLevel_ = kDepth;  // Nodes at this depth stand for all below them. It only decreases.
    int leafCount_ = 0;
};

}  // namespace plotwerk
