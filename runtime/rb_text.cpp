#include "runtime/rb_text.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/utf8.h"
#include "runtime/host_strings.h"
#include "runtime/rb_data.h"

namespace plotwerk {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kSwappedByteOrderMark = 0xFFFE;

template <class Unit>
Unit byteSwapped(Unit unit) {
    auto* const bytes = reinterpret_cast<char*>(&unit);
    std::reverse(bytes, bytes + sizeof unit);
    return unit;
}

/// Brings text into native order as its byte-order mark says, and drops the mark.
template <class Unit>
void dropByteOrderMark(std::basic_string<Unit>& text) {
    if (text.starts_with(byteSwapped<Unit>(kByteOrderMark))) {
        std::transform(text.begin(), text.end(), text.begin(), byteSwapped<Unit>);
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, 1);
    if (text.starts_with(kSwappedByteOrderMark)) text.erase(0, 1);
}

bool isStoredAsUTF8(REALstringStruct* string) {
    const Encoding encoding = theHost.getStringEncoding(string);
    return encoding == kEncodingUTF8 || (encoding == kEncodingASCII && theHost.version <= kLastVersionTrustingAscii);
}

/// An unpaired surrogate is dropped, unless it ends the text.
std::wstring decodeUTF16(std::u16string_view units) {
    std::wstring text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (i + 1 == units.size() || !(isHighSurrogate(unit) || isLowSurrogate(unit))) {
            text += static_cast<wchar_t>(unit);
        } else if (isHighSurrogate(unit) && isLowSurrogate(units[i + 1])) {
            text += static_cast<wchar_t>(joinSurrogates(unit, units[++i]));
        }
    }
    return text;
}

}  // namespace

rbText::rbText(REALstringStruct* string) : source_(locked(string)) {
    if (!string || theHost.getStringEncoding(string) != kEncodingNone) return;
    const rbData stored(string);
    lacksEncoding_ = true;
    if (stored.length() > 0 && isAscii(stored.bytes())) reinterpretAsWindows();
}

const std::string& rbText::narrow(NarrowForm form) {
    constexpr Encoding kEncodings[kNarrowFormCount] = {kEncodingWindows, kEncodingMacRoman, kEncodingASCII,
                                                       kEncodingUTF8, kEncodingLatin1};
    if (!narrow_[form]) {
        const bool isAsStored = lacksEncoding_ || (form == kUTF8 && source_ && isStoredAsUTF8(source_.get()));
        narrow_[form] = convert<char>(isAsStored ? kEncodingNone : kEncodings[form]);
    }
    return *narrow_[form];
}

const std::u16string& rbText::utf16() {
    if (!utf16_) {
        if (lacksEncoding_) reinterpretAsWindows();
        dropByteOrderMark(utf16_.emplace(convert<char16_t>(kEncodingUTF16)));
    }
    return *utf16_;
}

const std::wstring& rbText::utf32() {
    if (!utf32_) {
        if (lacksEncoding_) reinterpretAsWindows();
        std::wstring text = convert<wchar_t>(kEncodingUTF32);
        if (failed_) {  // Not every host can make UTF-32.
            text = decodeUTF16(utf16());
            failed_ = false;
        }
        dropByteOrderMark(utf32_.emplace(std::move(text)));
    }
    return *utf32_;
}

/// Always a copy, since the host does not promise a terminator behind its bytes.
template <class Unit>
std::basic_string<Unit> rbText::convert(Encoding encoding) try {
    if (!source_) return {};
    const rbData converted(source_.get(), encoding);
    if (!converted.data()) {
        failed_ = true;
        return {};
    }
    std::basic_string<Unit> text(converted.length() / sizeof(Unit), 0);
    std::memcpy(text.data(), converted.data(), text.size() * sizeof(Unit));
    return text;
} catch (const std::bad_alloc&) {
    failed_ = true;
    return {};
}

void rbText::reinterpretAsWindows() {
    const Locked<REALstringStruct> original = std::move(source_);
    const rbData stored(original.get());
    source_.reset(REALBuildUnicodeString(stored.data(), stored.length(), kEncodingWindows));
    failed_ = failed_ || (!source_ && stored.length() > 0);
    lacksEncoding_ = false;
}

}  // namespace plotwerk
