/*
 * Turns plug-in records in place into the layout that the running host expects and hands them to
 * its register functions. For a certain range of host versions, class extensions and method arrays
 * become modules of global methods instead, owned by the static `plugin` because the host keeps
 * pointers into them. `MyPluginStart` has to come before these, since its part name enters the
 * module names. The register functions do not call `FixConsoleFlags`, so it has to run before
 * them, while the records still have their own layout.
 */
#include "runtime/registration.h"

#include <cstring>
#include <list>
#include <vector>

#include "runtime/host.h"
#include "runtime/old_records.h"

namespace plotwerk {
namespace {

constexpr Slot kDataAlignment = 16;
constexpr Slot kOwnFlags = 0x1C0000;
constexpr std::size_t kMaxModuleName = 99;

/// A module made at load time, with everything that its record points to.
struct GeneratedModule {
    std::string name;
    // A list, because the methods hold `c_str()` pointers into these strings, and a growing vector
    // could move a short string together with its characters.
    std::list<std::string> declarations;
    std::vector<REALmethodDefinition> methods;
    REALmoduleDefinition record{};

    void add(REALmethodDefinition method) {
        method.flags |= kGlobalScope;
        methods.push_back(method);
    }

    void add(REALmethodDefinition method, REALproc function, std::string declaration) {
        method.function = function;
        method.setter = nullptr;
        method.declaration = declarations.emplace_back(std::move(declaration)).c_str();
        add(method);
    }

