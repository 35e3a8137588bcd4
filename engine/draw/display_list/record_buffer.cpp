/*
 * Enlarges the storage of a display list and encodes its compound fields. Space for all fields is
 * reserved before the first is written, so each put only advances the cursor and must write
 * exactly as many words as its wordCount promises.
 */
#include "draw/display_list/record_buffer.h"

#include <limits>
#include <new>

namespace plotwerk {
namespace {

/// Small, because every rotated label and every symbol has a list of its own.
constexpr size_t kInitialWords = 64;
/// Positions in a list are ints.
constexpr size_t kMaxWords = std::numeric_limits<int>::max() / sizeof(int);

}  // namespace

void RecordBuffer::grow(size_t count) {
    // Subtracting avoids the overflow that size_ + count could have; size_ never exceeds
    // kMaxWords.
    if (count > kMaxWords - size_) throw std::bad_alloc();
    // A first record of 12 words allocates 64; needing a 65th word doubles that to 128.
    const size_t capacity = std::min(kMaxWords, std::max({kInitialWords, 2 * capacity_, size_ + count}));
    // realloc frees the old block when it succeeds, so the pointer must give it up first. On
    // failure the old block is still valid and goes back, leaving the list unchanged.
    int* const old = storage_.release();
    int* const moved = static_cast<int*>(std::realloc(old, capacity * sizeof(int)));
    storage_.reset(moved ? moved : old);
    if (!moved) throw std::bad_alloc();
    capacity_ = capacity;
}

void RecordBuffer::put(int*& next, const AffineMap& map) {
    for (const double value : {map.a, map.b, map.c, map.d, map.e, map.f}) put(next, value);
}

void RecordBuffer::put(int*& next, const CornerRadii& radii) {
    for (const int radius : {radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft}) put(next, radius);
}

void RecordBuffer::put(int*& next, const SideColors& sides) {
    for (const int color : {sides.left, sides.top, sides.right, sides.bottom}) put(next, color);
}

void RecordBuffer::put(int*& next, const ShadedVertex& vertex) {
    for (const double value : {vertex.x, vertex.y, vertex.brightness}) put(next, value);
}

void RecordBuffer::put(int*& next, std::span<const int> values) {
    put(next, values.size());
    next = std::copy(values.begin(), values.end(), next);
}

void RecordBuffer::put(int*& next, std::span<const double> values) {
    put(next, values.size());
    for (const double value : values) put(next, value);
}

void RecordBuffer::put(int*& next, std::string_view text) {
    put(next, text.size());
    // "abcde" becomes the count 5, then 0x64636261 and 0x65; unused high bytes stay zero.
    for (size_t start = 0; start < text.size(); start += 4) {
        uint32_t word = 0;
        int shift = 0;
        for (const char byte : text.substr(start, 4)) {
            word |= uint32_t{static_cast<unsigned char>(byte)} << shift;
            shift += 8;
        }
        put(next, word);
    }
}

// Writes no count, so the enclosing record's length must show where the items end.
void RecordBuffer::put(int*& next, const RecordBuffer& items) {
    next = std::copy_n(items.storage_.get(), items.size_, next);
}

}  // namespace plotwerk
