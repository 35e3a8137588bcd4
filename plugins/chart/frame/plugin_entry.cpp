/*
 * Builds one class record for each host class and hands it to the host. Every HostClass
 * constructor links its object into a list headed by lastDefinition, and PluginEntry then goes
 * through the class indexes, gathers the matching definitions into a Registration and registers
 * its record. The definitions must therefore have been constructed before PluginEntry runs. The
 * registrations live in static storage because their records point into their own vectors and
 * names.
 */
#include <algorithm>
#include <array>
#include <forward_list>
#include <string>
#include <utility>
#include <vector>

#include "plugins/chart/frame/host_class.h"
#include "plugins/chart/frame/instance.h"
#include "runtime/registration.h"

namespace plotwerk {
namespace plugin {
namespace {

/// A record with everything that it points to.
struct Registration {
    REALproc destructor = nullptr;
    bool destructsAsMethod = false;
    REALclassDefinition record{};
    std::vector<REALmethodDefinition> methods;
    std::vector<REALmethodDefinition> sharedMethods;
    std::vector<REALproperty> properties;
    std::vector<REALconstant> constants;
    // The nodes of a forward_list stay put as more are added, so the c_str() pointers in
    // properties remain valid. In a vector, short names would move with their strings.
    std::forward_list<std::string> propertyNames;

    void add(const HostClass& definition) {
        for (const Row row : definition.rows) {
            for (const Member& member : row) add(member);
        }
        for (const char* constant : definition.constants) constants.push_back({constant});
    }

    void add(const Member& member) {
        // Uses the destructor field, so buildRecord sets that before it adds any definition. The
        // flag then leaves the record's own destructor slot empty, and the function is listed only
        // once.
        if (member.role == Member::kDestructor) {
            methods.push_back({destructor, nullptr, member.declaration, member.flags});
            destructsAsMethod = true;
            return;
        }
        if (member.role != Member::kProperty) {
            auto& list = member.role == Member::kShared ? sharedMethods : methods;
            list.push_back({member.function(), nullptr, member.declaration, member.flags});
            return;
        }
        // For "Count as Integer" the name length is 5 and the type starts at 5 + 4 = 9. The type
        // can point into the declaration because it runs to its end, while the name needs a
        // terminated copy.
        constexpr std::string_view kAs = " as ";
        const std::size_t nameLength = std::string_view(member.declaration).find(kAs);
        properties.push_back({"", propertyNames.emplace_front(member.declaration, nameLength).c_str(),
                              member.declaration + nameLength + kAs.size(), member.flags | kReadOnlyProperty,
                              member.function()});
    }
};

// Constant initialization sets this before any dynamic initializer runs, so HostClass objects in
// other source files can link themselves in whatever order they are constructed.
constinit const HostClass* lastDefinition = nullptr;
std::array<Registration, kClassCount> registrations;

// The list borrows the vector's storage, so it may be taken only after the last element has been
// added.
template <class Element>
RecordList<Element> listOf(std::vector<Element>& elements) {
    return {elements.empty() ? nullptr : elements.data(), std::ssize(elements)};
}

// The host passes only the object, so the class is fixed at compile time, with one function per
// class index.
template <int kIndex>
void destruct(REALobjectStruct* object) {
    Instance::detach(object, ClassId::at(kIndex));
}

constexpr auto kDestructors = []<int... kIndexes>(std::integer_sequence<int, kIndexes...>) {
    return std::array{&destruct<kIndexes>...};
}
(std::make_integer_sequence<int, kClassCount>());

void buildRecord(ClassId id) {
    const ClassHeading& heading = kClassHeadings[id.index()];
    Registration& made = registrations[id.index()] = {};
    made.destructor = reinterpret_cast<REALproc>(kDestructors[id.index()]);
    for (const HostClass* definition = lastDefinition; definition; definition = definition->previous) {
        if (definition->id == id) made.add(*definition);
    }

    made.record = {.name = heading.name, .superName = heading.superName, .flags = kConsoleSafe};
    // A class with instance data gets room for at least one pointer: a dataSize of 1 becomes 8
    // where pointers have 8 bytes. A dataSize of 0 stays 0, and the destructor slot then stays
    // null too.
    if (heading.dataSize > 0) made.record.dataSize = std::max<Slot>(heading.dataSize, sizeof(Instance*));
    if (heading.dataSize > 0 && !made.destructsAsMethod) made.record.destructor = kDestructors[id.index()];
    made.record.methods = listOf(made.methods);
    made.record.sharedMethods = listOf(made.sharedMethods);
    made.record.properties = listOf(made.properties);
    made.record.constants = listOf(made.constants);
}

}  // namespace

// Puts this object at the head and remembers the former head. Only pointers and spans are stored,
// so the object and its arrays must outlive the registration.
HostClass::HostClass(ClassId hostClass, std::span<const Row> members, std::span<const char* const> classConstants)
    : id(hostClass), rows(members), constants(classConstants), previous(std::exchange(lastDefinition, this)) {}

const REALclassDefinition& recordOf(ClassId id) { return registrations[id.index()].record; }

}  // namespace plugin

void PluginEntry() {
    MyPluginStart("Plotwerk", "$$ Plugin version: 15.1 (2015) $$");
    for (int index = 0; index < plugin::kClassCount; ++index) {
        plugin::buildRecord(plugin::ClassId::at(index));
        REALclassDefinition& record = plugin::registrations[index].record;
        FixConsoleFlags(&record);
        MyREALRegisterClass(&record);
    }
    MyPluginEnde();
}

}  // namespace plotwerk
