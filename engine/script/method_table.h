#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/proxies/method_proxy.h"

namespace plotwerk::script {

/// The proxies by script name. A class registers only its own operations; `find` also looks at its bases.
class MethodTable {
public:
    template <class Result, class... Arguments>
    void addFunction(std::string_view name, Result (*function)(Arguments...)) {
        add(name, new FuncProxyImpl<Result, Arguments...>(function));
    }

    /// Gives a function that adds methods of one class: `method("Axis.setWidth", &Axis::setWidth)`.
    template <class Receiver>
    auto methodsOf() {
        return [this]<class Operation>(std::string_view name, Operation operation) {
            this->addMethod<Receiver>(name, operation, typename Signature<Operation>::Parameters{});
        };
    }

    /// Null for an unknown name.
    const MethodProxy* find(std::string_view name) const;
    int size() const { return countOf(proxies_); }
    /// The registered names, in no particular order.
    std::vector<std::string_view> names() const;

private:
    template <class Receiver, class Operation, class... Arguments>
    requires std::is_member_function_pointer_v<Operation>
    void addMethod(std::string_view name, Operation operation, TypeList<Arguments...>) {
        add(name, new MethodProxyImpl<Receiver, Operation, Arguments...>(operation));
    }

    template <class Receiver, class Operation, class... Arguments>
    requires(!std::is_member_function_pointer_v<Operation>) void addMethod(std::string_view name, Operation operation,
                                                                           TypeList<Receiver*, Arguments...>) {
        add(name, new MethodProxyImpl<Receiver, Operation, Arguments...>(operation));
    }

    /// Takes the proxy over. The name must be a literal.
    void add(std::string_view name, const MethodProxy* proxy);

    std::unordered_map<std::string_view, std::unique_ptr<const MethodProxy>> proxies_;
};

/// Every script name, registered on first use.
const MethodTable& scriptAPIDefinition();

// In bindings/, by class group.
void bindDrawing(MethodTable& table);
void bindBoxes(MethodTable& table);
void bindCharts(MethodTable& table);
void bindPieCharts(MethodTable& table);
void bindMeters(MethodTable& table);
void bindPyramidCharts(MethodTable& table);
void bindPolarCharts(MethodTable& table);
void bindThreeDCharts(MethodTable& table);
void bindXYChart(MethodTable& table);
void bindAxes(MethodTable& table);
void bindLayers(MethodTable& table);
void bindLayerTypes(MethodTable& table);
void bindDataTools(MethodTable& table);
void bindViewers(MethodTable& table);
void bindFunctions(MethodTable& table);

}  // namespace plotwerk::script
