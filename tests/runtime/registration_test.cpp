/*
 * Checks that classes, modules, interfaces, controls, global methods and extensions register with
 * hosts of many versions and then work when called. The definitions live in the test and are
 * handed over by a callback that TestHost runs as the plugin's start. Registration writes into
 * them, such as the data offset that totalOf reads, so they have to outlive the host. Tests look
 * at the result from the host's side, either by calling members or by listing what arrived.
 */
#include "runtime/registration.h"

#include <gmock/gmock.h>

#include "runtime/exceptions.h"
#include "runtime/host_strings.h"
#include "runtime/rb_text.h"
#include "runtime/test_plugin.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;

// Global because the plain functions below need its dataOffset, which is known only after
// registration.
REALclassDefinition counterClass;
int destroyedCounters = 0;

double& totalOf(REALobjectStruct* self) {
    // An object's own data lies dataOffset bytes behind the start of the object, so this works
    // only on a Counter or an object derived from it.
    return *reinterpret_cast<double*>(reinterpret_cast<char*>(self) + counterClass.dataOffset);
}

double addNumber(REALobjectStruct* self, double amount, int times) { return totalOf(self) += amount * times; }
double addText(REALobjectStruct* self, REALstringStruct* text) { return totalOf(self) += rbText(text).LengthUTF8(); }
// One getter serves both properties, told apart by the number at the end of their records: with a
// total of 7, `debt` gives 7 * -1 = -7.
double getTotal(REALobjectStruct* self, Slot sign) { return totalOf(self) * static_cast<double>(sign); }
void refuse(REALobjectStruct*) { RaiseException("NoSuchException", "refused", kEncodingASCII, 7); }
int twice(int value) { return 2 * value; }
void greet(REALstringStruct** text) {
    // The new string takes the caller's place first, and the old one goes to a temporary Locked
    // that ends with the statement, so its reference isn't lost.
    Locked<REALstringStruct>(std::exchange(*text, CString2RBmax("hi", kEncodingUTF8)));
}

/// Registers a class with one member of each kind, after its subclass.
struct CounterPlugin {
    REALmethodDefinition methods[3] = {
        {proc(addNumber), nullptr, "add(amount as double, times as integer = &h2) as double", kConsoleSafeIfSupported},
        {proc(addText), nullptr, "add(text as string) as double", kConsoleOnlyIfSupported},
        {proc(refuse), nullptr, "refuse"}};
    REALmethodDefinition shared[2] = {{proc(twice), nullptr, "twice(value as integer) as integer"},
                                      {proc(greet), nullptr, "greet(byref text as string)"}};
    REALproperty properties[2] = {{"", "total", "double", kReadOnlyProperty, proc(getTotal), nullptr, 1},
                                  {"", "debt", "double", kReadOnlyProperty, proc(getTotal), nullptr, -1}};
    REALconstant constants[2] = {{"kOne = 1"}, {"kClear = &hff000000"}};
    REALevent events[2] = {{"Changed"}, {"Closed"}};
    REALclassDefinition subclass{.name = "Tally", .superName = "Counter"};

    void operator()() {
        // Assigning the whole record also clears what an earlier host's registration wrote into
        // it, as the tests start several hosts in turn.
        counterClass = {.name = "Counter",
                        .dataSize = 100,
                        .destructor = [](REALobjectStruct*) { ++destroyedCounters; },
                        .properties = {properties, 2},
                        .methods = {methods, 3},
                        .events = {events, 2},
                        .constants = {constants, 2},
                        .sharedMethods = {shared, 2}};
        // Has to come before registration, since it settles which console flags this host may see.
        FixConsoleFlags(&counterClass);
        // The subclass goes first on purpose: its super class isn't known to the host at this
        // point.
        MyREALRegisterClass(&subclass);
        MyREALRegisterClass(&counterClass);
    }
};

