/*
 * Connects the plug-in to the host that loads it. REALPluginMain stores the resolver first,
 * because every entry is looked up through it, then reads the host version, announces the matching
 * record version and lets PluginEntry register the classes.
 */
#include "runtime/host.h"

#include "plotwerk/plugin.h"

namespace plotwerk {
namespace {

// The first match wins, so generations run from newest to oldest: 2013.035 gives 12. Versions
// below 2012, including an unreported 0, get the old layout.
int recordVersionFor(double hostVersion) {
    constexpr struct {
        double firstHostVersion;
        int recordVersion;
    } kGenerations[] = {{2013.04, 13}, {2013.03, 12}, {2013.0, 11}, {2012.0, 10}};

    for (const auto& generation : kGenerations) {
        if (hostVersion >= generation.firstHostVersion) return generation.recordVersion;
    }
    return kOldRecordVersion;
}

}  // namespace

constinit HostConnection theHost;

void* resolveHostEntry(const char* name) { return theHost.resolver ? theHost.resolver(name) : nullptr; }

std::optional<int> getIntProperty(REALobjectStruct* object, const char* name) {
    int32_t value = 0;
    if (object && theHost.getIntProperty(object, name, &value)) return value;
    return std::nullopt;
}

bool REALObjectIsA(REALobjectStruct* object, const char* className) {
    REALclassRefStruct* const wanted = object ? theHost.getClassRef(className) : nullptr;
    return wanted && theHost.objectIsA(object, wanted);
}

bool IsMemoryBlock(REALobjectStruct* object) { return REALObjectIsA(object, "MemoryBlock"); }

// Recognized by its TrueItem method, not by a class name.
bool IsFolderItem(REALobjectStruct* object) { return loadMethod(object, kTrueItem) != nullptr; }

}  // namespace plotwerk

void REALPluginMain(void* (*resolver)(const char* entryName)) try {
    using namespace plotwerk;
    // Also drops entry pointers cached from an earlier call.
    theHost = {};
    theHost.resolver = resolver;
    theHost.version = theHost.getVersion();
    theHost.recordVersion = recordVersionFor(theHost.version);
    theHost.registerPluginVersion(theHost.recordVersion);
    PluginEntry();
} catch (...) {
    // The host has no way to hear of a failure here; it keeps what was registered so far.
}
