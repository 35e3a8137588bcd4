/*
 * Runs one script call: the first value names the operation, the table gives its proxy, and the
 * proxy does the rest with a converter made for this call. The table is filled once, on first use,
 * and only read afterwards. A method missing from a class is looked up in its base, then in the
 * base of that. Exceptions end in `runMethod` and become messages.
 */
#include "script/method_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "script/casts.h"

namespace plotwerk::script {
namespace {

/// Longer names are still found, through a string of their own.
constexpr std::size_t kShortNameLength = 128;

}  // namespace

void MethodTable::add(std::string_view name, const MethodProxy* proxy) {
    // The first registration of a name stays; a later proxy for it is deleted.
    proxies_.emplace(name, std::unique_ptr<const MethodProxy>(proxy));
}

const MethodProxy* MethodTable::find(std::string_view name) const {
    if (const auto own = proxies_.find(name); own != proxies_.end()) return own->second.get();
    const std::size_t dot = name.find('.');
    // A name without a dot belongs to no class, so there is no base to try.
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view base = baseClassOf(name.substr(0, dot));
    if (base.empty()) return nullptr;

    // Script names are short: the base's name is put together on the stack, so that a call allocates nothing.
    const std::string_view method = name.substr(dot);
    std::array<char, kShortNameLength> buffer;
    // A name of exactly 128 characters still fits, as no terminator is stored. The buffer need
    // only outlast the nested search, which returns a proxy and not the name.
    if (base.size() + method.size() > buffer.size()) return find(std::string(base).append(method));
    // The inner copy returns where the method part starts, dot included: Axis and .setWidth give
    // 13 characters.
    char* const end = std::copy(method.begin(), method.end(), std::copy(base.begin(), base.end(), buffer.data()));
    return find(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

std::vector<std::string_view> MethodTable::names() const {
    std::vector<std::string_view> names;
    for (const auto& entry : proxies_) names.push_back(entry.first);
    return names;
}

const MethodTable& scriptAPIDefinition() {
    static const MethodTable kTable = [] {
        MethodTable table;
        for (const auto bind : {bindDrawing, bindBoxes, bindCharts, bindPieCharts, bindMeters, bindPyramidCharts,
                                bindPolarCharts, bindThreeDCharts, bindXYChart, bindAxes, bindLayers, bindLayerTypes,
                                bindDataTools, bindViewers, bindFunctions}) {
            bind(table);
        }
        return table;
    }();
    return kTable;
}

}  // namespace plotwerk::script

bool runMethod(VarConverter* access, int count, void** values, void* result, char* message) try {
    using namespace plotwerk::script;
    if (message) message[0] = '\0';
    if (count < 1) return fail(message, "no method name");

    // Must live until the proxy returns: it owns the name and the texts and arrays passed as
    // arguments.
    Converter converter(*access);
    const char* name = nullptr;
    if (!converter.fromVariant(values[0], &name)) {
        return fail(message, "first argument must be the method name (a text string)");
    }
    const MethodProxy* const proxy = scriptAPIDefinition().find(name);
    if (!proxy) return fail(message, std::string("unknown method ") + name);
    return proxy->run(count, values, result, &converter, message);
} catch (const std::bad_alloc&) {
    // A literal is passed, so reporting the failure allocates nothing.
    return plotwerk::script::fail(message, "out of memory");
} catch (...) {
    return plotwerk::script::fail(message, "the operation failed");
}
