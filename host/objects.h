// The stand-in's heap: counted strings and objects, and the classes that it knows.
#pragma once

#include <map>
#include <unordered_set>

#include "host/host.h"

namespace plotwerk::host {

struct String {
    Text text;
    int locks = 1;

    void addRef();
    void destroy();
};

/// What the host's own classes keep in an object.
struct Content {
    std::map<std::string, Value, std::less<>> properties;
    Value related;  ///< A picture's mask, or the picture of a graphics object.

    Image image;
    std::shared_ptr<void> pictureLock;  ///< Whatever stands behind the locked description.

    std::vector<char> bytes;  ///< Of a memory block.

    REALArrayType elementType = REALArrayType::kInteger;
    std::vector<uint64_t> cells;  ///< One per array element, whatever its type. A string or an object is locked.

    const Value* property(std::string_view name) const;
};

/// The head of every object. The plug-in's instance data follows it.
struct Object {
    const Class* type;
    Content* content;
    Slot isDying;
    Slot locks;

    void addRef();
    void destroy();
};
static_assert(offsetof(Object, locks) == kObjectLockCountSlot * sizeof(Slot));

/// The state of the one running host, which entries reach without an argument.
struct World {
    explicit World(Options hostOptions);
    ~World();

    Options options;
    int recordVersion = 0;
    std::vector<Class> framework;
    std::deque<Class> registered;
    std::string registrationError;
    Slot nextDataOffset = sizeof(Object);
    std::unordered_set<const void*> live;
    Value pendingException;
};

World& world();
bool isMissing(std::string_view name);

void markLive(const void* thing);
/// Ends the process when the thing was not alive.
void markDead(const void* thing);
void requireLive(const void* thing);
[[noreturn]] void abortHost(const char* reason);

const Class* findClass(std::string_view name);
const Class* superclassOf(const Class& type);
bool isA(const Class& type, std::string_view className);

/// Null for an unknown class.
Ref<Object> newObject(std::string_view className);
Ref<Object> newArray(REALArrayType elementType, int count);
void setImage(Object& picture, Image image, bool hasAlphaChannel);

/// Null for the empty text.
Ref<String> newString(Text text);
/// The empty text for nil.
const Text& textOf(REALstringStruct* string);
Text converted(const Text& text, Encoding encoding);

Object* fromHandle(REALobjectStruct* handle);
String* fromHandle(REALstringStruct* handle);
inline Content& contentOf(REALobjectStruct* object) { return *fromHandle(object)->content; }

/// Gives the plug-in a lock of its own.
template <class Handle, class Counted>
Handle* handOut(Counted* counted) {
    if (counted) counted->addRef();
    return reinterpret_cast<Handle*>(counted);
}

void throwPendingException();

}  // namespace plotwerk::host
