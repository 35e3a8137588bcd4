/* Other plug-ins include plugin.h beside their host's headers, which declare the host object at global scope, before
 * or after it. */
struct REALobjectStruct;
#include "plotwerk/plugin.h"
struct REALobjectStruct;
