#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/array_view.h"
#include "runtime/chain.h"
#include "runtime/host.h"

namespace plotwerk {

/// A host string as native text. Each form is converted by the host when first asked for and lives as long as this
/// object. A form that the host cannot produce is empty; nothing is raised.
class rbText {
public:
    explicit rbText(REALstringStruct* string);
    /// A copy holds the same host string and converts for itself.
    rbText(const rbText& other) : rbText(other.source_.get()) {}
    rbText& operator=(const rbText& other) { return *this = rbText(other); }
    rbText(rbText&&) noexcept = default;
    rbText& operator=(rbText&&) noexcept = default;

    // NUL-terminated and never null. The wide forms are in native order, without a byte-order mark.
    const char* GetWindows() { return narrow(kWindows).c_str(); }
    const char* GetMacRoman() { return narrow(kMacRoman).c_str(); }
    const char* GetASCII() { return narrow(kASCII).c_str(); }
    const char* GetUTF8() { return narrow(kUTF8).c_str(); }
    const char* GetLatin1() { return narrow(kLatin1).c_str(); }
    const char16_t* GetUTF16() { return utf16().c_str(); }
    const wchar_t* GetUTF32() { return utf32().c_str(); }
    const wchar_t* GetWChar() { return utf32().c_str(); }
    const char* GetNative() { return GetUTF8(); }

    // The same, but null for an empty text.
    const char* GetWindowsNil() { return orNull(narrow(kWindows)); }
    const char* GetMacRomanNil() { return orNull(narrow(kMacRoman)); }
    const char* GetASCIINil() { return orNull(narrow(kASCII)); }
    const char* GetUTF8Nil() { return orNull(narrow(kUTF8)); }
    const char* GetLatin1Nil() { return orNull(narrow(kLatin1)); }
    const char16_t* GetUTF16Nil() { return orNull(utf16()); }
    const wchar_t* GetUTF32Nil() { return orNull(utf32()); }
    const wchar_t* GetWCharNil() { return orNull(utf32()); }

    // Lengths, in code units.
    int LengthWindows() { return countOf(narrow(kWindows)); }
    int LengthMacRoman() { return countOf(narrow(kMacRoman)); }
    int LengthASCII() { return countOf(narrow(kASCII)); }
    int LengthUTF8() { return countOf(narrow(kUTF8)); }
    int LengthLatin1() { return countOf(narrow(kLatin1)); }
    int LengthUTF16() { return countOf(utf16()); }
    int LengthUTF32() { return countOf(utf32()); }
    int LengthWChar() { return countOf(utf32()); }

    bool failed() const { return failed_; }

private:
    enum NarrowForm { kWindows, kMacRoman, kASCII, kUTF8, kLatin1, kNarrowFormCount };

    template <class Unit>
    static const Unit* orNull(const std::basic_string<Unit>& text) {
        return text.empty() ? nullptr : text.c_str();
    }

    const std::string& narrow(NarrowForm form);
    const std::u16string& utf16();
    const std::wstring& utf32();

    template <class Unit>
    std::basic_string<Unit> convert(Encoding encoding);
    void reinterpretAsWindows();

    Locked<REALstringStruct> source_;
    bool lacksEncoding_ = false;  ///< The source's bytes are of unknown meaning, and not plain ASCII.
    bool failed_ = false;
    std::array<std::optional<std::string>, kNarrowFormCount> narrow_;
    std::optional<std::u16string> utf16_;
    std::optional<std::wstring> utf32_;
};

inline const char* GetWindows(rbText& text) { return text.GetWindows(); }
inline const char* GetMacRoman(rbText& text) { return text.GetMacRoman(); }
inline const char* GetASCII(rbText& text) { return text.GetASCII(); }
inline const char* GetUTF8(rbText& text) { return text.GetUTF8(); }
inline const char* GetLatin1(rbText& text) { return text.GetLatin1(); }
inline const char16_t* GetUTF16(rbText& text) { return text.GetUTF16(); }
inline const wchar_t* GetUTF32(rbText& text) { return text.GetUTF32(); }

inline rbText& AddTextChain(Chain<rbText>& chain, REALstringStruct* string) { return addToChain(chain, string); }
inline void FreeTextChain(Chain<rbText>& chain) { chain.clear(); }

}  // namespace plotwerk
