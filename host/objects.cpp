#include "host/objects.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/strings.h"

namespace plotwerk::host {
namespace {

World* runningWorld = nullptr;

const char* iconvNameOf(Encoding encoding) {
    switch (encoding) {
        case kEncodingMacRoman: return "MACINTOSH";
        case kEncodingUTF16: return "UTF-16LE";
        case kEncodingLatin1: return "ISO-8859-1";
        case kEncodingWindows: return "CP1252";
        case kEncodingASCII: return "ASCII";
        case kEncodingUTF32: return "UTF-32LE";
        default: return "UTF-8";
    }
}

/// Destructors run from the object's own class up to its root.
void runDestructors(Object& object) {
    auto* const handle = reinterpret_cast<REALobjectStruct*>(&object);
    for (const Class* type = object.type; type; type = superclassOf(*type)) {
        for (const Method& method : type->methods) {
            if (!equalsIgnoringCase(method.declaration.name, "Destructor")) continue;
            reinterpret_cast<void (*)(REALobjectStruct*)>(method.function)(handle);
        }
        if (type->destructor) type->destructor(handle);
    }
}

// Recurses before it calls, so the root class is constructed first, the reverse of runDestructors.
void runConstructors(Object& object, const Class* type) {
    if (!type) return;
    runConstructors(object, superclassOf(*type));
    if (type->constructor) type->constructor(reinterpret_cast<REALobjectStruct*>(&object));
}

void releaseElements(const Content& array) {
    for (const uint64_t cell : array.cells) {
        if (cell && array.elementType == REALArrayType::kString) reinterpret_cast<String*>(cell)->destroy();
        if (cell && array.elementType == REALArrayType::kObject) reinterpret_cast<Object*>(cell)->destroy();
    }
}

}  // namespace

void String::addRef() { ++locks; }

void String::destroy() {
    if (--locks > 0) return;
    markDead(this);
    delete this;
}

const Value* Content::property(std::string_view name) const {
    const auto found = properties.find(name);
    return found != properties.end() ? &found->second : nullptr;
}

void Object::addRef() { ++locks; }

void Object::destroy() {
    // A destructor may lock and release its own object: the count goes from 0 to 1 and back to 0,
    // and isDying then stops a second teardown. While other locks remain, the left side ends the
    // test and isDying stays unset.
    if (--locks > 0 || std::exchange(isDying, true)) return;
    runDestructors(*this);
    if (locks != 0) abortHost("an object was locked or released by its own destruction");
    // Comes after the destructors, which may pass the handle to entries that require it to be
    // live.
    markDead(this);
    releaseElements(*content);
    delete content;
    std::free(this);
}

World::World(Options hostOptions) : options(std::move(hostOptions)) {
    // Throwing here leaves the first host's pointer in place, since the destructor of a half-built
    // World does not run.
    if (runningWorld) throw ProgramError("another host is still running");
    runningWorld = this;

    const bool isConsole = options.pictureStorage == PictureStorage::kRowTable;
    for (const char* name : {isConsole ? "ConsoleApplication" : "Application", "Array", "Date", "FolderItem",
                             "Graphics", "MemoryBlock", "Picture", "RuntimeException"}) {
        // Objects keep pointers to their Class, so this vector must not grow once objects exist.
        framework.push_back({.name = name});
    }
    for (const char* name : {"NilObject", "OutOfBounds", "OutOfMemory", "UnsupportedOperation"}) {
        framework.push_back({.name = std::string(name) + "Exception", .superName = "RuntimeException"});
    }
}

World::~World() {
    // Released while runningWorld is still set, because destroying an object needs the world.
    pendingException = nullptr;
    runningWorld = nullptr;
}

World& world() {
    if (!runningWorld) abortHost("a host value is used without a host");
    return *runningWorld;
}

bool isMissing(std::string_view name) { return world().options.missing.contains(name); }

void markLive(const void* thing) { world().live.insert(thing); }

void markDead(const void* thing) {
    requireLive(thing);
    world().live.erase(thing);
}

void requireLive(const void* thing) {
    if (!world().live.contains(thing)) abortHost("a value is used or released after its last release");
}

void abortHost(const char* reason) {
    std::fprintf(stderr, "stand-in host: %s\n", reason);
    std::abort();
}

const Class* findClass(std::string_view name) {
    // Registered classes come first and so hide a framework class of the same name. Extensions are
    // passed over, so a name they share still leads to the class itself.
    for (const Class& type : world().registered) {
        if (type.kind != Class::kExtension && equalsIgnoringCase(type.name, name)) return &type;
    }
    for (const Class& type : world().framework) {
        // The set of missing names is case-sensitive, so it is asked with the framework's
        // spelling, not the caller's.
        if (equalsIgnoringCase(type.name, name) && !isMissing(type.name)) return &type;
    }
    return nullptr;
}

const Class* superclassOf(const Class& type) { return type.superName.empty() ? nullptr : findClass(type.superName); }

bool isA(const Class& type, std::string_view className) {
    if (equalsIgnoringCase(type.name, className)) return true;
    const Class* const superclass = superclassOf(type);
    return superclass && isA(*superclass, className);
}

Ref<Object> newObject(std::string_view className) {
    const Class* const type = findClass(className);
    if (!type) return {};
    Slot size = sizeof(Object);
    for (const Class* ancestor = type; ancestor; ancestor = superclassOf(*ancestor)) {
        // The block must reach the end of the furthest instance data in the chain. With a
        // superclass at offset 32 and size 16, and a subclass at offset 48 and size 8, it has 56
        // bytes. A class without data leaves the size as it is.
        size = std::max(size, ancestor->dataOffset + ancestor->dataSize);
    }
    auto* const object = new (std::calloc(size, 1)) Object{type, new Content, false, 1};
    // Must precede the constructors, since they may hand the object back to entries that check it.
    markLive(object);
    runConstructors(*object, type);
    return Ref<Object>::adopt(object);
}

Ref<Object> newArray(REALArrayType elementType, int count) {
    Ref<Object> array = newObject("Array");
    array->content->elementType = elementType;
    array->content->cells.resize(std::max(count, 0));
    return array;
}

void setImage(Object& picture, Image image, bool hasAlphaChannel) {
    // Fills up missing pixels with zeros, so a caller may pass just the dimensions: 4 by 3 without
    // pixels becomes 12 zeros.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    picture.content->properties = {
        {"Width", image.width}, {"Height", image.height}, {"HasAlphaChannel", hasAlphaChannel}};
    picture.content->image = std::move(image);
}

