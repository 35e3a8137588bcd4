/*
 * Implements the sinks for memory and files, which record a failed write in `failed_` instead of
 * throwing. In memory, `write` copies only after `ensureSize` has found or made room, through
 * `grow` and `reallocate`. The file sink hands its bytes to C stdio, whose buffering means that an
 * error may first show in `flush` or `close`.
 */
#include "base/stream.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "base/numeric.h"

namespace plotwerk::nqv {
namespace {

constexpr std::size_t kFirstCapacity = 8000;
constexpr std::size_t kMaxCapacity = std::numeric_limits<int>::max();

}  // namespace

ostream& ostream::operator<<(int number) {
    // `digits10` is 9 for a 32-bit int; the two extra places hold a tenth digit and the sign, as
    // in -2147483648. `to_chars` adds no zero byte.
    char digits[std::numeric_limits<int>::digits10 + 2];
    return *this << std::string_view(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

ostrstream::ostrstream(ostrstream&& other) noexcept { *this = std::move(other); }

ostrstream& ostrstream::operator=(ostrstream&& other) noexcept {
    buffer_ = std::move(other.buffer_);
    // Size and capacity must go to 0 along with the buffer, so that `other` allocates afresh if it
    // is written to again.
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    failed_ = std::exchange(other.failed_, false);
    return *this;
}

void ostrstream::write(const void* data, std::size_t length) {
    if (length == 0 || !ensureSize(length)) return;
    std::memcpy(buffer_.get() + size_, data, length);
    size_ += length;
}

void ostrstream::ensureNullTerminated() {
    // `size_` stays as it is, so the next write overwrites the zero byte.
    if (ensureSize(1)) buffer_.get()[size_] = '\0';
}

void ostrstream::clear() {
    size_ = 0;
    failed_ = false;
}

const char* ostrstream::c_str() {
    ensureNullTerminated();
    return failed_ ? "" : buffer_.get();
}

bool ostrstream::grow(std::size_t length) {
    // Subtracting keeps a huge `length` from wrapping round, as a sum could.
    if (length <= kMaxCapacity - size_) {
        std::size_t capacity = capacity_ > 0 ? 2 * capacity_ : kFirstCapacity;
        // Doubling may not be enough: an empty stream asked for 20000 bytes gets 20000, not 8000.
        if (capacity - size_ < length) capacity = capacity_ + length;
        if (reallocate(std::min(capacity, kMaxCapacity))) return true;
    }
    fail();
    return false;
}

bool ostrstream::reallocate(std::size_t capacity) {
    char* const old = buffer_.release();
    char* const moved = static_cast<char*>(std::realloc(old, capacity));
    // A failed `realloc` leaves the old block allocated, so it is taken back with its content
    // intact.
    buffer_.reset(moved ? moved : old);
    if (moved) capacity_ = capacity;
    return moved != nullptr;
}

void ofstream::write(const void* data, std::size_t length) {
    // Written as one item, so anything but 1 means lost bytes. A length of 0 would also return 0
    // and must not count as failure.
    if (length > 0 && !(file_ && std::fwrite(data, length, 1, file_.get()) == 1)) fail();
}

int ofstream::tell() const { return file_ ? clampToInt(std::ftell(file_.get())) : 0; }

void ofstream::flush() {
    if (file_ && std::fflush(file_.get()) != 0) fail();
}

bool ofstream::close() {
    // The handle is released first because `fclose` ends its life even when it fails. A second
    // call finds no file and just repeats the verdict.
    if (file_ && std::fclose(file_.release()) != 0) fail();
    return !failed_;
}

}  // namespace plotwerk::nqv
