#include "raster/codecs/octree.h"

#include <algorithm>

#include "base/color.h"

namespace plotwerk {
namespace {

/// One bit each of red, green and blue, the most significant first.
int branchOf(uint32_t color, int level) {
    const uint32_t bits = color >> (7 - level);
    return int((bits >> 14 & 4) | (bits >> 7 & 2) | (bits & 1));
}

}  // namespace

uint32_t Octree::OctNode::averageColor() const {
    if (count == 0) return 0;
    const auto average = [this](int64_t sum) { return int((sum + count / 2) / count); };
    return packColor(0, average(redSum), average(greenSum), average(blueSum));
}

Octree::Octree(int maxColors, int firstIndex)
    : firstIndex_(firstIndex), maxColors_(std::min(maxColors, ColorTable::kCapacity - firstIndex)) {
    table_.count = firstIndex;
    makeNode(0);
}

int Octree::makeNode(int level) {
    int id = int(nodes_.size());
    if (freeNodes_.empty()) {
        nodes_.emplace_back();
    } else {
        id = freeNodes_.back();
        freeNodes_.pop_back();
    }
    nodes_[id].level = level;
    nodes_[id].isLeaf = level >= leafLevel_;
    if (nodes_[id].isLeaf) ++leafCount_;
    return id;
}

void Octree::addColor(uint32_t color, int64_t repeat) {
    // Only the first pixel of a run can add a leaf; the rest all follow the path that it leaves behind.
    insertNode(color, 1);
    if (leafCount_ > maxColors_) reduceTree();
    if (repeat > 1) insertNode(color, repeat - 1);
}

void Octree::insertNode(uint32_t color, int64_t weight) {
    for (int id = kRoot;;) {
        OctNode& node = nodes_[id];
        node.count += weight;
        node.redSum += redOf(color) * weight;
        node.greenSum += greenOf(color) * weight;
        node.blueSum += blueOf(color) * weight;
        if (endsPath(node)) return;

        const int branch = branchOf(color, node.level);
        int child = node.children[branch];
        if (child == kNone) {
            ++node.childCount;
            child = makeNode(node.level + 1);  // May move `node`.
            nodes_[id].children[branch] = child;
        }
        makeReducible(id);
        id = child;
    }
}

/// A fork is listed as soon as it forks, so that a merge never has to reach above the deepest one.
void Octree::makeReducible(int id) {
    OctNode& node = nodes_[id];
    if (node.childCount < 2 || node.isReducible) return;
    node.isReducible = true;
    reducible_[node.level].push_back(id);
}

/// The least used node of the deepest list, the newest among equals.
int Octree::takeReducible() {
    for (int level = leafLevel_ - 1; level >= 0; --level) {
        std::vector<int>& list = reducible_[level];
        if (list.empty()) continue;
        const auto rarest = std::min_element(list.rbegin(), list.rend(),
                                             [this](int a, int b) { return nodes_[a].count < nodes_[b].count; });
        const int id = *rarest;
        list.erase(std::next(rarest).base());
        nodes_[id].isReducible = false;
        return id;
    }
    // Every fork above the leaf level is listed, and two entries always have one above them.
    return kRoot;
}

/// Removes one entry. Merging a wider fork would leave fewer entries than allowed, so it gives up only two children.
void Octree::reduceTree() {
    const int id = takeReducible();
    if (nodes_[id].childCount > 2) return foldRarestChildren(id);
    OctNode& node = nodes_[id];
    makeLeaf(node);
    leafLevel_ = std::min(leafLevel_, node.level + 1);
}

/// Merges the two least used children into the more used one, which then serves both branches.
void Octree::foldRarestChildren(int id) {
    int rarest = kNone;
    int keeper = kNone;
    forEachChild(nodes_[id].children, [&](int child) {
        if (rarest == kNone || nodes_[child].count < nodes_[rarest].count) {
            keeper = rarest;
            rarest = child;
        } else if (keeper == kNone || nodes_[child].count < nodes_[keeper].count) {
            keeper = child;
        }
    });
    OctNode& kept = nodes_[keeper];
    const OctNode& folded = nodes_[rarest];
    makeLeaf(kept);
    kept.count += folded.count;
    kept.redSum += folded.redSum;
    kept.greenSum += folded.greenSum;
    kept.blueSum += folded.blueSum;
    deleteNode(rarest);

    OctNode& node = nodes_[id];
    std::replace(node.children.begin(), node.children.end(), rarest, keeper);
    --node.childCount;
    makeReducible(id);
}

/// The node's whole subtree becomes one entry.
void Octree::makeLeaf(OctNode& node) {
    if (node.isLeaf) return;
    deleteChildren(node);
    node.isLeaf = true;
    ++leafCount_;
}

void Octree::deleteNode(int id) {
    if (nodes_[id].isLeaf) --leafCount_;
    deleteChildren(nodes_[id]);
    nodes_[id] = OctNode{};
    freeNodes_.push_back(id);
}

void Octree::deleteChildren(OctNode& node) {
    forEachChild(node.children, [this](int child) { deleteNode(child); });
    node.children.fill(kNone);
    node.childCount = 0;
}

/// Calls `visit` once for each distinct child, in branch order.
template <class Visit>
void Octree::forEachChild(std::array<int, 8> children, Visit&& visit) {
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (*child != kNone && std::find(children.begin(), child, *child) == child) visit(*child);
    }
}

/// Visits, depth first, the ids of the nodes from `id` down that stand for a table entry.
template <class Visit>
void Octree::forEachEntry(int id, Visit&& visit) const {
    if (endsPath(nodes_[id])) return visit(id);
    forEachChild(nodes_[id].children, [&](int child) { forEachEntry(child, visit); });
}

const ColorTable& Octree::fillPalette() {
    forEachEntry(kRoot, [this](int id) { table_.colors[table_.count++] = nodes_[id].averageColor(); });
    nearest_.reset(std::span(table_.colors).first(size_t(table_.count)), firstIndex_);
    return table_;
}

}  // namespace plotwerk