Ref<String> newString(Text text) {
    if (text.bytes.empty()) return {};
    auto* const string = new String{std::move(text)};
    markLive(string);
    return Ref<String>::adopt(string);
}

const Text& textOf(REALstringStruct* string) {
    static const Text kEmpty;
    return string ? fromHandle(string)->text : kEmpty;
}

/// A character that the target lacks becomes a question mark.
Text converted(const Text& text, Encoding encoding) {
    if (encoding == kEncodingNone) return text;
    if (text.encoding == kEncodingNone || text.encoding == encoding) return {text.bytes, encoding};

    const iconv_t converter =
        iconv_open((std::string(iconvNameOf(encoding)) + "//TRANSLIT").c_str(), iconvNameOf(text.encoding));
    std::string source = text.bytes;
    // Leaves four bytes for each source byte, enough for Latin-1 to UTF-32, where 10 bytes become
    // 40. The unused tail is cut off below.
    std::string result(source.size() * sizeof(char32_t), '\0');
    char* in = source.data();
    char* out = result.data();
    std::size_t inLeft = source.size();
    std::size_t outLeft = result.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    result.resize(result.size() - outLeft);
    return {std::move(result), encoding};
}

Object* fromHandle(REALobjectStruct* handle) {
    if (handle) requireLive(handle);
    return reinterpret_cast<Object*>(handle);
}

String* fromHandle(REALstringStruct* handle) {
    if (handle) requireLive(handle);
    return reinterpret_cast<String*>(handle);
}

void throwPendingException() {
    // Cleared before it is thrown, so a later call does not raise the same exception again.
    const Value raised = std::exchange(world().pendingException, nullptr);
    if (raised.isNil()) return;
    throw Exception(raised.className(), raised.get("Message").toString(), raised.get("ErrorNumber").toInt());
}

}  // namespace plotwerk::host
