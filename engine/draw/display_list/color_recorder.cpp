/*
 * Turns colours into values fit for a record and makes sure that the definitions behind dynamic
 * ids are written before the record that uses them. `resolveSpecial` finds the brush up the tree
 * of recorders and lets it emit into the root's list, which may resolve further colours there on
 * behalf of the same user. While a layer is open, `letWrite` logs each brush that added words, so
 * that `rollBackLayer` can undo its state once the list has been cut back. Merged sub-drawings
 * also copy later definitions from above into their own list.
 */
#include "draw/display_list/color_recorder.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "draw/display_list/color_uses.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// Ends the resolution of colours that build on each other in a circle.
constexpr int kMaxDepth = 10;

class RegisterDependentBrush final : public MetaBrush {
public:
    explicit RegisterDependentBrush(int base) : base_(base) {}
    // Writes nothing for its own id, whose definition is already recorded; only the base may still
    // have to be written.
    void emit(int, ColorRecorder& root) override { root.resolve(base_); }

private:
    int base_;
};

/// A definition that a sub-drawing keeps in its own list, for the drawings of the family that do not see that list.
/// Their first use copies it into the root's list.
class SharedDefinitionBrush final : public MetaBrush {
public:
    SharedDefinitionBrush(int origin, std::span<const int> record, int base)
        : origin_(origin), record_(record.begin(), record.end()), base_(base) {}

    void emit(int id, ColorRecorder& root) override {
        // The base goes first, so that its definition precedes the record that refers to it.
        root.resolve(base_);
        root.list().appendWords(record_);
        // Once copied, the definition only needs what it builds on to stay defined.
        root.setDependency(id, base_);
    }

    std::optional<int> copiedFrom() const override { return origin_; }

private:
    int origin_;
    std::vector<int> record_;
    int base_;
};

/// The words of the record that starts at `start`.
std::span<const int> recordAt(const RecordBuffer& list, int start) {
    // `start` must lie inside the list, as the first word is read as the record's length. That
    // length is clamped: 9 with 5 words left gives 5, and a negative one gives an empty span.
    const std::span<const int> words = list.words().subspan(static_cast<size_t>(start));
    return words.first(std::min(words.size(), static_cast<size_t>(std::max(words.front(), 0))));
}

}  // namespace

template <class Write>
void ColorRecorder::letWrite(int id, const std::shared_ptr<MetaBrush>& brush, Write write) {
    if (!hasLayer_) return write();
    // Looked up before `write`, because a brush may replace its own entry while it emits.
    const auto entry = brushes_.find(id);
    const bool isRegisteredHere = entry != brushes_.end() && entry->second == brush;
    const int sizeBefore = list_.size();
    write();
    if (list_.size() != sizeBefore) layerUses_.push_back({id, brush, isRegisteredHere});
}

ColorRecorder& ColorRecorder::root() { return parent_ ? parent_->root() : *this; }

std::vector<const RecordBuffer*> ColorRecorder::listsAbove() const {
    std::vector<const RecordBuffer*> lists;
    for (const ColorRecorder* recorder = parent_; recorder; recorder = recorder->parent_) {
        lists.insert(lists.begin(), &recorder->list_);
    }
    return lists;
}

void ColorRecorder::shareDefinition(int id, int start, int base) {
    // The root's list is where shared definitions end up, so the root has nothing to share. An
    // unchanged size means that no record was written.
    if (!parent_ || list_.size() == start) return;
    const std::span<const int> record = list_.words().subspan(static_cast<size_t>(start));
    root().brushes_[id] = std::make_shared<SharedDefinitionBrush>(recorderId_, record, base);
}

bool ColorRecorder::isWithin(int recorderId) const {
    for (const ColorRecorder* recorder = this; recorder; recorder = recorder->parent_) {
        if (recorder->recorderId_ == recorderId) return true;
    }
    return false;
}

int ColorRecorder::resolveSpecial(int color) {
    const int resolved = surface_.getARGBColor(color);
    // Depth 11 returns the id without looking for a brush, which ends a circle such as A on B on
    // A.
    if (isPlainColor(resolved) || depth_ > kMaxDepth) return resolved;
    // While the root resolves for a sub-drawing, that sub-drawing remains the user through all
    // nested calls, so definitions that it can already see are not copied.
    const ColorRecorder& user = user_ ? *user_ : *this;
    if (const std::shared_ptr<MetaBrush> brush = findBrush(resolved, user)) {
        ColorRecorder& top = root();
        const ScopedValue nested(depth_, depth_ + 1);
        const ScopedValue onBehalf(top.user_, &user);
        top.letWrite(resolved, brush, [&] { brush->emit(resolved, top); });
        // The root's layer may be dropped while this sub-drawing's records still use the id, so it
        // is noted for `restoreColorsOf`.
        if (parent_ && top.hasLayer_) {
            atRisk_.root = &top;
            atRisk_.ids.insert(resolved);
        }
    }
    if (!user_ && parent_) keepDefinitionForMerges(resolved);
    return resolved;
}

