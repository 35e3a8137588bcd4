/*
 * Implements the host functions that a plug-in looks up by name. The first `resolveEntry` fills
 * one shared table by running the provider groups, and later calls only search it. Strings,
 * objects, arrays and blocks cross the border as handles: `handOut` adds a lock for the plug-in,
 * which must give it back through an unlock function, and `fromHandle` leads back to the host's
 * object. Array access goes through functions picked by element type, because every element sits
 * in a 64-bit cell.
 */
#include "host/entries.h"

#include <cstdlib>
#include <cstring>

#include "base/array_view.h"
#include "host/objects.h"

namespace plotwerk::host {
namespace {

// The temporary reference ends with this statement; the lock handed out keeps the string alive for
// the plug-in.
REALstringStruct* build(Text text) { return handOut<REALstringStruct>(newString(std::move(text)).get()); }

REALstringStruct* build(const void* bytes, int32_t length, Encoding encoding) {
    // The length is explicit, so zero bytes inside the data are kept.
    return build({std::string(static_cast<const char*>(bytes), length), encoding});
}

void provideStrings(const Entries& entries) {
    using Handle = REALstringStruct*;
    entries.buildString = [](const void* bytes, int32_t length) { return build(bytes, length, kEncodingNone); };
    entries.buildStringWithEncoding = build;
    // This relabels the string in place and leaves its bytes alone, so everyone who holds it sees
    // the change. `convertString` builds a new string instead.
    entries.setStringEncoding = [](Handle string, Encoding encoding) { fromHandle(string)->text.encoding = encoding; };
    entries.getStringEncoding = [](Handle string) { return textOf(string).encoding; };
    entries.convertString = [](Handle string, Encoding encoding) { return build(converted(textOf(string), encoding)); };
    entries.addStrings = [](Handle a, Handle b) {
        // The bytes are joined unconverted. The encoding is that of the first string, or of the
        // second when the first handle is null.
        return build({textOf(a).bytes + textOf(b).bytes, textOf(a ? a : b).encoding});
    };
    entries.lockString = [](Handle string) { handOut<void>(fromHandle(string)); };
    // `adopt` takes over the plug-in's lock without adding one, and the temporary releases it at
    // once.
    entries.unlockString = [](Handle string) { Ref<String>::adopt(fromHandle(string)); };
    // The pointer leads into the string itself, so it is good only while the string lives.
    entries.getCString = [](Handle string) { return textOf(string).bytes.c_str(); };
    entries.getSystemTextEncoding = [] { return kEncodingUTF8; };
    entries.getFontEncoding = [](const char*) { return kEncodingUTF8; };
    // This counts bytes, not characters: an "é" in UTF-8 counts as 2.
    provide(kLenB) = [](Handle string) { return countOf(textOf(string).bytes); };

    // A loan has no terminator, so that the address sanitizer catches whoever looks for one.
    entries.getStringData = [](Handle string, Encoding encoding, REALstringData* loan) -> HostBool {
        const Text text = converted(textOf(string), encoding);
        // The loan is a separate copy, which stays valid whatever becomes of the string, until
        // `disposeStringData` frees it.
        void* const bytes = std::memcpy(std::malloc(text.bytes.size()), text.bytes.data(), text.bytes.size());
        *loan = {bytes, std::ssize(text.bytes), static_cast<Slot>(text.encoding)};
        // The loan is tracked only if the plug-in can find the function that ends it. Otherwise it
        // has no way to give the loan back.
        if (!isMissing("PluginDisposeStringData")) markLive(bytes);
        return true;
    };
    entries.disposeStringData = [](REALstringData* loan) {
        // The mark must go before the memory does, since the allocator may hand out the same
        // address again right after the release.
        markDead(loan->data);
        std::free(const_cast<void*>(loan->data));
    };
}

template <class Stored, class Result>
HostBool readProperty(REALobjectStruct* object, const char* name, Result* result) {
    const Value* const value = contentOf(object).property(name);
    // The stored type must match exactly; a number kept as a double is not read as an integer. On
    // a mismatch or an absent property the result is left untouched.
    const Stored* const stored = value ? std::get_if<Stored>(&value->data()) : nullptr;
    if (stored) *result = *stored;
    return stored != nullptr;
}

/// The framework's methods belong to pictures, graphics and folder items.
REALproc loadFrameworkMethod(REALobjectStruct* object, const char* declaration) {
    const std::string_view wanted = declaration;
    const char* const owner = wanted == kTrueItem.declaration      ? "FolderItem"
                              : wanted == kDrawPicture.declaration ? "Graphics"
                                                                   : "Picture";
    // The declaration alone decides the owner, with "Picture" for all but two. An object of
    // another class gets null, as does an entry that is marked missing.
    return isA(*fromHandle(object)->type, owner) ? reinterpret_cast<REALproc>(resolveEntry(declaration)) : nullptr;
}

void provideObjects(const Entries& entries) {
    using Handle = REALobjectStruct*;
    entries.newInstance = [](const char* className) { return handOut<REALobjectStruct>(newObject(className).get()); };
    entries.lockObject = [](Handle object) { handOut<void>(fromHandle(object)); };
    entries.unlockObject = [](Handle object) { Ref<Object>::adopt(fromHandle(object)); };
    entries.getClassRef = [](const char* name) {
        // The class handle is just the address of the host's `Class`, which `objectIsA` casts
        // back.
        return reinterpret_cast<REALclassRefStruct*>(const_cast<Class*>(findClass(name)));
    };
    entries.objectIsA = [](Handle object, REALclassRefStruct* type) -> HostBool {
        return isA(*fromHandle(object)->type, reinterpret_cast<const Class*>(type)->name);
    };
    entries.loadObjectMethod = loadFrameworkMethod;
    entries.loadGlobalMethod = [](const char* declaration) {
        return reinterpret_cast<REALproc>(resolveEntry(declaration));
    };
    entries.getIntProperty = readProperty<int>;
    entries.getBoolProperty = readProperty<bool>;
    entries.setIntProperty = [](Handle object, const char* name, int32_t value) -> HostBool {
        contentOf(object).properties[name] = value;
        return true;
    };
    entries.setStringProperty = [](Handle object, const char* name, REALstringStruct* value) -> HostBool {
        // The property stores the text and not the handle, so the plug-in's lock is unaffected.
        contentOf(object).properties[name] = textOf(value);
        return true;
    };
    entries.raiseException = [](Handle exception) {
        // The first exception stands, and later ones are ignored while it is pending. Sharing
        // leaves the plug-in's own lock in place.
        if (world().pendingException.isNil()) world().pendingException = Ref<Object>::share(fromHandle(exception));
    };
}

void provideBlocksAndFiles(const Entries& entries) {
    entries.newMemoryBlock = [](int32_t size) {
        const Ref<Object> block = newObject("MemoryBlock");
        // The new bytes are zero.
        block->content->bytes.resize(size);
        return handOut<REALmemoryBlockStruct>(block.get());
    };
    // The plug-in reads and writes the block's own storage through this pointer, not a copy.
    entries.getMemoryBlockData = [](REALmemoryBlockStruct* block) -> void* { return contentOf(block).bytes.data(); };
    entries.getMemoryBlockSize = [](REALmemoryBlockStruct* block) { return countOf(contentOf(block).bytes); };
    entries.getFolderItemPath = [](REALfolderItemStruct* item) {
        // A folder item must have this property, as the pointer is used without a test.
        return build(contentOf(item).property("NativePath")->toText());
    };
    // Plug-ins only ask whether this method exists.
    provide(kTrueItem) = [](REALfolderItemStruct*, int32_t) -> REALfolderItemStruct* { return nullptr; };
}

template <class Element>
struct Accessors {
    // Elements of these two types own a lock on what they point to; all others are plain bits.
    static constexpr bool kIsCounted =
        std::is_same_v<Element, REALstringStruct*> || std::is_same_v<Element, REALobjectStruct*>;

