// Picks overloads and calls registered functions, as the host's compiler would.
#pragma once

#include "host/host.h"

namespace plotwerk::host {

using Members = std::vector<Method> Class::*;

/// The member of a class or of its superclasses that fits the arguments best, or null.
const Method* findMethod(const Class& type, Members members, std::string_view name, const Value::List& arguments);
/// The same, but throws a `ProgramError` when none fits.
const Method& pickMethod(const Class& type, Members members, std::string_view name, const Value::List& arguments);

/// Fills in defaults, converts, calls, and throws what the plug-in raised. A shared method has no receiver.
Value invoke(const Method& method, Object* receiver, const Value::List& arguments);

}  // namespace plotwerk::host
