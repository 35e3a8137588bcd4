// Matches a declaration with a function's parameters, at compile time.
#pragma once

#include <span>
#include <type_traits>

#include "base/signature.h"
#include "plugins/chart/binder/tags.h"
#include "plugins/chart/frame/host_class.h"
#include "plugins/chart/frame/instance.h"

namespace plotwerk::plugin {

/// Where one parameter of the function gets its value.
struct Source {
    enum Kind { kReceiver, kArgument, kConstant, kOutput };

    // The default matters: assignSources leaves the first source of a method or property
    // untouched, which makes it the receiver.
    Kind kind = kReceiver;
    bool isCount = false;  ///< The second of a pointer and its count.
    int argument = 0;
    Constant constant;
};

/// All that a thunk needs to know. Declarations with equal plans, such as colour twins, share one thunk.
struct Plan {
    Member::Role role = Member::kMethod;
    int argumentCount = 0;
    std::array<HostType, kMaxParameters> types{};
    std::array<Rule, kMaxParameters> rules{};
    // Longer than the list of arguments, as counts, constants, outputs and the receiver take
    // places too.
    std::array<Source, kMaxParameters + 8> sources{};
    HostType result;
    Caching caching = Caching::kNone;
    bool isResultTopLevel = false;
    bool hasOutput = false;  ///< The result comes back through a pointer and a count.
};

/// What the type of a parameter says about the one after it.
enum class Passing { kAlone, kWithCount, kOutputWithCount };

// Goes by type alone: a const double*, const int* or const char* const* is taken to have its count
// right after it, while a plain const char* is a single text and stands alone.
template <class Parameter>
constexpr Passing passingOf() {
    if (std::is_same_v<Parameter, const char**> || std::is_same_v<Parameter, const double**>) {
        return Passing::kOutputWithCount;
    }
    const bool isArray = std::is_same_v<Parameter, const double*> || std::is_same_v<Parameter, const int*> ||
                         std::is_same_v<Parameter, const char* const*>;
    return isArray ? Passing::kWithCount : Passing::kAlone;
}

template <class... Parameters>
constexpr std::array<Passing, sizeof...(Parameters)> passingsOf(TypeList<Parameters...>) {
    return {passingOf<Parameters>()...};
}

// Merges the tags that name this parameter. A tag that sets isKept adds just that; of the others
// the last one decides, and isKept survives it whatever the order.
constexpr Rule ruleFor(std::string_view name, std::span<const Tag> tags) {
    Rule merged;
    for (const Tag& tag : tags) {
        if (tag.kind != Tag::kRule || !equalsIgnoringCase(name, tag.parameter.characters)) continue;
        const bool isKept = merged.isKept || tag.rule.isKept;
        if (!tag.rule.isKept) merged = tag.rule;
        merged.isKept = isKept;
    }
    return merged;
}

constexpr bool hasTag(std::span<const Tag> tags, Tag::Kind kind) {
    for (const Tag& tag : tags) {
        if (tag.kind == kind) return true;
    }
    return false;
}

constexpr Caching cachingOf(std::span<const Tag> tags) {
    // kCachedAnew wins when both tags are given.
    if (hasTag(tags, Tag::kCachedAnew)) return Caching::kReplace;
    return hasTag(tags, Tag::kCached) ? Caching::kReuse : Caching::kNone;
}

constexpr Slot flagsOf(std::span<const Tag> tags) {
    for (const Tag& tag : tags) {
        if (tag.kind == Tag::kFlags) return tag.number;
    }
    return kConsoleSafe;
}

/// The source of the function's input at `position`, from 1 to `inputCount`. Takes the next argument if it can.
constexpr Source inputAt(int position, int inputCount, int& nextArgument, const Plan& plan, std::span<const Tag> tags) {
    // A fixed constant comes first and uses up no argument. Positions leave out the receiver and
    // the outputs, and a pointer with its count is one position.
    for (const Tag& tag : tags) {
        if (tag.kind == Tag::kFixed && tag.number == position) return {Source::kConstant, false, 0, tag.constants[0]};
    }
    if (nextArgument < plan.argumentCount) return {Source::kArgument, false, nextArgument++};
    for (const Tag& tag : tags) {
        // Defaults line up with the end of the inputs. With five inputs and two defaults, position
        // 4 gives 2 - 1 - 1 = 0 and position 5 gives 1, while position 3 gives -1 and is not
        // covered.
        const int index = tag.number - 1 - (inputCount - position);
        if (tag.kind == Tag::kDefaults && index >= 0) return {Source::kConstant, false, 0, tag.constants[index]};
    }
    require(false, "the declaration has too few parameters for the function");
    return {};
}

// Fills the sources from left to right. For CXYChart_addBarLayer declared with data, color, name
// and depth there are four inputs, and the sources become the receiver, argument 0, argument 0 as
// a count, then arguments 1, 2 and 3.
constexpr void assignSources(Plan& plan, std::span<const Passing> parameters, std::span<const Tag> tags) {
    const int first = plan.role == Member::kMethod || plan.role == Member::kProperty ? 1 : 0;
    const auto widthAt = [&](int i) { return parameters[i] == Passing::kAlone ? 1 : 2; };

    // Counted ahead, since inputAt needs the total to line up the defaults.
    int inputCount = 0;
    for (int i = first; i < countOf(parameters); i += widthAt(i)) {
        inputCount += parameters[i] != Passing::kOutputWithCount;
    }
    int position = 0;
    int nextArgument = 0;
    for (int i = first; i < countOf(parameters); i += widthAt(i)) {
        const bool isOutput = parameters[i] == Passing::kOutputWithCount;
        plan.hasOutput = plan.hasOutput || isOutput;
        plan.sources[i] =
            isOutput ? Source{Source::kOutput} : inputAt(++position, inputCount, nextArgument, plan, tags);
        // The count shares the pointer's source and differs only in isCount; the loop then steps
        // over both.
        if (widthAt(i) == 2) (plan.sources[i + 1] = plan.sources[i]).isCount = true;
    }
    require(nextArgument == plan.argumentCount, "the declaration has too many parameters for the function");
}

constexpr Plan makePlan(Member::Role role, const char* text, std::span<const Passing> parameters,
                        std::span<const Tag> tags) {
    const Declaration declaration = DeclarationReader(text).read();
    Plan plan{.role = role,
              .argumentCount = declaration.count,
              .types = declaration.types,
              .result = declaration.result,
              .caching = cachingOf(tags),
              .isResultTopLevel = hasTag(tags, Tag::kNewTopLevel)};
    for (int i = 0; i < declaration.count; ++i) plan.rules[i] = ruleFor(declaration.names[i], tags);
    // Has to follow the setup of the plan, as it reads the role and argumentCount from it.
    assignSources(plan, parameters, tags);
    return plan;
}

}  // namespace plotwerk::plugin