    // Comes last: the name and method pointers are taken here, and a later `add` could move the
    // vector's storage.
    void registerAs(const std::string& moduleName) {
        name = moduleName.substr(0, kMaxModuleName);
        record.name = name.c_str();
        record.methods = {methods.data(), std::ssize(methods)};
        MyREALRegisterModule(&record);
    }
};

struct {
    std::string partName;
    std::string versionText;
    std::list<GeneratedModule> modules;
} plugin;

bool hostWantsGeneratedModules() {
    return theHost.version >= since::kGeneratedModules && theHost.version < since::kPlainGlobalsAgain;
}

// Rounds up to a multiple of 16: 20 gives 35 / 16 * 16 = 32, while 0 and 32 stay as they are.
void alignDataSize(Slot& size) { size = (size + kDataAlignment - 1) / kDataAlignment * kDataAlignment; }

/// Brings a record into the host's layout, in place.
template <class Record>
Record* adapted(Record* record, OldRecord<Record> (*convert)(Record*)) {
    if (theHost.recordVersion > kOldRecordVersion) {
        record->version = theHost.recordVersion;
    } else {
        // Converted into a copy first, because source and target share the same storage.
        // Afterwards the memory no longer reads as a `Record`, so a record must not come through
        // here twice.
        const OldRecord<Record> old = convert(record);
        std::memcpy(static_cast<void*>(record), &old, sizeof old);
    }
    return record;
}

void translateConsoleFlags(Slot& flags) {
    if (theHost.version >= since::kConsoleFlags) {
        if (flags & kConsoleSafeIfSupported) flags |= kConsoleSafe;
        if (flags & kConsoleOnlyIfSupported) flags |= kConsoleOnly;
    }
    // Has to follow the tests above, which read these bits. On an older host they vanish without a
    // replacement.
    flags &= ~kOwnFlags;
}

template <class Member>
void translateConsoleFlags(RecordList<Member> members) {
    for (Member& member : members) translateConsoleFlags(member.flags);
}

/// Where the parameter list closes, which is not at the "()" of an array parameter.
std::size_t endOfParameters(std::string_view declaration) {
    // In "Sum(values() as integer) as integer" the first ")" directly follows "(" and is passed
    // over; the second one is the end. When none is found, the result is the length.
    std::size_t at = declaration.find(')');
    while (at != std::string_view::npos && declaration[at - 1] == '(') at = declaration.find(')', at + 1);
    return std::min(at, declaration.size());
}

}  // namespace

void MyPluginStart(const char* partName, const char* versionText) {
    plugin.partName = partName;
    plugin.versionText = versionText;
}

void MyREALRegisterClass(REALclassDefinition* definition) {
    // Has to precede `adapted`, which may overwrite the record with the old layout.
    alignDataSize(definition->dataSize);
    theHost.registerClass(adapted(definition, FixClass));
}

void MyREALRegisterModule(REALmoduleDefinition* definition) { theHost.registerModule(adapted(definition, FixModule)); }

void MyREALRegisterInterface(REALinterfaceDefinition* definition) {
    theHost.registerInterface(adapted(definition, FixInterface));
}

void MyREALRegisterControl(REALcontrol* definition) {
    alignDataSize(definition->dataSize);
    theHost.registerControl(adapted(definition, FixControl));
}

void MyREALRegisterMethod(REALmethodDefinition* method) { theHost.registerMethod(method); }

void MyREALRegisterClassExtension(REALclassDefinition* extension) {
    if (!hostWantsGeneratedModules()) return theHost.registerClassExtension(adapted(extension, FixClass));
    if (extension->methods.count <= 0) return;

    GeneratedModule& generated = plugin.modules.emplace_back();
    for (const REALmethodDefinition& method : extension->methods) {
        // A method with both accessors yields two global methods of the same name, the assigning
        // one first. The extension's own records are only read.
        if (method.setter) {
            generated.add(method, method.setter, AddClassParameterAssign(method.declaration, extension->name));
        }
        if (method.function) {
            generated.add(method, method.function, AddClassParameter(method.declaration, extension->name));
        }
    }
    generated.registerAs(extension->name + plugin.partName + "ExtensionTQZ");
}

void MyREALRegisterMethodArray(REALmethodDefinition* methods, int count) {
    const RecordList<REALmethodDefinition> list{methods, count};
    if (hostWantsGeneratedModules()) {
        GeneratedModule& generated = plugin.modules.emplace_back();
        for (const REALmethodDefinition& method : list) generated.add(method);
        generated.registerAs(plugin.partName + "GlobalsTQZ");
    } else {
        for (REALmethodDefinition& method : list) MyREALRegisterMethod(&method);
    }
}

void FixConsoleFlags(REALclassDefinition* definition) {
    translateConsoleFlags(definition->flags);
    translateConsoleFlags(definition->methods);
    translateConsoleFlags(definition->sharedMethods);
    translateConsoleFlags(definition->properties);
    translateConsoleFlags(definition->sharedProperties);
}

void FixConsoleFlags(REALmoduleDefinition* definition) {
    translateConsoleFlags(definition->methods);
    translateConsoleFlags(definition->properties);
}

void FixConsoleFlags(REALmethodDefinition* methods, int count) {
    translateConsoleFlags(RecordList<REALmethodDefinition>{methods, count});
}

std::string AddClassParameter(std::string_view declaration, std::string_view className) {
    const std::size_t nameLength = std::min(declaration.find_first_of("( "), declaration.size());
    std::string extended(declaration.substr(0, nameLength));
    extended.append("(extends ref as ").append(className);

    std::string_view rest = declaration.substr(nameLength);
    // "Clear()" becomes "Clear(extends ref as Picture)" without a comma; "Add(n as integer)" needs
    // one before its old first parameter.
    if (rest.starts_with('(')) {
        rest.remove_prefix(1);
        if (!rest.starts_with(')')) extended += ", ";
    } else {
        extended += ')';
    }
    return extended.append(rest);
}

std::string AddClassParameterAssign(std::string_view declaration, std::string_view className) {
    const std::string getter = AddClassParameter(declaration, className);
    const std::size_t end = endOfParameters(getter);
    // The return type moves inside the list: the ")" before " as integer" is dropped and put back
    // at the end. `std::min` keeps `substr` in range when no ")" was found.
    return getter.substr(0, end) + ", assigns value" + getter.substr(std::min(end + 1, getter.size())) + ')';
}

}  // namespace plotwerk
