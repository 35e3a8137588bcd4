// Changes programs call by call and value by value, so that nearly every input that the fuzzer tries is a valid one.
#include <algorithm>
#include <cstdint>
#include <random>

#include "fuzz/calls/program.h"
#include "script/casts.h"

// Supplied by libFuzzer: changes the bytes in place, may grow them up to maxSize, and returns the
// new size.
extern "C" std::size_t LLVMFuzzerMutate(uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plotwerk::fuzz {
namespace {

// clang-format off
constexpr std::string_view kOddIntegers[] = {
    "-1", "-2", "-100", "0x7FFFFFFF", "0x7FFFFFFE", "0x80000000", "0x80000001", "0x40000000", "-1000000000", "32768",
    // Colours: plain, translucent, transparent, from the palette, dynamic, and metal.
    "0xCC3300", "0x80336699", "0xFF000000", "0xFFFF0001", "0xFFFF0007", "0xFFFF0008", "0xFFFE0000", "0xFFFE0001",
    "0xFFFE0002", "0xFF5ACC33"};
constexpr std::string_view kOddReals[] = {
    "nan", "inf", "-inf", "1.7e308", "-1.7e308", "1.79e308", "1e300", "-1e300", "1e-300", "5e-324", "1e-9", "1e18",
    "3e9", "-3e9", "63000000000", "63100000000", "0", "-1", "90", "180", "360"};
constexpr std::string_view kTexts[] = {
    "", "A", "Two words", "-", "~", "*", "bold", "timesi.ttf", "$image", "<", ">=", "align", "else", "x", "y",
    "{value}", "{value|2,.}", "{value|mmm dd yyyy}", "{value|E3}", "{label} {percent}%", "{x} {xLabel} {z} {field0}",
    "{={value}/{dataSet}}", "{dataSetName}{dataGroupName}{totalValue}", "{default}", "one<*br*>two three four",
    "<*block,angle=30,width=20*>a b c<*/*>", "<*img=$image*>", "<*img=@Star(5),width=9*>", "<*size=20,underline=2*>g",
    "\xD7\x90\xD9\x84 \xE4\xB8\xAD\xFF"};
// clang-format on

class Mutator {
public:
    // Every choice is drawn from this seed, so the same input and seed give the same program
    // again.
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// Several changes at once, since drawing the chart costs far more than a further call.
    void mutate(Program& program) {
        for (int changes = 1 + below(20); changes > 0; --changes) {
            // An empty program can only grow, since there is nothing to pick from. Otherwise, of
            // ten draws, five insert a new call, three change a value, one copies a call to a
            // random place and one removes a call.
            const int choice = program.empty() ? 0 : below(10);
            if (choice < 5) {
                insertCall(program);
            } else if (choice < 8) {
                changeValue(pick(program));
            } else if (choice < 9) {
                insert(program, pick(program), 0);
            } else {
                program.erase(program.begin() + below(program.size()));
            }
        }
    }

private:
    // From 0 to count - 1. The count must not be zero, as it is the divisor.
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    // The return type keeps the reference, so changeValue edits the call inside the program and
    // insertCall can take the address of an entry in the table.
    template <class Container>
    auto pick(Container& container) -> decltype(container[0]) {
        return container[below(std::size(container))];
    }

    // Takes the call by value, so that a call picked from the same program is copied before the
    // vector moves its elements. With five calls and an earliest place of 3, it lands at 3, 4 or
    // 5, the last being the end.
    void insert(Program& program, Call call, std::size_t earliest) {
        program.insert(program.begin() + earliest + below(program.size() - earliest + 1), std::move(call));
    }

    /// Mostly a call to a class that is in use at that place already, since others are likely to lack a receiver.
    void insertCall(Program& program) {
        const bool isFree = program.empty() || oneIn(16);
        // For a free call, -1 makes the earliest place 0, so it may land anywhere. Otherwise the
        // call lands somewhere behind the one whose class it shares, where a receiver is likelier
        // to exist.
        const int after = isFree ? -1 : below(program.size());
        Call call{isFree ? &pick(operations()) : &operationOf(program[after].operation->className())};
        for (const Parameter& parameter : call.operation->parameters) call.values.push_back(valueFor(parameter.kind));
        insert(program, std::move(call), after + 1);
    }

    /// An operation of the class or of one of its bases.
    const Operation& operationOf(std::string_view className) {
        // Gathers the operations of the class, then with even chances stops or adds those of the
        // next base, so distant bases come up less often. The list is not empty when picked from,
        // because the name comes from an operation in the table and the first round finds at least
        // that one.
        std::vector<const Operation*> found;
        for (; !className.empty(); className = script::baseClassOf(className)) {
            for (const Operation& operation : operations()) {
                if (operation.className() == className) found.push_back(&operation);
            }
            if (oneIn(2)) break;
        }
        return *pick(found);
    }

    void changeValue(Call& call) {
        if (call.values.empty()) return;
        // One index serves both lists, which relies on a call having exactly one value for each
        // parameter.
        const int index = below(call.values.size());
        const Parameter::Kind kind = call.operation->parameters[index].kind;
        std::string& value = call.values[index];
        if (kind == Parameter::kText && oneIn(2)) {
            changeBytes(value);
        } else if (kind == Parameter::kReals && oneIn(2)) {
            changeElement(value, real(2));
        } else {
            value = valueFor(kind);
        }
    }

    // The text is first enlarged by 16 bytes to give the mutation room, then cut to the size it
    // returns: a text of 5 bytes can become at most 21 long.
    void changeBytes(std::string& text) {
        constexpr std::size_t kRoom = 16;
        const std::size_t size = text.size();
        text.resize(size + kRoom);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    }

    void changeElement(std::string& array, const std::string& element) {
        // Finds the element around a random position. In "1;22;3", position 3 finds the separator
        // at 1, so the element starts at 2 and "22" is replaced. Without a separator before it,
        // npos + 1 wraps to 0, the first element; without one after it, the length is cut at the
        // end of the text.
        const std::size_t start = array.rfind(kElementSeparator, below(array.size() + 1)) + 1;
        array.replace(start, array.find(kElementSeparator, start) - start, element);
    }

    std::string valueFor(Parameter::Kind kind) {
        const int rarity = oneIn(3) ? 3 : 1000;  // Most arrays are sound throughout.
        switch (kind) {
            case Parameter::kBoolean: return std::to_string(below(2));
            case Parameter::kInteger: return integer(4);
            case Parameter::kReal: return real(3);
            case Parameter::kText: return std::string(pick(kTexts));
            case Parameter::kIntegers: return array([&] { return integer(rarity); });
            case Parameter::kReals: return array([&] { return real(rarity); });
            case Parameter::kTexts: return array([&] { return std::string(pick(kTexts)); });
            // Three times in four this is 0, the latest fitting result. Otherwise it is -1 to 3,
            // where -1 stands for null.
            case Parameter::kObject: return std::to_string(oneIn(4) ? below(5) - 1 : 0);
        }
        return {};
    }

    /// These give an odd value once in `rarity` times.
    std::string integer(int rarity) {
        // Ordinary integers fall with equal chances below 200, below 20 or below 4, so small ones,
        // which suit indexes and choices, are frequent.
        return oneIn(rarity) ? std::string(pick(kOddIntegers))
                             : std::to_string(below(oneIn(3)   ? 200
                                                    : oneIn(2) ? 20
                                                               : 4));
    }

    std::string real(int rarity) {
        if (oneIn(rarity)) return std::string(pick(kOddReals));
        // A quarter are tenths from 0.0 to 0.9; the rest are whole numbers, either 0 to 9 or -30
        // to 89.
        return oneIn(4) ? "0." + std::to_string(below(10)) : std::to_string(oneIn(2) ? below(10) : below(120) - 30);
    }

    std::string array(auto element) {
        std::string text;
        for (int count = below(oneIn(8) ? 30 : 10); count > 0; --count) {
            text += element();
            // No separator follows the last element, as it would add an empty one. A count of zero
            // gives an empty text, which is read as an empty array.
            if (count > 1) text += kElementSeparator;
        }
        return text;
    }

    std::minstd_rand random_;
};

}  // namespace

// The program holds copies of its texts, so the buffer can be overwritten. Lines that name no
// operation are lost in parsing, and a result longer than maxSize is cut off, which at worst
// leaves a last line that the parser drops or fills up with empty values.
extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    char* const text = reinterpret_cast<char*>(data);
    Program program = parseProgram({text, size});
    Mutator(seed).mutate(program);
    return toText(program).copy(text, maxSize);
}

}  // namespace plotwerk::fuzz
