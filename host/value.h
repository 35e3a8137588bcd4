#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ownership.h"
#include "runtime/host_abi.h"

namespace plotwerk::host {

class Value;
struct Object;

/// The host's `color` type, where it must not be taken for an `integer`.
struct Color {
    uint32_t bits;
};

struct Text {
    std::string bytes;
    Encoding encoding = kEncodingUTF8;
};

/// An argument for a `byref` parameter.
struct ByRef {
    Value* target;
};

/// The pixels of a picture, as 0xRRGGBB from the top left. With an alpha channel the top byte is the opacity.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    friend bool operator==(const Image&, const Image&) = default;
};

/// An exception that the plug-in raised in the host program.
struct Exception : std::runtime_error {
    Exception(std::string exceptionClass, std::string text, int number);

    std::string className;
    std::string message;
    int errorNumber;
};

/// A mistake that the real host's compiler would have refused, such as a call that fits no declaration.
struct ProgramError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A variable of a host program. One that holds an object keeps it alive, and must go before the host does.
class Value {
public:
    using List = std::vector<Value>;
    using Data = std::variant<std::nullptr_t, bool, int, Color, double, Text, Ref<Object>, List, ByRef>;

    Value();
    Value(std::nullptr_t);
    Value(bool truth);
    Value(int number);
    /// So that a colour such as 0xFF000000 can be written as it is.
    Value(unsigned number);
    Value(Color color);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Text text);
    Value(Ref<Object> object);
    Value(List elements);
    Value(ByRef reference);
    template <class Element>
    Value(const std::vector<Element>& elements) : Value(List(elements.begin(), elements.end())) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Calls the method that the host would pick for these arguments. `name` may also be a whole declaration.
    template <class... Arguments>
    Value call(std::string_view name, const Arguments&... arguments) const {
        return callWith(name, {Value(arguments)...});
    }
    Value callWith(std::string_view name, const List& arguments) const;

    /// Reads a property.
    Value get(std::string_view name) const;

    bool isNil() const { return std::holds_alternative<std::nullptr_t>(data_); }
    bool toBool() const { return std::get<bool>(data_); }
    int toInt() const;
    double toDouble() const;
    const Text& toText() const { return std::get<Text>(data_); }
    const std::string& toString() const { return toText().bytes; }
    const List& toList() const { return std::get<List>(data_); }
    std::vector<double> toDoubles() const;
    const Image& toImage() const;
    const std::string& className() const;

    /// The object as the plug-in sees it; null for any other value. Equal handles mean the same object.
    template <class Handle = REALobjectStruct>
    Handle* handle() const {
        return reinterpret_cast<Handle*>(object());
    }

    const Data& data() const { return data_; }
    Object* object() const;

private:
    Object& requireObject() const;

    Data data_;
};

// Objects of the host's own framework.
Value date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
Value folderItem(std::string path);
Value picture(Image image);
/// A mask is black where the picture is opaque and white where it is transparent.
Value picture(Image image, Image mask);

}  // namespace plotwerk::host