void expectWorkingCounter(TestHost& host) {
    destroyedCounters = 0;
    // All calls go through the subclass, so they also show that members are inherited.
    host::Value tally = host.create("Tally");
    EXPECT_EQ(tally.call("add", 1.5).toDouble(), 3);
    // The name is matched without regard to case, and the text picks the second overload: 3 plus
    // the 4 bytes of the word.
    EXPECT_EQ(tally.call("ADD", "four").toDouble(), 7);
    EXPECT_EQ(tally.get("debt").toDouble(), -7);
    // A boolean fits neither overload, so the call fails before any method runs.
    EXPECT_THROW(tally.call("add", true), host::ProgramError);
    // No exception class has the requested name, so a RuntimeException carries the message
    // instead.
    EXPECT_THAT([&] { tally.call("refuse"); }, testing::ThrowsMessage<host::Exception>("RuntimeException: refused"));
    tally = nullptr;
    // Dropping the only reference must run the destructor of the super class, and exactly once.
    EXPECT_EQ(destroyedCounters, 1);

    host::Value greeting = "unset";
    host.callShared("Tally", "greet", host::ByRef{&greeting});
    EXPECT_EQ(greeting.toString(), "hi");
    // The constant doesn't fit a positive 32-bit integer and wraps to -16777216.
    EXPECT_EQ(host.constant("Tally", "kClear").toInt(), static_cast<int>(0xFF000000));
}

TEST(Registration, AClassWorksOnEachSideOfEveryVersionThreshold) {
    const struct {
        double hostVersion;
        int recordVersion;
        bool hasConsoleFlags;
    } cases[] = {{2010.02, 9, false}, {2010.029, 9, true}, {2011.04, 9, true},  {2012.0, 10, true}, {2012.9, 10, true},
                 {2013.0, 11, true},  {2013.02, 11, true}, {2013.03, 12, true}, {2013.04, 13, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostVersion);
        CounterPlugin plugin;
        // Passed by reference because the registered class points into this object's arrays. A
        // copy would bring its own arrays, which need not last as long.
        TestHost host({.version = c.hostVersion}, std::ref(plugin));
        const host::Class& counter = host.classNamed("Counter");
        EXPECT_EQ(host.recordVersion(), c.recordVersion);
        EXPECT_EQ(counter.recordVersion, c.recordVersion);
        // The 100 bytes asked for are rounded up to a multiple of 16.
        EXPECT_EQ(counter.dataSize, 112);
        EXPECT_EQ(counter.methods[0].flags, c.hasConsoleFlags ? kConsoleSafe : Slot{0});
        EXPECT_EQ(counter.methods[1].flags, c.hasConsoleFlags ? kConsoleOnly : Slot{0});
        expectWorkingCounter(host);
    }
}

TEST(Registration, AHostWithoutAVersionGetsOldRecordsWithLinkedEvents) {
    CounterPlugin plugin;
    const TestHost host({.missing = {"REALGetRBVersion"}}, std::ref(plugin));
    EXPECT_EQ(host.recordVersion(), 9);
    // For old records the event list is replaced by an array of bare strings. The second event
    // sits in slot 2 there, and its own record points back to that very slot.
    const auto* const oldEvents = reinterpret_cast<const char**>(counterClass.events.elements);
    EXPECT_STREQ(oldEvents[2], "Closed");
    EXPECT_EQ(plugin.events[1].hostUse, &oldEvents[2]);
}

/// Every registered name, with the declaration and the flags of each method.
std::vector<std::string> inventoryOf(const host::Host& host) {
    std::vector<std::string> lines;
    for (const host::Class& type : host.registered()) {
        // Instance methods come before shared ones, and the types keep the order in which the host
        // lists them, so the expected lists below depend on order.
        for (const auto* methods : {&type.methods, &type.sharedMethods}) {
            for (const host::Method& method : *methods) {
                lines.push_back(type.name + '.' + method.declaration.text + ' ' + std::to_string(method.flags));
            }
        }
    }
    return lines;
}

