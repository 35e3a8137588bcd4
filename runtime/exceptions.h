// Raises host exceptions. Raising returns normally: the host program sees the exception once the plug-in function
// has returned, whose result should then be nil, 0 or false.
#pragma once

#include <cstdint>

#include "runtime/host_abi.h"

namespace plotwerk {

inline constexpr const char* kNilObjectException = "NilObjectException";
inline constexpr const char* kOutOfBoundsException = "OutOfBoundsException";
inline constexpr const char* kOutOfMemoryException = "OutOfMemoryException";
inline constexpr const char* kRuntimeException = "RuntimeException";
inline constexpr const char* kUnsupportedOperationException = "UnsupportedOperationException";

/// A class that the host does not know gives a RuntimeException.
void RaiseException(const char* className, REALstringStruct* message, int errorNumber = 0);
/// The message is ASCII, whatever the encoding says.
void RaiseException(const char* className, const char* message, Encoding encoding = kEncodingASCII,
                    int errorNumber = 0);

// The message is the three texts joined.
void RaiseException(const char* className, REALstringStruct* a, REALstringStruct* b, REALstringStruct* c);
void RaiseException(const char* className, const char* a, const char* b, const char* c, Encoding encoding);

void RaiseQuickTimeException();

/// For a value outside [minimum, limit). Either name may be null.
void RaiseOutOfBoundsException(int64_t value, int64_t minimum, int64_t limit, const char* parameterName,
                               const char* methodName);

}  // namespace plotwerk
