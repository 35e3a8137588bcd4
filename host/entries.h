// The services that the stand-in offers to a plug-in.
#pragma once

#include <map>
#include <string_view>

#include "runtime/host_abi.h"

namespace plotwerk::host {

/// Entries by name, and framework methods by declaration.
std::map<std::string_view, void*>& providedFunctions();

/// Assigning a function of the entry's exact type provides the entry.
template <class Function>
class EntryProvider {
public:
    explicit EntryProvider(const char* name) : name_(name) {}
    void operator=(Function* function) const { providedFunctions()[name_] = reinterpret_cast<void*>(function); }

private:
    const char* name_;
};

using Entries = HostEntries<EntryProvider>;

template <class Function>
EntryProvider<Function> provide(HostMethod<Function> method) {
    return EntryProvider<Function>(method.declaration);
}

void provideRegistration(const Entries& entries);
void providePictures(const Entries& entries);

/// The resolver that a plug-in is given.
void* resolveEntry(const char* name);

}  // namespace plotwerk::host
