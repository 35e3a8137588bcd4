// What must hold for every member of every class.
#include <map>
#include <random>
#include <set>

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
        // isArray is tested first, because an array carries the kind of its elements and would
        // otherwise get a single false, empty string or 0.
        arguments.push_back(type.isArray || type.kind == Type::kObject ? Value()
                            : type.kind == Type::kBoolean              ? Value(false)
                            : type.kind == Type::kString               ? Value("")
                                                                       : Value(0));
    }
    return arguments;
}

bool isLifeCycle(const host::Declaration& declaration) {
    return declaration.name == "Constructor" || declaration.name == "Destructor";
}

// instantiate makes a host object without running a constructor, so no engine object stands behind
// it. Each member has to notice that before it looks at its arguments: object arguments are nil
// here, and a complaint about nil would be a different exception from kNotInitialised.
TEST_F(EveryMember, RaisesOnAnObjectWithoutAnEngineObject) {
    // Keeps the loops below from passing on an empty or shortened list; adding a class means
    // raising this number.
    ASSERT_EQ(host_.registered().size(), 61u);
    for (const host::Class& type : host_.registered()) {
        const Value object = host_.instantiate(type.name);
        for (const auto* members : {&type.methods, &type.properties}) {
            for (const host::Method& member : *members) {
                const host::Declaration& declaration = member.declaration;
                const auto use = [&] {
                    member.propertyParameter ? object.get(declaration.name)
                                             : object.callWith(declaration.text, neutralArguments(declaration));
                };
                if (isLifeCycle(declaration)) continue;
                EXPECT_THAT(use, Raises(kNotInitialised)) << type.name << '.' << declaration.text;
            }
        }
    }
}

/// Starts from the constructors and calls every member of every class that it meets, with plain arguments.
class Explorer {
public:
    explicit Explorer(host::Host& host) : host_(host) {}

    // Works in three passes: constructors give the first objects, the members of the first object
    // of each class give more, and the last pass fetches layers and frees prepared texts.
    void explore() {
        for (const host::Class& type : host_.registered()) {
            for (const host::Method& method : type.methods) {
                if (method.declaration.name != "Constructor" || method.flags & kPrivateScope) continue;
                const Value object = host_.instantiate(type.name);
                use(object, method);
                // A constructor that wants an object may have been given nil and raised, which use
                // accepts. Such an object could lack its engine object, so it is not kept.
                if (!takesObject(method)) meet(object);
            }
        }
        // The calls append to firstOfClass_ through meet, so the loop counts by index to reach
        // classes met on the way, and it copies the Value because growth can move the elements. It
        // ends because each class enters the list once.
        for (std::size_t i = 0; i < firstOfClass_.size(); ++i) useAllMembers(Value(firstOfClass_[i]));
        // Iterates over a copy, since meet appends to all_.
        for (const Value& object : Value::List(all_)) {
            if (object.className() == "KVXYChartTQZ") meet(object.call("getLayer", 0));
            if (object.className() == "KVTTFTextTQZ") object.call("destroy");  // Nothing else frees a prepared text.
        }
    }

    const std::set<std::string>& classesMet() const { return classesMet_; }

    /// Drops all objects in a random order, painting the charts among them just before they go.
    void dropAll(unsigned seed) {
        // These references would keep objects alive and defeat the random order.
        firstOfClass_.clear();
        std::shuffle(all_.begin(), all_.end(), std::mt19937(seed));
        // The drop happens in the loop header, so continue drops the object too. Objects that
        // belong to a chart may have gone before it, and it must still paint.
        for (; !all_.empty(); all_.pop_back()) {
            const std::string& name = all_.back().className();
            if (!name.ends_with("ChartTQZ") && !name.ends_with("MeterTQZ")) continue;
            EXPECT_FALSE(all_.back().call("makeChartPicture").isNil()) << name;
        }
    }

private:
    static bool takesObject(const host::Method& method) {
        const auto& parameters = method.declaration.parameters;
        return std::any_of(parameters.begin(), parameters.end(),
                           [](const auto& p) { return p.type.kind == Type::kObject; });
    }

