#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace plotwerk {

/// A list of 64-bit keys that grows cheaply at both ends.
using LongList = std::deque<int64_t>;

namespace nqv {

/// Scratch memory that is reused from call to call and only ever grows.
template <class T>
class AutoMem {
public:
    /// Room for `count` elements. What an earlier call left there is not kept.
    T* get(std::size_t count) {
        if (count > capacity_) {
            elements_ = std::make_unique_for_overwrite<T[]>(count);
            capacity_ = count;
        }
        return elements_.get();
    }

private:
    std::unique_ptr<T[]> elements_;
    std::size_t capacity_ = 0;
};

}  // namespace nqv
}  // namespace plotwerk
