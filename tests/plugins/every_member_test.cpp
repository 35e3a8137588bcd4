// What must hold for every member of every class.
#include "plugins/plugin_test.h"

namespace plotwerk::test {
namespace {

using host::Type;
using host::Value;

using EveryMember = PluginTest;

Value::List neutralArguments(const host::Declaration& declaration) {
    Value::List arguments;
    for (const host::Parameter& parameter : declaration.parameters) {
        const Type& type = parameter.type;
        arguments.push_back(type.isArray || type.kind == Type::kObject ? Value()
                            : type.kind == Type::kBoolean              ? Value(false)
                            : type.kind == Type::kString               ? Value("")
                                                                       : Value(0));
    }
    return arguments;
}

TEST_F(EveryMember, RaisesOnAnObjectWithoutAnEngineObject) {
    ASSERT_EQ(host_.registered().size(), 61u);
    for (const host::Class& type : host_.registered()) {
        const Value object = host_.instantiate(type.name);
        for (const host::Method& method : type.methods) {
            const host::Declaration& declaration = method.declaration;
            if (declaration.name == "Constructor" || declaration.name == "Destructor") continue;
            EXPECT_THAT([&] { object.callWith(declaration.text, neutralArguments(declaration)); },
                        Raises(kNotInitialised))
                << type.name << '.' << declaration.text;
        }
        for (const host::Method& property : type.properties) {
            EXPECT_THAT([&] { object.get(property.declaration.name); }, Raises(kNotInitialised));
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
