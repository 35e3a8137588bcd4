// The members of the host classes, and the records through which the host learns of them.
#pragma once

#include <span>

#include "plugins/chart/frame/host_classes.h"
#include "runtime/host_abi.h"

namespace plotwerk::plugin {

struct Member {
    /// A `kDestructor` is the class's destructor, registered as a method for a host that calls it so.
    enum Role { kMethod, kConstructor, kShared, kProperty, kDestructor };

    Role role;
    const char* declaration;
    REALproc (*function)();  ///< Gives the function, whose cast to `REALproc` is no constant expression. Null for a
                             ///< destructor, which the registration supplies.
    Slot flags;
};

/// One line of a class's table: a member with its overloads. See binder/binder.h.
using Row = std::span<const Member>;

/// Defining one of these, with static lifetime, adds members to a class. Constants are written as "name = value".
struct HostClass {
    HostClass(ClassId hostClass, std::span<const Row> members, std::span<const char* const> classConstants = {});

    ClassId id;
    std::span<const Row> rows;
    std::span<const char* const> constants;
    const HostClass* previous;  ///< All definitions form one list.
};

/// A class's record as the host has completed it.
const REALclassDefinition& recordOf(ClassId id);

}  // namespace plotwerk::plugin