TEST(Registration, GlobalsAndExtensionsBecomeModulesFrom2013Until3000) {
    for (const double version : {2011.0, 2012.9, 2013.0, 2999.0, 3000.0}) {
        SCOPED_TRACE(version);
        REALmethodDefinition globals[] = {{proc(twice), nullptr, "twice(value as integer) as integer", kConsoleSafe}};
        // A method with both a getter and a setter. As a module can't hold such a pair, it turns
        // into two methods, and the setter comes first.
        REALmethodDefinition methods[] = {{proc(twice), proc(refuse), "Width as integer"}};
        REALclassDefinition extension{.name = "Picture", .methods = {methods, 1}};
        TestHost host({.version = version}, [&] {
            // The name given here becomes part of the module names, so it must be set before
            // anything is registered.
            MyPluginStart("Demo", "1.0");
            MyREALRegisterMethodArray(globals, 1);
            MyREALRegisterClassExtension(&extension);
        });
        if (version >= 2013 && version < 3000) {
            EXPECT_THAT(
                inventoryOf(host),
                ElementsAre("DemoGlobalsTQZ.twice(value as integer) as integer 20",
                            "PictureDemoExtensionTQZ.Width(extends ref as Picture, assigns value as integer) 16",
                            "PictureDemoExtensionTQZ.Width(extends ref as Picture) as integer 16"));
        } else {
            EXPECT_THAT(inventoryOf(host),
                        ElementsAre(".twice(value as integer) as integer 4", "Picture.Width as integer 0"));
        }
        // The first type is the nameless one for globals or the module in its place, and the
        // method must work through either.
        EXPECT_EQ(host.callShared(host.registered().front().name, "twice", 21).toInt(), 42);
    }
}

TEST(Registration, ModulesInterfacesAndControlsArriveInBothLayouts) {
    // One host takes the oldest record layout and the other the newest. Each array has two
    // elements, because a wrong element size would show only from the second on.
    for (const double version : {2011.0, 2015.0}) {
        REALmethodDefinition methods[] = {{proc(refuse), nullptr, "a"}, {proc(refuse), nullptr, "b"}};
        REALconstant constants[] = {{"kA = 1"}, {"kB = 2"}};
        REALmoduleDefinition module{.name = "M", .methods = {methods, 2}};
        REALinterfaceDefinition interface {
            .name = "I", .methods = { methods, 2 }
        };
        REALcontrol control{.name = "C", .dataSize = 1, .methods = {methods, 2}, .constants = {constants, 2}};
        const TestHost host({.version = version}, [&] {
            MyREALRegisterModule(&module);
            MyREALRegisterInterface(&interface);
            MyREALRegisterControl(&control);
        });
        EXPECT_THAT(inventoryOf(host), ElementsAre("M.a 0", "M.b 0", "I.a 0", "I.b 0", "C.a 0", "C.b 0"));
        // Even a single byte is rounded up to 16.
        EXPECT_EQ(host.classNamed("C").dataSize, 16);
        EXPECT_EQ(host.constant("C", "kB").toInt(), 2);
    }
}

TEST(Registration, TheReceiverBecomesTheFirstParameter) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "(extends ref as P)"},
        {"Clear", "Clear(extends ref as P)"},
        {"Clear()", "Clear(extends ref as P)"},
        {" as integer", "(extends ref as P) as integer"},
        {"Scale(w as integer) as P", "Scale(extends ref as P, w as integer) as P"},
    };
    for (const auto& [declaration, extended] : cases) EXPECT_EQ(AddClassParameter(declaration, "P"), extended);
    // The parentheses inside the parameter list mustn't be taken for its end. The return type
    // moves into the new last parameter, so the setter itself returns nothing.
    EXPECT_EQ(AddClassParameterAssign("Pick(from() as integer) as P", "P"),
              "Pick(extends ref as P, from() as integer, assigns value as P)");
}

}  // namespace
}  // namespace plotwerk::test
