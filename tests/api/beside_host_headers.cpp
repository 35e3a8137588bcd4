// Other plug-ins include plugin.h beside their host's headers, which declare the host object at global scope, before
// or after it. The object that they hold must be the one that the accessors take.
struct REALobjectStruct;
#include "plotwerk/plugin.h"
struct REALobjectStruct;

#include <type_traits>

static_assert(std::is_same_v<decltype(GetPolarLineLayer), PolarLineLayer*(::REALobjectStruct*)>);
