#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "draw/display_list/record_buffer.h"

namespace plotwerk {

class ColorRecorder;
class DrawArea;

/// The plane z = dzdx·x + dzdy·y + z0 over the drawing.
struct ValuePlane {
    double dzdx, dzdy, z0;
};

/// The definition of a dynamic colour that is not recorded when it is made, but when the colour is used.
class MetaBrush {
public:
    virtual ~MetaBrush() = default;

    /// Called before every record that uses colour `id`: records in `root` whatever the back-ends do not know yet.
    virtual void emit(int id, ColorRecorder& root) = 0;
    /// Called when records that `emit` wrote have been dropped, so that its next call writes them again.
    virtual void forgetRecords() {}
    /// Only brushes that show a value scale can be fitted to a plane.
    virtual void rescale(int /*id*/, const ValuePlane& /*plane*/, double /*brightness*/, ColorRecorder& /*target*/) {}
    /// The recorder whose own list holds the definition that this brush copies for the rest of the family, if any.
    virtual std::optional<int> copiedFrom() const { return std::nullopt; }
};

/// The colour side of a recorder: resolves the colours that go into records and keeps the brushes.
///
/// The recorders of a surface and its sub-surfaces form a tree. Brushes are found up that tree and always write to
/// its root, where every back-end of the family can look them up. A colour made in a sub-drawing is shared with the
/// whole family through the root: its brush, or a copy of its definition that reaches the root's list when a drawing
/// other than the sub-drawing and those below it first uses the colour. A sub-drawing that draws after it has been
/// merged keeps in its own list a copy of each definition from above that lies beyond its merge.
class ColorRecorder {
public:
    /// `recorderId` is unique in the process.
    ColorRecorder(DrawArea& surface, RecordBuffer& list, int recorderId)
        : surface_(surface), list_(list), recorderId_(recorderId) {}

    DrawArea& surface() const { return surface_; }
    RecordBuffer& list() const { return list_; }
    void setParent(ColorRecorder* parent) { parent_ = parent; }
    bool hasParent() const { return parent_ != nullptr; }
    bool isChildOf(const ColorRecorder& recorder) const { return parent_ == &recorder; }
    /// The lists of the recorders above this one, the root's first.
    std::vector<const RecordBuffer*> listsAbove() const;

    /// The value to record for `color`: a plain colour, or a dynamic id whose definition is now in the list.
    int resolve(int color) { return isPlainColor(color) ? color : resolveSpecial(color); }
    /// `resolve` for the background of a drawing that is about to get this size.
    int resolveBackground(int color, Size newSize);
    /// That size during `resolveBackground`, when the back-ends cannot know it yet; else 0 × 0.
    Size pendingSize() const { return pendingSize_; }
    /// The table with its colours resolved, valid until the surface converts another.
    std::span<const int> resolveGradient(std::span<const int> table) const;

    /// Each of these replaces the brush of `id`.
    void setBrush(int id, std::shared_ptr<MetaBrush> brush) {
        if (parent_) root().brushes_[id] = brush;
        brushes_[id] = std::move(brush);
    }
    void removeBrush(int id) { brushes_.erase(id); }
    /// Sees to it that `base` is defined whenever `id` is used.
    void setDependency(int id, int base);

    /// Fits the value scale behind `id` to a plane.
    void rescale(int id, const ValuePlane& plane, double brightness);

    /// From now on, notes which brushes write to the list.
    void beginLayer();
    /// The list has been cut back to where the layer began. Brushes that had written beyond that point are put back
    /// as they were made, for their colours may be older than the layer and stay in use.
    void rollBackLayer();
    /// Before `symbol` is merged here: records again those of its definitions that went with a dynamic layer.
    void restoreColorsOf(const ColorRecorder& symbol);
    /// This sub-drawing is defined as a symbol in its parent's list, which is `position` words long. Its drawing is
    /// replayed there, where the definitions that the lists above it gain from then on are not known yet.
    void noteMerge(int position) { mergedAt_ = position; }

    /// Records a definition that builds on no other colour.
    template <class... Fields>
    void define(OpCode op, int id, const Fields&... fields) {
        const int start = list_.size();
        list_.record(op, id, fields...);
        removeBrush(id);
        shareDefinition(id, start, kTransparent);
    }

    /// Records a definition that builds on `base`.
    template <class... Fields>
    void defineOn(OpCode op, int id, int base, const Fields&... fields) {
        setDependency(id, base);
        const int start = list_.size();
        list_.record(op, id, base, fields...);
        shareDefinition(id, start, base);
    }

private:
    struct BrushUse {
        int id;
        std::shared_ptr<MetaBrush> brush;
        bool wasRegisteredHere;
    };

    /// The colours that a sub-surface has used since its root began a dynamic layer.
    struct ColorsAtRisk {
        const ColorRecorder* root = nullptr;  ///< Only compared: a merged sub-surface may outlive its root.
        std::set<int> ids;
    };

    ColorRecorder& root();
    int resolveSpecial(int color);
    /// In a sub-drawing, leaves the rest of the family a copy of the definition recorded from `start` on.
    void shareDefinition(int id, int start, int base);
    /// Whether this recorder is `recorderId` or lies below it.
    bool isWithin(int recorderId) const;
    /// The brush of `id`, here or further up, that the back-ends of `user` need; null when there is none.
    std::shared_ptr<MetaBrush> findBrush(int id, const ColorRecorder& user) const;
    /// In a merged sub-drawing, gives its own list a copy of the definition of `id` that is in use above it, when
    /// that lies beyond the point where the drawing is merged; and likewise for the colours that it builds on.
    void keepDefinitionForMerges(int id, int depth = 0);
    /// Where the latest definition of `id` in this recorder's list starts, or -1.
    int latestDefinitionOf(int id);
    /// Calls `write`, in which `brush` may add to this recorder's list.
    template <class Write>
    void letWrite(int id, const std::shared_ptr<MetaBrush>& brush, Write write);

    DrawArea& surface_;
    RecordBuffer& list_;
    const int recorderId_;
    ColorRecorder* parent_ = nullptr;
    /// Shared, because a brush may replace itself while it emits.
    std::unordered_map<int, std::shared_ptr<MetaBrush>> brushes_;
    int depth_ = 0;  ///< Of nested resolutions.
    /// The recorder for whose drawing the brushes are writing here, while they do. Its back-ends see what it defines.
    const ColorRecorder* user_ = nullptr;
    Size pendingSize_;
    bool hasLayer_ = false;
    std::vector<BrushUse> layerUses_;  ///< Oldest first.
    ColorsAtRisk atRisk_;
    std::optional<int> mergedAt_;  ///< The length of the parent's list where this sub-drawing is defined as a symbol.
    /// The start of the latest definition of each id in the list, up to `indexedSize_` words.
    std::unordered_map<int, int> definitions_;
    int indexedSize_ = 0;
    std::unordered_map<int, int> copies_;  ///< The starts of the definitions that `keepDefinitionForMerges` copied.
};

}  // namespace plotwerk
