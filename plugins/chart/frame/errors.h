// Inside the plug-in a refusal is a C++ exception. Every function that the host calls turns it into a host exception.
#pragma once

#include "runtime/exceptions.h"

namespace plotwerk::plugin {

struct HostError {
    const char* className;
    const char* message;
    int errorNumber = 0;
};

/// Ends a method early, with its neutral result and without an exception.
struct NothingToDo {};

/// The misspellings are part of the interface.
inline constexpr HostError kNotInitialzed{"KVNotInitialzedExceptionTQZ", "Object not initialzed correctly."};

/// Raises, in the host, the exception that is being handled.
void raiseCurrentException() noexcept;

}  // namespace plotwerk::plugin
