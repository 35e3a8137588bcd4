#include "runtime/rb_data.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "runtime/exceptions.h"

namespace plotwerk {
namespace {

constexpr int kMaxPascalLength = 255;

}  // namespace

REALmemoryBlockStruct* REALNewMemoryBlock(int64_t size) {
    if (size < 0 || size >= std::numeric_limits<int32_t>::max()) return nullptr;
    return theHost.newMemoryBlock(static_cast<int32_t>(size));
}

REALmemoryBlockStruct* REALBuildMemoryblock(const void* bytes, int64_t length) {
    if (!bytes || length < 1) return nullptr;
    Locked<REALmemoryBlockStruct> block(REALNewMemoryBlock(length));
    if (void* const data = MyREALMemoryBlockGetPtr(block.get())) {
        std::memcpy(data, bytes, static_cast<std::size_t>(length));
        return block.release();
    }
    const std::string message = "Failed to allocate a memoryblock with " + std::to_string(length) + " bytes in size.";
    RaiseException(kOutOfMemoryException, message.c_str());
    return nullptr;
}

int MyREALMemoryBlockGetSize(REALmemoryBlockStruct* block) { return block ? theHost.getMemoryBlockSize(block) : 0; }

void* MyREALMemoryBlockGetPtr(REALmemoryBlockStruct* block) {
    return block ? theHost.getMemoryBlockData(block) : nullptr;
}

rbData::rbData(REALstringStruct* string, Encoding encoding) : source_(string) {
    if (!string) return;
    const double firstLendingVersion = encoding == kEncodingUTF32 ? since::kUTF32StringData : since::kStringData;
    if (theHost.version >= firstLendingVersion && theHost.getStringData.exists()) {
        borrow(string, encoding);
    } else if (encoding == kEncodingNone) {
        readInPlace(locked(string));
    } else {
        readInPlace(Locked<REALstringStruct>(theHost.convertString(string, encoding)));
    }
}

rbData::rbData(REALmemoryBlockStruct* block, int offset, int length) : source_(block), block_(locked(block)) {
    const auto* const start = static_cast<const char*>(MyREALMemoryBlockGetPtr(block));
    if (!start || offset < 0 || length < 0) return;

    // The host gives a negative size for a block over foreign memory, whose end only the caller knows.
    const int size = MyREALMemoryBlockGetSize(block);
    if (size >= 0 && offset > size) return;
    const int available = size >= 0 ? size - offset : length;
    bytes_ = std::string_view(start + offset, length > 0 ? std::min(length, available) : available);
}

rbData::~rbData() {
    if (!hasLoan_) return;
    if (theHost.disposeStringData.exists()) {
        theHost.disposeStringData(&loan_);
    } else {
        std::free(const_cast<void*>(loan_.data));
    }
}

void rbData::leak() {
    static_cast<void>(string_.release());
    static_cast<void>(block_.release());
    hasLoan_ = false;
    source_ = nullptr;
}

void rbData::borrow(REALstringStruct* string, Encoding encoding) {
    hasLoan_ = theHost.getStringData(string, encoding, &loan_);
    if (hasLoan_) bytes_ = std::string_view(static_cast<const char*>(loan_.data), loan_.length);
}

void rbData::readInPlace(Locked<REALstringStruct> string) {
    string_ = std::move(string);
    if (!string_) return;
    const char* const start = theHost.getCString(string_.get());
    const auto lengthOf = reinterpret_cast<int32_t (*)(REALstringStruct*)>(theHost.loadGlobalMethod(kLenB.declaration));
    if (start && lengthOf) bytes_ = std::string_view(start, lengthOf(string_.get()));
}

rbData* RecylceData(Chain<rbData>& chain, const void* stringOrBlock) {
    for (rbData& view : chain) {
        if (view.holds(stringOrBlock)) return &view;
    }
    return nullptr;
}

rbPString::rbPString(const char* text, int length) {
    if (!text) return;
    length = std::clamp(length, 0, kMaxPascalLength);
    buffer_.assign(1, static_cast<uint8_t>(length)).append(text, text + length);
}

rbPString::rbPString(const char* text)
    : rbPString(text, text ? static_cast<int>(strnlen(text, kMaxPascalLength)) : 0) {}

}  // namespace plotwerk
