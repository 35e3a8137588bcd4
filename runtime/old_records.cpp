#include "runtime/old_records.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <type_traits>
#include <vector>

namespace plotwerk {
namespace {

template <class Record>
OldRecord<Record> cutShort(const Record& record) {
    OldRecord<Record> old;
    std::memcpy(&old, &record, sizeof old);
    return old;
}

/// Points a list at a copy of its elements in their old size.
template <class Element>
void shorten(RecordList<Element>& list) {
    if (!list.elements || list.count <= 0) {
        list.elements = nullptr;
        return;
    }
    static std::list<std::vector<OldRecord<Element>>> keptLists;
    auto& copies = keptLists.emplace_back();
    copies.reserve(list.count);
    for (Element& element : list) {
        copies.push_back(cutShort(element));
        if constexpr (std::is_same_v<Element, REALevent>) element.hostUse = &copies.back();
    }
    list.elements = reinterpret_cast<Element*>(copies.data());
}

template <class Record, class... Lists>
OldRecord<Record> convert(Record record, Lists Record::*... lists) {
    record.version = kOldRecordVersion;
    (shorten(record.*lists), ...);
    return cutShort(record);
}

}  // namespace

OldRecord<REALclassDefinition> FixClass(REALclassDefinition* definition) {
    using Class = REALclassDefinition;
    Class record = *definition;
    record.attributes = {};
    return convert(record, &Class::properties, &Class::methods, &Class::events, &Class::constants,
                   &Class::sharedProperties, &Class::sharedMethods);
}

OldRecord<REALcontrol> FixControl(REALcontrol* definition) {
    using Control = REALcontrol;
    Control record = *definition;
    std::fill(std::begin(record.attributes), std::end(record.attributes), 0);
    return convert(record, &Control::properties, &Control::methods, &Control::events, &Control::constants);
}

OldRecord<REALmoduleDefinition> FixModule(REALmoduleDefinition* definition) {
    using Module = REALmoduleDefinition;
    return convert(*definition, &Module::methods, &Module::constants, &Module::properties, &Module::structures,
                   &Module::enumerations);
}

OldRecord<REALinterfaceDefinition> FixInterface(REALinterfaceDefinition* definition) {
    return convert(*definition, &REALinterfaceDefinition::methods);
}

}  // namespace plotwerk