    static Element peek(REALarrayStruct* array, int32_t index) {
        Element element;
        // Only as many bytes as the element has are copied from the start of its cell, which are
        // the low ones on a little-endian target. `at` throws on a bad index. No lock is added, so
        // `peek` serves internal use.
        std::memcpy(&element, &contentOf(array).cells.at(index), sizeof element);
        return element;
    }

    static Element get(REALarrayStruct* array, int32_t index) {
        // The caller gets a lock of its own, apart from the one the array keeps.
        if constexpr (kIsCounted) handOut<void>(fromHandle(peek(array, index)));
        return peek(array, index);
    }

    static void set(REALarrayStruct* array, Element value, int32_t index) {
        if constexpr (kIsCounted) {
            // The new value is locked before the old one is released. If both are the same object
            // and the array has its only lock, the other order would destroy it before it is
            // stored again.
            handOut<void>(fromHandle(value));
            if (auto* const replaced = fromHandle(peek(array, index))) replaced->destroy();
        }
        std::memcpy(&contentOf(array).cells.at(index), &value, sizeof value);
    }

    static void insert(REALarrayStruct* array, int32_t index, Element value) {
        std::vector<uint64_t>& cells = contentOf(array).cells;
        // An index equal to the count is allowed and appends: with three elements, 3 is valid and
        // 4 aborts.
        if (index < 0 || index > countOf(cells)) abortHost("an array index is out of range");
        // The fresh cell is zero, so `set` finds a null there and releases nothing.
        cells.insert(cells.begin() + index, 0);
        set(array, value, index);
    }
};

/// Calls `choose` with the accessors for the array's element type.
template <class Choose>
REALproc accessorOf(REALarrayStruct* array, Choose choose) {
    // The argument serves only to name the element type; its value is never used.
    const auto of = [choose]<class Element>(Element) {
        return reinterpret_cast<REALproc>(choose(Accessors<Element>{}));
    };
    switch (contentOf(array).elementType) {
        using enum REALArrayType;
        case kInteger: return of(int32_t{});
        case kSingle: return of(float{});
        case kDouble: return of(double{});
        case kString: return of(static_cast<REALstringStruct*>(nullptr));
        case kObject: return of(static_cast<REALobjectStruct*>(nullptr));
        case kText: return of(static_cast<REALtextStruct*>(nullptr));
        case kBoolean:
        // Booleans are stored as one byte and share these accessors.
        case kUInt8: return of(uint8_t{});
        case kInt8: return of(int8_t{});
        case kUInt16: return of(uint16_t{});
        case kInt16: return of(int16_t{});
        case kUInt32: return of(uint32_t{});
        case kUInt64: return of(uint64_t{});
        case kInt64: return of(int64_t{});
    }
    return nullptr;
}

template <class Element, REALArrayType kType>
Element readIfOfType(REALarrayStruct* array, int32_t index) {
    // An array of another type yields zero or null, so its cells are never misread. A string or
    // object comes with a lock, as from `get`.
    return contentOf(array).elementType == kType ? Accessors<Element>::get(array, index) : Element{};
}

void provideArrays(const Entries& entries) {
    using Handle = REALarrayStruct*;
    entries.createArray = [](REALArrayType type, int32_t upperBound) {
        // The bound is the last index, not the count: 9 makes ten elements and -1 an empty array.
        // `getUpperBound` reverses this.
        return handOut<REALarrayStruct>(newArray(type, upperBound + 1).get());
    };
    entries.getUpperBound = [](Handle array) { return countOf(contentOf(array).cells) - 1; };
    // The plug-in receives a plain function pointer and must call it with the signature for the
    // element type.
    entries.getArrayGetter = [](Handle array) { return accessorOf(array, [](auto all) { return &all.get; }); };
    entries.getArraySetter = [](Handle array) { return accessorOf(array, [](auto all) { return &all.set; }); };
    entries.getArrayInserter = [](Handle array) { return accessorOf(array, [](auto all) { return &all.insert; }); };
    entries.readIntArray = readIfOfType<int32_t, REALArrayType::kInteger>;
    entries.readStringArray = readIfOfType<REALstringStruct*, REALArrayType::kString>;
    entries.readObjectArray = readIfOfType<REALobjectStruct*, REALArrayType::kObject>;
}

}  // namespace

std::map<std::string_view, void*>& providedFunctions() {
    // A local static is built on first use, so the table is ready even for calls made during
    // static initialisation.
    static std::map<std::string_view, void*> functions;
    return functions;
}

void* resolveEntry(const char* name) {
    // An empty table means that the groups have not run yet.
    if (providedFunctions().empty()) {
        for (const auto provideGroup : {provideRegistration, provideStrings, provideObjects, provideBlocksAndFiles,
                                        provideArrays, providePictures}) {
            provideGroup(Entries{});
        }
    }
    const auto found = providedFunctions().find(name);
    // `isMissing` is asked at each look-up and not when the table is filled, so an entry can be
    // withheld later without rebuilding it.
    return found != providedFunctions().end() && !isMissing(name) ? found->second : nullptr;
}

}  // namespace plotwerk::host
