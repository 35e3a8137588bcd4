// Takes in a plug-in's records, in the layout of the record version that it announced.
#include <cstring>

#include "base/strings.h"
#include "host/entries.h"
#include "host/objects.h"

namespace plotwerk::host {
namespace {

template <class Element>
std::vector<Element> elementsOf(RecordList<Element> list) {
    const bool isOld = world().recordVersion <= kOldRecordVersion;
    const std::size_t size = (isOld ? kOldSlotsOf<Element> : kSlotsOf<Element>)*sizeof(Slot);
    std::vector<Element> elements(list.elements ? list.count : 0);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::memcpy(&elements[i], reinterpret_cast<const char*>(list.elements) + i * size, size);
    }
    return elements;
}

/// Nothing may be thrown through the plug-in, so a refusal waits until its entry has returned.
void addMethod(std::vector<Method>& methods, const REALmethodDefinition& record) try {
    methods.push_back({parseDeclaration(record.declaration), record.function, record.flags});
} catch (const ProgramError& error) {
    world().registrationError = error.what();
}

std::vector<Method> methodsOf(RecordList<REALmethodDefinition> list) {
    std::vector<Method> methods;
    for (const REALmethodDefinition& record : elementsOf(list)) addMethod(methods, record);
    return methods;
}

std::vector<Method> gettersOf(RecordList<REALproperty> list) {
    std::vector<Method> getters;
    for (const REALproperty& record : elementsOf(list)) {
        const std::string text = std::string(record.name) + " as " + record.type;
        getters.push_back(
            {{text, record.name, {}, parseType(record.type)}, record.getter, record.flags, record.parameter});
    }
    return getters;
}

template <class Record>
Class& add(Class::Kind kind, const Record& record) {
    Class& type = world().registered.emplace_back(Class{kind, record.name});
    type.recordVersion = record.version;
    (kind == Class::kModule ? type.sharedMethods : type.methods) = methodsOf(record.methods);
    if constexpr (requires { record.properties; }) {
        type.properties = gettersOf(record.properties);
        for (const REALconstant& constant : elementsOf(record.constants))
            type.constants.push_back(constant.declaration);
    }
    if constexpr (requires { record.dataSize; }) type.dataSize = record.dataSize;
    return type;
}

void addClass(REALclassDefinition* record) {
    Class& type = add(Class::kClass, *record);
    type.superName = orEmpty(record->superName);
    type.flags = record->flags;
    type.constructor = record->constructor;
    type.destructor = record->destructor;
    type.sharedMethods = methodsOf(record->sharedMethods);

    // The superclass may not be known yet, so no two classes share an offset.
    type.dataOffset = record->dataOffset = world().nextDataOffset;
    world().nextDataOffset += type.dataSize;
}

void addGlobalMethod(REALmethodDefinition* record) {
    std::deque<Class>& registered = world().registered;
    auto globals = std::find_if(registered.begin(), registered.end(), [](const Class& c) { return c.name.empty(); });
    if (globals == registered.end()) globals = registered.insert(globals, Class{Class::kModule});
    addMethod(globals->sharedMethods, *record);
}

}  // namespace

void provideRegistration(const Entries& entries) {
    entries.getVersion = [] { return world().options.version; };
    entries.registerPluginVersion = [](int32_t version) { world().recordVersion = version; };
    entries.registerClass = addClass;
    entries.registerClassExtension = [](REALclassDefinition* record) { add(Class::kExtension, *record); };
    entries.registerModule = [](REALmoduleDefinition* record) { add(Class::kModule, *record); };
    entries.registerInterface = [](REALinterfaceDefinition* record) { add(Class::kInterface, *record); };
    entries.registerControl = [](REALcontrol* record) { add(Class::kControl, *record); };
    entries.registerMethod = addGlobalMethod;
}

}  // namespace plotwerk::host
