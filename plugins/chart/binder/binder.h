// A host class is a table with one row for each function behind it:
//
//     constexpr Row kLine[] = {
//         method<CLine_setWidth, "setWidth(w as integer)">,
//         method<CLine_setColor, "setColor(c as integer)", "setColor(c as color)">,
//         method<CBaseChart_addText, "addText(x as integer, ...) as KVTextBoxTQZ", nullIfEmpty("font")>,
//     };
//     const HostClass line("KVLineTQZ", kLine);
//
// A row holds the function, any number of declarations, and tags (tags.h) for what the types leave open. The
// declarations are read at compile time, and all conversions follow from them (arguments.h, results.h): dates become
// chart times, folder items paths, a KVArrayTQZ its values, and engine objects host objects that keep their maker
// alive.
//
// The host lists a class's members in the order of the rows, and of the declarations within each row. Where a class's
// order is fixed, a function may take several rows, so that each of its declarations stands in its place.
//
// A member with logic of its own names an ordinary function in place of the flat one. That may also take array views,
// `const RBIntArray&` for a picture and `Wrapped<Handle>` for the receiver or an object, may return an array view or
// a `HostObject`, and may throw a `HostError`.
#pragma once

#include "plugins/chart/binder/thunk.h"

namespace plotwerk::plugin {

/// A declaration or a tag, as a template argument.
template <std::size_t kSize>
struct RowItem {
    static constexpr bool kIsDeclaration = true;
    char text[kSize] = {};

    constexpr RowItem(const char (&declaration)[kSize]) {
        for (std::size_t i = 0; i < kSize; ++i) text[i] = declaration[i];
    }
    constexpr Tag tag() const { return {}; }
};

template <>
struct RowItem<0> {
    static constexpr bool kIsDeclaration = false;
    Tag given;

    constexpr RowItem(const Tag& tag) : given(tag) {}
    constexpr Tag tag() const { return given; }
};

RowItem(const Tag&)->RowItem<0>;

template <Member::Role kRole, auto kFunction, RowItem... kItems>
class RowOf {
    static constexpr std::array kTags{kItems.tag()...};

    template <auto kItem>
    static constexpr void add(Member*& next) {
        if constexpr (kItem.kIsDeclaration) {
            constexpr auto kParameters = passingsOf(typename Signature<decltype(kFunction)>::Parameters{});
            constexpr Plan kPlan = makePlan(kRole, kItem.text, kParameters, kTags);
            constexpr int kCount = kPlan.argumentCount;
            using Call = Thunk<kFunction, kPlan, std::make_integer_sequence<int, kCount>>;
            *next++ = {kRole, kItem.text, &Call::address, flagsOf(kTags)};
        }
    }

    /// Catches a misspelt name in a tag.
    static constexpr bool declares(std::string_view name) {
        const auto isIn = [&](const auto& item) {
            if constexpr (requires { item.text; }) {
                for (const std::string_view declared : DeclarationReader(item.text).read().names) {
                    if (equalsIgnoringCase(declared, name)) return true;
                }
            }
            return false;
        };
        return (isIn(kItems) || ...);
    }

    static constexpr auto collect() {
        for (const Tag& tag : kTags) {
            require(tag.kind != Tag::kRule || declares(tag.parameter.characters), "a tag names no parameter");
        }
        std::array<Member, (std::size_t{kItems.kIsDeclaration} + ...)> members{};
        Member* next = members.data();
        (add<kItems>(next), ...);
        return members;
    }

public:
    static constexpr auto kMembers = collect();
};

/// The function's first parameter is the receiver.
template <auto kFunction, RowItem... kItems>
constexpr Row method = RowOf<Member::kMethod, kFunction, kItems...>::kMembers;

/// The function makes a top-level engine object, which the receiver then owns.
template <auto kFunction, RowItem... kItems>
constexpr Row constructor = RowOf<Member::kConstructor, kFunction, kItems...>::kMembers;

/// A method of the class itself, without a receiver.
template <auto kFunction, RowItem... kItems>
constexpr Row shared = RowOf<Member::kShared, kFunction, kItems...>::kMembers;

/// A read-only property, declared as "name as type".
template <auto kFunction, RowItem... kItems>
constexpr Row property = RowOf<Member::kProperty, kFunction, kItems...>::kMembers;

inline constexpr Member kDestructorMember{Member::kDestructor, "Destructor", nullptr, kConsoleSafe};

/// The class's destructor as the method "Destructor", which the host lists where this row stands.
constexpr Row destructorMethod{&kDestructorMember, 1};

}  // namespace plotwerk::plugin
