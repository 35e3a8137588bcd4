/* The entry through which the Xojo host loads Plotwerk, and what other plug-ins may ask of its host objects. */
#ifndef PLOTWERK_PLUGIN_H
#define PLOTWERK_PLUGIN_H

#include "plotwerk/handles.h"

/* A host object, as the host hands it to a plug-in. At global scope, where the host's own headers declare it too. */
struct REALobjectStruct;
#ifndef __cplusplus
typedef struct REALobjectStruct REALobjectStruct;
#endif

/* Called once after loading. `resolver` gives the host's services by name, or null for one that the host lacks. */
PLOTWERK_API void REALPluginMain(void* (*resolver)(const char* entryName));

/* The engine layer behind a host object of a polar layer class, seen as the named kind. Null for nil, for an object
 * of any other class, for one that no chart has made, and for a layer that is not of that kind. The layer lives as long
 * as its chart. */
PLOTWERK_API PolarAreaLayer* GetPolarAreaLayer(REALobjectStruct* layer);
PLOTWERK_API PolarSplineAreaLayer* GetPolarSplineAreaLayer(REALobjectStruct* layer);
PLOTWERK_API PolarLineLayer* GetPolarLineLayer(REALobjectStruct* layer);
PLOTWERK_API PolarSplineLineLayer* GetPolarSplineLineLayer(REALobjectStruct* layer);

/* The engine pointer behind a host object of the meter pointer class. Null for nil, for an object of any other class
 * and for one that no meter has made. The pointer lives as long as its meter. */
PLOTWERK_API MeterPointer* GetMeterPointer(REALobjectStruct* pointer);

#endif
