/*
 * Turns the binding's opaque values into C++ arguments, and engine objects into text, through the
 * callbacks in `access_`. Lent texts and arrays are copied into the converter's lists and handed
 * back at once, so what it gives out lasts as long as the converter. Object pointers travel as
 * plain texts: `codePointer` writes a mark, a type code, an @ and a hexadecimal address, and
 * `decodePointer` takes them apart again.
 */
#include "script/converter.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "base/strings.h"

namespace plotwerk::script {
namespace {

constexpr std::string_view kPointerMark = "$$pointer$$";
constexpr int kAddressBase = 16;

/// Gives something back to the binding, even if copying it throws.
template <class Release>
struct Loan {
    Release release;
    ~Loan() { release(); }
};
// Deduces the closure's type, which has no name that could be written out.
template <class Release>
Loan(Release) -> Loan<Release>;

template <class Element, class Copy>
bool readArray(int (*read)(void*, Element**, int*), int (*release)(Element*, int), void* value,
               std::forward_list<std::vector<Copy>>& copies, ArrayView<Copy>* view, auto copyElement) {
    Element* elements = nullptr;
    int count = 0;
    // A failed read leaves the view untouched and gives nothing back.
    if (!read(value, &elements, &count)) return false;
    *view = {};
    // Also keeps a negative count from turning into a huge vector size.
    if (count <= 0) return true;

    const Loan loan{[&] { release(elements, count); }};
    // Nodes of a forward list never move, so views of earlier arrays survive this insertion.
    std::vector<Copy>& copy = copies.emplace_front(count);
    std::transform(elements, elements + count, copy.begin(), copyElement);
    *view = copy;
    return true;
}

/// Null unless the whole text is an address that an object can have.
void* parseAddress(std::string_view digits) {
    uintptr_t address = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), address, kAddressBase);
    // All ones in 32 bits is refused even where pointers have 64: ffffffff gives null.
    const bool isAllOnes =
        address == std::numeric_limits<uintptr_t>::max() || address == std::numeric_limits<uint32_t>::max();
    // Parsing stops at the first character that is no digit, hence the check of `end`: 1f4 is
    // taken, 1f4z and an empty text are not.
    return error == std::errc{} && end == digits.data() + digits.size() && !isAllOnes ? reinterpret_cast<void*>(address)
                                                                                      : nullptr;
}

}  // namespace

bool Converter::fromVariant(void* value, bool* truth) {
    int number = 0;
    if (!access_.readBoolean(value, &number)) return false;
    *truth = number != 0;
    return true;
}

bool Converter::fromVariant(void* value, const char** text) {
    char* lent = nullptr;
    if (!access_.readText(value, &lent)) return false;
    const Loan loan{[&] { access_.releaseText(lent); }};
    *text = texts_.emplace_front(orEmpty(lent)).c_str();
    return true;
}

bool Converter::fromVariant(void* value, char* character) {
    const char* text = nullptr;
    // An empty text succeeds and gives the terminating zero.
    if (!fromVariant(value, &text)) return false;
    *character = text[0];
    return true;
}

bool Converter::fromVariant(void* value, StringArray* texts) {
    return readArray(access_.readTexts, access_.releaseTexts, value, textArrays_, texts,
                     [this](const char* text) { return texts_.emplace_front(orEmpty(text)).c_str(); });
}

bool Converter::fromVariant(void* value, DoubleArray* reals) {
    return readArray(access_.readReals, access_.releaseReals, value, realArrays_, reals, [](double x) { return x; });
}

bool Converter::fromVariant(void* value, IntArray* integers) {
    return readArray(access_.readIntegers, access_.releaseIntegers, value, integerArrays_, integers,
                     [](int n) { return n; });
}

bool Converter::codePointer(const TypeName& type, const void* object, void* place) {
    // Two hexadecimal digits for each byte, so the number always fits; no terminator is written.
    char digits[2 * sizeof object];
    char* const end = std::to_chars(digits, std::end(digits), reinterpret_cast<uintptr_t>(object), kAddressBase).ptr;
    return toVariant(std::string(kPointerMark).append(type.code()).append("@").append(digits, end), place);
}

bool Converter::decodePointer(const TypeName& type, void* value, void** object) {
    const char* whole = nullptr;
    if (!fromVariant(value, &whole) || !std::string_view(whole).starts_with(kPointerMark)) return false;
    const std::string_view text = whole + kPointerMark.size();
    const std::size_t at = text.rfind('@');
    *object = nullptr;
    // The mark followed by null is the one accepted form without an @, and it succeeds with a null
    // object.
    if (at == std::string_view::npos) return text == "null";

    // Codes are compared whole: P8DrawArea given for PK8DrawArea counts as another type and goes
    // through the cast.
    const std::string wanted = type.code();
    const std::string given(text.substr(0, at));
    void* const address = parseAddress(text.substr(at + 1));
    *object = given == wanted ? address : autoCastPtr(wanted.c_str(), given.c_str(), address);
    return *object != nullptr;
}

}  // namespace plotwerk::script
