#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "draw/backend.h"
#include "draw/display_list/op_code.h"

namespace plotwerk {

/// A display list: 32-bit words that grow at the end.
///
/// A record is its length in words, its op code and its fields. The C++ type of a field selects its encoding:
/// integers, flags and enums take one word, a double two (high half first), an array its count and its elements, a text
/// its byte count and its bytes, four to a word from the low end. `RecordReader` is the inverse.
class RecordBuffer {
public:
    static constexpr int kHeaderWords = 2;

    RecordBuffer() = default;
    RecordBuffer(RecordBuffer&&) = delete;

    /// Appends a whole record, or nothing if memory runs out.
    template <class... Fields>
    void record(OpCode op, const Fields&... fields) {
        append(static_cast<int>((kHeaderWords + ... + wordCount(fields))), op, fields...);
    }

    /// Appends fields without a header. A buffer of such items can itself be a field of a record.
    template <class... Fields>
    void append(const Fields&... fields) {
        int* next = extend((wordCount(fields) + ...));
        (put(next, fields), ...);
    }

    /// Appends words that make whole records, as another list holds them.
    void appendWords(std::span<const int> words) { std::copy(words.begin(), words.end(), extend(words.size())); }

    int size() const { return static_cast<int>(size_); }
    std::span<const int> words() const { return {storage_.get(), size_}; }
    /// Drops the words from `size` on and keeps their memory.
    void truncate(int size) { size_ = std::min(size_, static_cast<size_t>(size)); }

private:
    int* extend(size_t count) {
        if (count > capacity_ - size_) grow(count);
        size_ += count;
        return storage_.get() + (size_ - count);
    }
    void grow(size_t count);

    template <class T>
    static constexpr bool kIsWord = std::is_integral_v<T> || std::is_enum_v<T>;

    template <class T>
    requires kIsWord<T>
    static constexpr size_t wordCount(T) { return 1; }
    static constexpr size_t wordCount(double) { return 2; }
    static constexpr size_t wordCount(const AffineMap&) { return 12; }
    static constexpr size_t wordCount(const CornerRadii&) { return 4; }
    static constexpr size_t wordCount(const SideColors&) { return 4; }
    static constexpr size_t wordCount(const ShadedVertex&) { return 6; }
    static size_t wordCount(std::span<const int> values) { return 1 + values.size(); }
    static size_t wordCount(std::span<const double> values) { return 1 + 2 * values.size(); }
    static size_t wordCount(std::string_view text) { return 1 + (text.size() + 3) / 4; }
    static size_t wordCount(const RecordBuffer& items) { return items.size_; }

    template <class T>
    requires kIsWord<T>
    static void put(int*& next, T value) { *next++ = static_cast<int>(value); }
    static void put(int*& next, double value) {
        const auto bits = std::bit_cast<uint64_t>(value);
        put(next, static_cast<uint32_t>(bits >> 32));
        put(next, static_cast<uint32_t>(bits));
    }
    static void put(int*& next, const AffineMap& map);
    static void put(int*& next, const CornerRadii& radii);
    static void put(int*& next, const SideColors& sides);
    static void put(int*& next, const ShadedVertex& vertex);
    static void put(int*& next, std::span<const int> values);
    static void put(int*& next, std::span<const double> values);
    static void put(int*& next, std::string_view text);
    static void put(int*& next, const RecordBuffer& items);

    /// Not a vector: `realloc` moves a long list without copying it, and leaves the spare words untouched.
    std::unique_ptr<int, decltype(&std::free)> storage_{nullptr, std::free};
    size_t capacity_ = 0;
    size_t size_ = 0;  ///< Words of `storage_` in use.
};

}  // namespace plotwerk
