#include "host/value.h"

#include "host/call.h"
#include "host/objects.h"

namespace plotwerk::host {

Exception::Exception(std::string exceptionClass, std::string text, int number)
    : runtime_error(exceptionClass + ": " + text),
      className(std::move(exceptionClass)),
      message(std::move(text)),
      errorNumber(number) {}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool truth) : data_(truth) {}
Value::Value(int number) : data_(number) {}
Value::Value(unsigned number) : data_(static_cast<int>(number)) {}
Value::Value(Color color) : data_(color) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(Text{text}) {}
Value::Value(std::string text) : data_(Text{std::move(text)}) {}
Value::Value(Text text) : data_(std::move(text)) {}
Value::Value(List elements) : data_(std::move(elements)) {}
Value::Value(ByRef reference) : data_(reference) {}
Value::Value(Ref<Object> object) {
    if (object) data_ = std::move(object);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    data_.swap(other.data_);
    return *this;
}

Value Value::callWith(std::string_view name, const List& arguments) const {
    Object& receiver = requireObject();
    return invoke(pickMethod(*receiver.type, &Class::methods, name, arguments), &receiver, arguments);
}

Value Value::get(std::string_view name) const {
    Object& receiver = requireObject();
    if (const Value* const own = receiver.content->property(name)) return *own;
    return invoke(pickMethod(*receiver.type, &Class::properties, name, {}), &receiver, {});
}

int Value::toInt() const {
    const auto* const color = std::get_if<Color>(&data_);
    return color ? static_cast<int>(color->bits) : std::get<int>(data_);
}

double Value::toDouble() const { return std::holds_alternative<int>(data_) ? toInt() : std::get<double>(data_); }

std::vector<double> Value::toDoubles() const {
    std::vector<double> numbers;
    for (const Value& element : toList()) numbers.push_back(element.toDouble());
    return numbers;
}

const Image& Value::toImage() const { return requireObject().content->image; }

const std::string& Value::className() const { return requireObject().type->name; }

Object* Value::object() const {
    const auto* const object = std::get_if<Ref<Object>>(&data_);
    return object ? object->get() : nullptr;
}

Object& Value::requireObject() const {
    if (!object()) throw Exception("NilObjectException", "the host program used a value that is no object", 0);
    return *object();
}

Value date(int year, int month, int day, int hour, int minute, int second) {
    Ref<Object> object = newObject("Date");
    object->content->properties = {{"Year", year}, {"Month", month},   {"Day", day},
                                   {"Hour", hour}, {"Minute", minute}, {"Second", second}};
    return object;
}

Value folderItem(std::string path) {
    Ref<Object> object = newObject("FolderItem");
    object->content->properties = {{"NativePath", std::move(path)}};
    return object;
}

Value picture(Image image) {
    Ref<Object> object = newObject("Picture");
    setImage(*object, std::move(image), false);
    return object;
}

Value picture(Image image, Image mask) {
    Value masked = picture(std::move(image));
    masked.object()->content->related = picture(std::move(mask));
    return masked;
}

}  // namespace plotwerk::host