int ColorRecorder::latestDefinitionOf(int id) {
    const std::span<const int> words = list_.words();
    // A list shorter than the indexed part has been cut back, so the stored starts may point past
    // its end or at other records.
    if (indexedSize_ > countOf(words)) {
        definitions_.clear();
        indexedSize_ = 0;
    }
    while (indexedSize_ + RecordBuffer::kHeaderWords <= countOf(words)) {
        const std::span<const int> record = recordAt(list_, indexedSize_);
        // A record too short for its header would not move the index on properly, so the scan
        // stops there.
        if (countOf(record) < RecordBuffer::kHeaderWords) break;
        if (countOf(record) > RecordBuffer::kHeaderWords && isDefinition(static_cast<OpCode>(record[1]))) {
            // Later records overwrite earlier ones, so the last definition in the list wins.
            definitions_[record[2]] = indexedSize_;
        }
        indexedSize_ += countOf(record);
    }
    const auto found = definitions_.find(id);
    return found != definitions_.end() ? found->second : -1;
}

void ColorRecorder::keepDefinitionForMerges(int id, int depth) {
    if (!isDynamicColor(id) || depth > kMaxDepth) return;
    const int own = latestDefinitionOf(id);
    const auto copy = copies_.find(id);
    const bool isCopy = copy != copies_.end() && copy->second == own;
    // A definition of the drawing's own is the one that its back-ends find first.
    if (own >= 0 && !isCopy) return;
    const ColorRecorder* below = this;
    for (ColorRecorder* above = parent_; above; below = above, above = above->parent_) {
        const int start = above->latestDefinitionOf(id);
        if (start < 0) continue;
        // `mergedAt_` is a position in the list of `above`. With a merge at word 120, a definition
        // at 80 is known when the symbol is replayed, while one at 150 has to be copied.
        if (!below->mergedAt_ || start < *below->mergedAt_) return;
        const std::span<const int> record = recordAt(above->list_, start);
        if (isCopy && std::ranges::equal(recordAt(list_, own), record)) return;
        // Bases are copied first so that they precede this record. The recursion appends to this
        // recorder's list, while `record` views the one above.
        for (const int base : definitionBases(record)) keepDefinitionForMerges(base, depth + 1);
        // Taken before appending, this is the start of the copy. It lets a later call tell the
        // copy from a definition of the drawing's own.
        copies_[id] = list_.size();
        list_.appendWords(record);
        return;
    }
}

int ColorRecorder::resolveBackground(int color, Size newSize) {
    const ScopedValue pending(pendingSize_, newSize);
    return resolve(color);
}

std::span<const int> ColorRecorder::resolveGradient(std::span<const int> table) const {
    return surface_.getARGBGradient(countOf(table), table.data());
}

void ColorRecorder::setDependency(int id, int base) {
    // A plain base needs no definition, so using `id` has nothing left to trigger.
    if (isPlainColor(base)) {
        removeBrush(id);
    } else {
        setBrush(id, std::make_shared<RegisterDependentBrush>(base));
    }
}

void ColorRecorder::rescale(int id, const ValuePlane& plane, double brightness) {
    const auto brush = findBrush(id, *this);
    if (brush) letWrite(id, brush, [&] { brush->rescale(id, plane, brightness, *this); });
}

void ColorRecorder::beginLayer() {
    hasLayer_ = true;
    layerUses_.clear();
}

void ColorRecorder::rollBackLayer() {
    // The size check in `latestDefinitionOf` would miss a list that was cut and has grown again,
    // so the index is reset here.
    indexedSize_ = 0;
    definitions_.clear();
    // Newest first, so that the oldest use has the last word: if brush A wrote for an id and then
    // its replacement B did, A ends up registered again.
    for (; !layerUses_.empty(); layerUses_.pop_back()) {
        const BrushUse& use = layerUses_.back();
        use.brush->forgetRecords();
        if (use.wasRegisteredHere) setBrush(use.id, use.brush);
    }
}

void ColorRecorder::restoreColorsOf(const ColorRecorder& symbol) {
    if (symbol.atRisk_.root != &root()) return;
    // Brushes are looked up as `symbol` sees them, so a definition that its own list or one above
    // it holds is not copied again.
    const ScopedValue onBehalf(user_, &symbol);
    for (const int id : symbol.atRisk_.ids) resolve(id);
}

std::shared_ptr<MetaBrush> ColorRecorder::findBrush(int id, const ColorRecorder& user) const {
    for (const ColorRecorder* recorder = this; recorder; recorder = recorder->parent_) {
        const auto found = recorder->brushes_.find(id);
        // The nearest recorder with an entry decides, even if the outcome is that no brush is
        // needed.
        if (found == recorder->brushes_.end()) continue;
        // Where the original lies in this drawing's list or in one above it, the back-ends know it already.
        const std::optional<int> origin = found->second->copiedFrom();
        return origin && user.isWithin(*origin) ? nullptr : found->second;
    }
    return nullptr;
}

}  // namespace plotwerk
