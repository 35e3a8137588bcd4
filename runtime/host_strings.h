// Builds host strings from native text. Each builder gives the caller one lock on a new string, or nil: the host's
// empty string. See rb_text.h for the other direction.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/host_abi.h"

namespace plotwerk {

/// Plain ASCII is marked as such where the encoding does not tell, and wide text becomes UTF-8 on hosts from 2012.
REALstringStruct* REALBuildUnicodeString(const void* bytes, int64_t length, Encoding encoding);
REALstringStruct* REALBuildUnicodeStringUTF16(const void* bytes, int length);

/// From a NUL-terminated text, of which at most `maxLength` bytes are taken when that is positive.
REALstringStruct* CString2RBmax(const char* text, Encoding encoding, int maxLength = 0);
REALstringStruct* UnicodeCString2RB(const char16_t* text);
REALstringStruct* UnicodeCString2RB(const wchar_t* text);

// A four-character code has its first character in the most significant byte.
REALstringStruct* REALBuildOSTypeString(uint32_t code);
/// Missing characters are blanks.
uint32_t REALstringToOSType(REALstringStruct* string);

/// UTF-8 on a host that does not tell.
Encoding REALGetSystemTextEncoding();

/// The number of units before the first zero.
int StringLength(const char32_t* text);

bool isAscii(std::string_view bytes);

}  // namespace plotwerk
