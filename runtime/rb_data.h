#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/chain.h"
#include "runtime/host.h"

namespace plotwerk {

/// Nil for a size outside 0 to 0x7FFFFFFE.
REALmemoryBlockStruct* REALNewMemoryBlock(int64_t size);
/// A new block with a copy of the bytes; nil for none. Raises an OutOfMemoryException when the host has no room.
REALmemoryBlockStruct* REALBuildMemoryblock(const void* bytes, int64_t length);
int MyREALMemoryBlockGetSize(REALmemoryBlockStruct* block);
void* MyREALMemoryBlockGetPtr(REALmemoryBlockStruct* block);

/// The bytes of a host string or memory block, which it keeps alive. They do not end in a zero.
class rbData {
public:
    /// The bytes of a string in an encoding, by default as they are stored. Null data when the host cannot give them.
    explicit rbData(REALstringStruct* string, Encoding encoding = kEncodingNone);
    /// A length of 0 means the rest of the block. The view never reaches outside the block.
    explicit rbData(REALmemoryBlockStruct* block, int offset = 0, int length = 0);
    rbData(const rbData&) = delete;
    rbData& operator=(const rbData&) = delete;
    ~rbData();

    const char* data() const { return bytes_.data(); }
    int length() const { return static_cast<int>(bytes_.size()); }
    std::string_view bytes() const { return bytes_; }

    bool holds(const void* stringOrBlock) const { return stringOrBlock && stringOrBlock == source_; }

    /// Leaves the locks and the host's loan to the caller, so that the bytes outlive this view.
    void leak();

private:
    void borrow(REALstringStruct* string, Encoding encoding);
    void readInPlace(Locked<REALstringStruct> string);

    const void* source_;
    Locked<REALstringStruct> string_;
    Locked<REALmemoryBlockStruct> block_;
    REALstringData loan_{};
    bool hasLoan_ = false;
    std::string_view bytes_;
};

template <class... Source>
rbData& AddDataChain(Chain<rbData>& chain, Source... source) {
    return addToChain(chain, source...);
}
inline void FreeDataChain(Chain<rbData>& chain) { chain.clear(); }
/// The first view of the chain that holds this string or block, or null.
rbData* RecylceData(Chain<rbData>& chain, const void* stringOrBlock);

/// A Pascal string: a length byte and at most 255 characters.
class rbPString {
public:
    rbPString(const char* text, int length);
    explicit rbPString(const char* text);
    explicit rbPString(REALstringStruct* string) : rbPString(rbData(string)) {}

    /// The length byte and what follows it; null when made from nothing.
    const uint8_t* get() const { return buffer_.empty() ? nullptr : buffer_.c_str(); }
    int length() const { return buffer_.empty() ? 0 : buffer_[0]; }

private:
    explicit rbPString(const rbData& bytes) : rbPString(bytes.data(), bytes.length()) {}

    std::basic_string<uint8_t> buffer_;
};

}  // namespace plotwerk
