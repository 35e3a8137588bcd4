#include "runtime/host_strings.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "base/array_view.h"
#include "runtime/exceptions.h"
#include "runtime/host.h"
#include "runtime/rb_text.h"

namespace plotwerk {
namespace {

constexpr int kOSTypeLength = 4;

REALstringStruct* buildMarked(const void* bytes, int length, Encoding encoding) {
    REALstringStruct* const string = theHost.buildString(bytes, length);
    if (string) theHost.setStringEncoding(string, encoding);
    return string;
}

REALstringStruct* buildAsUTF8(const void* bytes, int length, Encoding encoding) {
    const Locked<REALstringStruct> wide(theHost.buildStringWithEncoding(bytes, length, encoding));
    return wide ? theHost.convertString(wide.get(), kEncodingUTF8) : nullptr;
}

REALstringStruct* buildFromUTF32(const void* bytes, int length) {
    if (theHost.version >= since::kStringData) return buildAsUTF8(bytes, length, kEncodingUTF32);

    // Older hosts know no UTF-32: each unit keeps its low half.
    std::u32string wide(length / sizeof(char32_t), 0);
    std::memcpy(wide.data(), bytes, wide.size() * sizeof(char32_t));
    const std::u16string narrow(wide.begin(), wide.end());
    return buildMarked(narrow.data(), countOf(narrow) * static_cast<int>(sizeof(char16_t)), kEncodingUTF16);
}

REALstringStruct* build(std::string_view bytes, Encoding encoding) {
    if (encoding == kEncodingUTF32) return buildFromUTF32(bytes.data(), countOf(bytes));
    if (encoding == kEncodingUTF16) return REALBuildUnicodeStringUTF16(bytes.data(), countOf(bytes));

    const bool mayBeAscii = encoding == kEncodingWindows || encoding == kEncodingMacRoman || encoding == kEncodingNone;
    return buildMarked(bytes.data(), countOf(bytes), mayBeAscii && isAscii(bytes) ? kEncodingASCII : encoding);
}

template <class Unit>
REALstringStruct* buildFromWideText(const Unit* text, Encoding encoding) {
    return text ? REALBuildUnicodeString(text, std::char_traits<Unit>::length(text) * sizeof(Unit), encoding) : nullptr;
}

void raiseOutOfStringMemory() {
    // The exception's message is a string too, and building it may fail in turn.
    static bool isRaising = false;
    if (isRaising) return;
    isRaising = true;
    RaiseException(kOutOfMemoryException, "Failed to allocate memory for a string.");
    isRaising = false;
}

}  // namespace

REALstringStruct* REALBuildUnicodeString(const void* bytes, int64_t length, Encoding encoding) try {
    if (!bytes || length <= 0 || length > std::numeric_limits<int32_t>::max()) return nullptr;
    return build({static_cast<const char*>(bytes), static_cast<std::size_t>(length)}, encoding);
} catch (const std::bad_alloc&) {
    raiseOutOfStringMemory();
    return nullptr;
}

REALstringStruct* REALBuildUnicodeStringUTF16(const void* bytes, int length) {
    if (!bytes || length <= 0) return nullptr;
    return theHost.version >= since::kStringData ? buildAsUTF8(bytes, length, kEncodingUTF16)
                                                 : buildMarked(bytes, length, kEncodingUTF16);
}

REALstringStruct* CString2RBmax(const char* text, Encoding encoding, int maxLength) {
    if (!text) return nullptr;
    return REALBuildUnicodeString(text, maxLength > 0 ? strnlen(text, maxLength) : std::strlen(text), encoding);
}

REALstringStruct* UnicodeCString2RB(const char16_t* text) { return buildFromWideText(text, kEncodingUTF16); }

REALstringStruct* UnicodeCString2RB(const wchar_t* text) { return buildFromWideText(text, kEncodingUTF32); }

REALstringStruct* REALBuildOSTypeString(uint32_t code) {
    char characters[kOSTypeLength];
    for (int i = kOSTypeLength - 1; i >= 0; --i, code >>= 8) characters[i] = static_cast<char>(code);
    return REALBuildUnicodeString(characters, kOSTypeLength, kEncodingMacRoman);
}

uint32_t REALstringToOSType(REALstringStruct* string) {
    rbText text(string);
    const ArrayView<char> characters(text.GetMacRoman(), text.LengthMacRoman());
    uint32_t code = 0;
    for (int i = 0; i < kOSTypeLength; ++i) code = code << 8 | static_cast<uint8_t>(characters.valueOr(i, ' '));
    return code;
}

Encoding REALGetSystemTextEncoding() {
    return theHost.getSystemTextEncoding.exists() ? theHost.getSystemTextEncoding() : kEncodingUTF8;
}

int StringLength(const char32_t* text) { return countOf(std::u32string_view(text)); }

bool isAscii(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) { return byte & 0x80; });
}

}  // namespace plotwerk
