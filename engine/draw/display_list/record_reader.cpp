/*
 * Decodes a display list held as one flat run of ints. Moving to the next record sets a window
 * from position to end, and the get() overloads advance the position inside it, building compound
 * fields from single ints. Stated counts of arrays and texts are cut to the words left; int arrays
 * point into the list itself, while doubles and texts are copied to scratch buffers.
 */
#include "draw/display_list/record_reader.h"

namespace plotwerk {

bool RecordReader::nextRecord() {
    if (end_ >= list_.size()) return false;
    const std::span<const int> record = list_.words().subspan(static_cast<size_t>(end_));
    op_ = static_cast<OpCode>(record[1]);
    position_ = end_ + RecordBuffer::kHeaderWords;
    // The first word is the record's whole length, header included, so it is added to the old end
    // and not to the position.
    end_ += record[0];
    return true;
}

std::string RecordReader::skipRecord(std::string_view problem, int number) {
    // Counted before the position moves, or the message would report 0 bytes.
    const size_t bytes = unreadWords() * sizeof(int);
    position_ = end_;
    return std::string(problem) + ' ' + std::to_string(number) + ", skipping " + std::to_string(bytes) + " bytes";
}

void RecordReader::get(AffineMap& map) {
    for (double* value : {&map.a, &map.b, &map.c, &map.d, &map.e, &map.f}) get(*value);
}

void RecordReader::get(CornerRadii& radii) {
    for (int* radius : {&radii.topLeft, &radii.topRight, &radii.bottomRight, &radii.bottomLeft}) get(*radius);
}

void RecordReader::get(SideColors& sides) {
    for (int* color : {&sides.left, &sides.top, &sides.right, &sides.bottom}) get(*color);
}

void RecordReader::get(ShadedVertex& vertex) {
    for (double* value : {&vertex.x, &vertex.y, &vertex.brightness}) get(*value);
}

void RecordReader::get(std::span<const int>& values) {
    const size_t count = readCount();
    values = list_.words().subspan(static_cast<size_t>(position_), std::min(count, unreadWords()));
    position_ += static_cast<int>(values.size());
}

void RecordReader::get(std::span<const double>& values) {
    const size_t count = readCount();
    // Alternates between the two buffers, so that a record's x and y arrays can be held at the
    // same time.
    std::vector<double>& buffer = scratch_.doubles[doubleArraysRead_++ % 2];
    buffer.resize(std::min(count, unreadWords() / 2));
    for (double& value : buffer) get(value);
    values = buffer;
}

void RecordReader::get(const char*& text) {
    const size_t count = readCount();
    scratch_.text.resize(std::min(count, unreadWords() * 4));
    uint32_t word = 0;
    for (size_t i = 0; i < scratch_.text.size(); ++i, word >>= 8) {
        if (i % 4 == 0) word = static_cast<uint32_t>(read<int>());
        // Four characters share a word, lowest byte first: 0x6948 gives 'H', then 'i'.
        scratch_.text[i] = static_cast<char>(word);
    }
    text = scratch_.text.c_str();
}

}  // namespace plotwerk
