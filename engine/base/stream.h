#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/array_view.h"
#include "base/file.h"

namespace plotwerk::nqv {

/// The byte sink of every encoder and text writer. Writing never throws: a stream that lost bytes remembers it, and
/// the caller asks `failed` once at the end.
class ostream {
public:
    virtual ~ostream() = default;

    virtual void write(const void* data, std::size_t length) = 0;
    /// The number of bytes written so far.
    virtual int tell() const = 0;
    virtual void flush() {}
    /// Makes room for `length` more bytes; false when there is none.
    virtual bool ensureSize(std::size_t /*length*/) { return true; }

    bool failed() const { return failed_; }
    /// Marks the output as incomplete; for a writer that could not produce all of it.
    void fail() { failed_ = true; }

    ostream& operator<<(std::string_view text) {
        write(text.data(), text.size());
        return *this;
    }
    /// A null text writes nothing.
    ostream& operator<<(const char* text) { return text ? *this << std::string_view(text) : *this; }
    ostream& operator<<(char byte) { return *this << std::string_view(&byte, 1); }
    /// Writes decimal digits.
    ostream& operator<<(int number);
    /// Doubles need a stated precision: see number_text.h.
    ostream& operator<<(double) = delete;

protected:
    bool failed_ = false;
};

/// A stream into memory of its own, of at most 2 GiB.
class ostrstream final : public ostream {
public:
    ostrstream() = default;
    explicit ostrstream(std::size_t initialCapacity) { reallocate(initialCapacity); }
    /// Moving hands the buffer over, at the same address, and leaves `other` empty.
    ostrstream(ostrstream&& other) noexcept;
    ostrstream& operator=(ostrstream&& other) noexcept;

    void write(const void* data, std::size_t length) override;
    int tell() const override { return static_cast<int>(size_); }
    bool ensureSize(std::size_t length) override { return length <= capacity_ - size_ || grow(length); }

    /// Stores a zero byte behind the content, without counting it.
    void ensureNullTerminated();
    /// Forgets the content and any failure; keeps the memory.
    void clear();

    // These three are valid until the next write.
    MemBlock block() const { return {buffer_.get(), tell()}; }
    std::string_view view() const { return {buffer_.get(), size_}; }
    const char* c_str();

private:
    struct Free {
        void operator()(char* memory) const { std::free(memory); }
    };

    bool grow(std::size_t length);
    bool reallocate(std::size_t capacity);

    std::unique_ptr<char, Free> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

/// A stream into a file.
class ofstream final : public ostream {
public:
    /// Takes the handle over. Without one the stream has failed from the start.
    explicit ofstream(std::FILE* file) : file_(file) { failed_ = !file; }

    void write(const void* data, std::size_t length) override;
    int tell() const override;
    void flush() override;

    /// Closes the file; true when every byte reached it.
    bool close();

private:
    File file_;
};

}  // namespace plotwerk::nqv
