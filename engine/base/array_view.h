#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace plotwerk {

/// A read-only view of somebody else's elements, passed by value. Whoever keeps the elements copies them.
template <class T>
struct ArrayView {
    using value_type = T;

    int len = 0;  ///< Never negative.
    const T* data = nullptr;

    constexpr ArrayView() = default;
    /// A null pointer or a negative count gives an empty view.
    constexpr ArrayView(const T* first, int count) : len(first && count > 0 ? count : 0), data(first) {}
    ArrayView(const std::vector<T>& values) : ArrayView(values.data(), static_cast<int>(values.size())) {}
    template <std::size_t N>
    constexpr ArrayView(const std::array<T, N>& values) : ArrayView(values.data(), N) {}
    template <std::size_t N>
    constexpr ArrayView(const T (&values)[N]) : ArrayView(values, N) {}

    constexpr int size() const { return len; }
    constexpr bool empty() const { return len == 0; }
    constexpr const T* begin() const { return data; }
    constexpr const T* end() const { return data + len; }
    constexpr const T& operator[](int index) const { return data[index]; }
    constexpr const T& front() const { return data[0]; }
    constexpr const T& back() const { return data[len - 1]; }

    /// The element at `index`, or `fallback` outside the view.
    constexpr T valueOr(int index, T fallback) const { return index >= 0 && index < len ? data[index] : fallback; }

    std::vector<T> toVector() const { return {begin(), end()}; }
};

using DoubleArray = ArrayView<double>;
using IntArray = ArrayView<int>;
using StringArray = ArrayView<const char*>;  ///< NUL-terminated UTF-8 texts; an element may be null.

/// The bytes of an in-memory output. They belong to the surface that wrote them, until its next output.
using MemBlock = ArrayView<char>;

/// Hands a block out through a caller's two result pointers, either of which may be null, and tells whether it holds
/// any bytes.
inline bool handOut(MemBlock block, const char** data, int* length) {
    if (data) *data = block.data;
    if (length) *length = block.len;
    return !block.empty();
}

/// The number of elements of a container, as the `int` that the engine counts in.
template <class Container>
constexpr int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// Whether `index` names an element of the container.
template <class Container>
constexpr bool hasIndex(const Container& container, int index) {
    return index >= 0 && index < countOf(container);
}

}  // namespace plotwerk
