/* The entry through which the Xojo host loads Plotwerk. */
#ifndef PLOTWERK_PLUGIN_H
#define PLOTWERK_PLUGIN_H

#include "plotwerk/handles.h"

/* Called once after loading. `resolver` gives the host's services by name, or null for one that the host lacks. */
PLOTWERK_API void REALPluginMain(void* (*resolver)(const char* entryName));

#endif
