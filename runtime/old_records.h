// Converts records to version 9, for hosts before 2012. The converted lists stay until the library is unloaded.
#pragma once

#include "runtime/host_abi.h"

namespace plotwerk {

template <class Record>
using OldRecord = OpaqueRecord<kOldSlotsOf<Record>>;

// Converting a class or a control also links each of its events to the copy that the host will see.
OldRecord<REALclassDefinition> FixClass(REALclassDefinition* definition);
OldRecord<REALcontrol> FixControl(REALcontrol* definition);
OldRecord<REALmoduleDefinition> FixModule(REALmoduleDefinition* definition);
OldRecord<REALinterfaceDefinition> FixInterface(REALinterfaceDefinition* definition);

}  // namespace plotwerk