    void meet(const Value& result) {
        if (!result.object() || !result.className().starts_with("KV")) return;
        all_.push_back(result);
        if (classesMet_.insert(result.className()).second) firstOfClass_.push_back(result);
    }

    Value argumentFor(const Type& type) const {
        if (type.isArray) return Value::List(4, argumentFor(type.element()));
        switch (type.kind) {
            case Type::kBoolean: return true;
            case Type::kString: return "text";
            case Type::kObject: break;
            default: return 1;
        }
        if (type.className == "date") return host::date(2026, 1, 1);
        if (type.className == "folderitem") return host::folderItem("/dev/null");
        if (type.className == "Picture" || type.className == "picture") return host::picture({2, 2});
        // Takes the first object met of exactly this class, or nil if there is none yet, so what a
        // call receives depends on the calls before it.
        const auto known =
            std::find_if(all_.begin(), all_.end(), [&](const Value& v) { return v.className() == type.className; });
        return known != all_.end() ? *known : nullptr;
    }

    // The try block spans the whole function. NilObjectException counts as a proper answer to a
    // missing argument, while another host exception fails the test but lets the exploration go
    // on.
    void use(const Value& object, const host::Method& member) try {
        Value::List arguments;
        for (const host::Parameter& parameter : member.declaration.parameters)
            arguments.push_back(argumentFor(parameter.type));
        meet(member.propertyParameter ? object.get(member.declaration.name)
                                      : object.callWith(member.declaration.text, arguments));
    } catch (const host::Exception& exception) {
        EXPECT_EQ(exception.className, "NilObjectException") << member.declaration.text;
    }

    /// A class's own members come before those of its superclasses, which include output.
    void useAllMembers(const Value& object) {
        for (std::string name = object.className(); !name.empty(); name = host_.classNamed(name).superName) {
            const host::Class& type = host_.classNamed(name);
            for (const host::Method& property : type.properties) use(object, property);
            for (const host::Method& method : type.methods) {
                // destroy would take away the engine object that later calls on this object need.
                if (!isLifeCycle(method.declaration) && method.declaration.name != "destroy") use(object, method);
            }
        }
    }

    host::Host& host_;
    std::vector<Value> all_;
    std::vector<Value> firstOfClass_;
    std::set<std::string> classesMet_;
};

TEST_F(EveryMember, CanBeCalledAndItsObjectsDroppedInAnyOrder) {
    for (const unsigned seed : {1, 2}) {
        Explorer explorer(host_);
        explorer.explore();

        std::vector<std::string> neverMet;
        for (const host::Class& type : host_.registered()) {
            if (!explorer.classesMet().contains(type.name)) neverMet.push_back(type.name);
        }
        // Compared as an exact set: a class listed here that is met after all fails the test, just
        // like an unlisted one that is not met.
        EXPECT_THAT(neverMet, testing::UnorderedElementsAre("KVBaseChartTQZ", "KVBaseMeterTQZ", "KVThreeDChartTQZ",
                                                            "KVFinanceChartTQZ", "KVBaseBoxLayerTQZ", "KVPolarLayerTQZ",
                                                            "KVDrawObjTQZ", "KVBoxTQZ", "KVNotInitialzedExceptionTQZ"));
        explorer.dropAll(seed);
        EXPECT_EQ(host_.liveCount(), 0);
    }
}

TEST(Registration, PictureMethodsWorkInConsoleProgramsFrom2010) {
    // Six methods lack the console flag at 2010.02 and none at 2010.029, so the flags depend on
    // the version that the host reports. Each round therefore builds a host of its own.
    for (const auto& [version, count] : {std::pair(2010.02, 6), std::pair(2010.029, 0)}) {
        const host::Host host(REALPluginMain, {.version = version});
        int desktopOnly = 0;
        for (const host::Class& type : host.registered()) {
            for (const host::Method& method : type.methods) desktopOnly += !(method.flags & kConsoleSafe);
        }
        EXPECT_EQ(desktopOnly, count);
    }
}

}  // namespace
}  // namespace plotwerk::test
