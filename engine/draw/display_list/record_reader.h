#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "draw/display_list/record_buffer.h"

namespace plotwerk {

/// Where a reader decodes arrays of doubles and texts. Kept from one replay to the next.
struct ReaderScratch {
    std::vector<double> doubles[2];  ///< No record holds more than two such arrays.
    std::string text;
};

/// Walks the records of a list and decodes their fields. Reading beyond a record's end gives zeros and empty arrays.
/// Arrays and texts are valid until the next record.
class RecordReader {
public:
    RecordReader(const RecordBuffer& list, int start, ReaderScratch& scratch)
        : list_(list), scratch_(scratch), position_(start), end_(start) {}

    /// Moves to the first field of the next record; false at the end of the list.
    bool nextRecord();
    OpCode opCode() const { return op_; }
    /// Where the record after this one starts.
    int recordEnd() const { return end_; }
    bool hasFields() const { return position_ < end_; }

    /// Gives up on the rest of the record and returns the warning that says so.
    std::string skipRecord(std::string_view problem, int number);

    template <class T>
    T read() {
        T value{};
        get(value);
        return value;
    }

    /// Several fields in order, for a structured binding.
    template <class... T>
    std::tuple<T...> readAll() {
        return std::tuple<T...>{read<T>()...};
    }

private:
    void get(int& value) { value = hasFields() ? list_.words()[static_cast<size_t>(position_++)] : 0; }
    void get(bool& value) { value = read<int>() != 0; }
    void get(double& value) {
        const auto high = static_cast<uint32_t>(read<int>());
        const auto low = static_cast<uint32_t>(read<int>());
        value = std::bit_cast<double>(uint64_t{high} << 32 | low);
    }
    void get(AffineMap& map);
    void get(CornerRadii& radii);
    void get(SideColors& sides);
    void get(ShadedVertex& vertex);
    void get(std::span<const int>& values);
    void get(std::span<const double>& values);
    void get(const char*& text);

    size_t unreadWords() const { return static_cast<size_t>(end_ - position_); }
    /// The count that leads an array.
    size_t readCount() { return static_cast<size_t>(std::max(read<int>(), 0)); }

    const RecordBuffer& list_;
    ReaderScratch& scratch_;
    int position_;
    int end_;
    OpCode op_{};
    size_t doubleArraysRead_ = 0;
};

inline constexpr std::string_view kUnknownOpCode = "Unknown OpCode";
inline constexpr std::string_view kExtraBytes = "Extra bytes following OpCode";
inline constexpr std::string_view kUnknownEdgeKind = "Unknown path type";

}  // namespace plotwerk
