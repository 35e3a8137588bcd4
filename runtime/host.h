// The plug-in's view of the host that loaded it. Everything in the runtime is used from the host's thread only.
#pragma once

#include <memory>
#include <optional>

#include "runtime/host_abi.h"

namespace plotwerk {

/// Defined by each plug-in: registers what it offers. Called once, while the host loads the library.
void PluginEntry();

/// The host versions at which something that the runtime relies on began.
namespace since {
inline constexpr double kConsoleFlags = 2010.029;
inline constexpr double kAlphaPictures = 2011.04;
inline constexpr double kStringData = 2012.0;
inline constexpr double kSelfUnlockingPictures = 2012.0;
inline constexpr double kUTF32StringData = 2013.0;
inline constexpr double kGeneratedModules = 2013.0;
inline constexpr double kPlainGlobalsAgain = 3000.0;
}  // namespace since

/// Up to this host version a string that is marked as ASCII is read as UTF-8, whatever its bytes.
inline constexpr double kLastVersionTrustingAscii = 2015.021;

void* resolveHostEntry(const char* name);

/// Calls one host entry, which is looked up on first use. Where the host lacks it, the call gives 0, null or false.
template <class Function>
class EntryCaller;

template <class Result, class... Parameters>
class EntryCaller<Result(Parameters...)> {
public:
    constexpr explicit EntryCaller(const char* name) : name_(name) {}

    bool exists() {
        if (!function_) function_ = reinterpret_cast<Result (*)(Parameters...)>(resolveHostEntry(name_));
        return function_ != nullptr;
    }

    Result operator()(Parameters... arguments) { return exists() ? function_(arguments...) : Result(); }

private:
    const char* name_;
    Result (*function_)(Parameters...) = nullptr;
};

enum class RunMode { kUnknown, kDesktop, kConsole };

struct HostConnection : HostEntries<EntryCaller> {
    Resolver resolver = nullptr;
    double version = 0;  ///< Such as 2013.04; 0 for a host that does not tell.
    int recordVersion = 13;
    RunMode runMode = RunMode::kUnknown;
};

extern HostConnection theHost;

inline void lockValue(REALobjectStruct* object) { theHost.lockObject(object); }
inline void lockValue(REALstringStruct* string) { theHost.lockString(string); }

struct Unlocker {
    void operator()(REALobjectStruct* object) const { theHost.unlockObject(object); }
    void operator()(REALstringStruct* string) const { theHost.unlockString(string); }
};

/// One lock on a host string or object. Constructing it takes over a lock that the caller holds.
template <class T>
using Locked = std::unique_ptr<T, Unlocker>;

/// Takes a further lock on a value, which may be nil.
template <class T>
Locked<T> locked(T* value) {
    if (value) lockValue(value);
    return Locked<T>(value);
}

/// A method of a host object, or null when the object is nil or has no such method.
template <class Function>
Function* loadMethod(REALobjectStruct* object, HostMethod<Function> method) {
    return object ? reinterpret_cast<Function*>(theHost.loadObjectMethod(object, method.declaration)) : nullptr;
}

/// An integer property of a host object, when it can be read.
std::optional<int> getIntProperty(REALobjectStruct* object, const char* name);

/// False for nil and for a class that the host does not know.
bool REALObjectIsA(REALobjectStruct* object, const char* className);
bool IsMemoryBlock(REALobjectStruct* object);
bool IsFolderItem(REALobjectStruct* object);

}  // namespace plotwerk
