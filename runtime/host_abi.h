// The binary interface between the host and a plug-in: value handles, registration records and named entries.
//
// UNVERIFIED: the project has only ever run in its own stand-in host (host/), which shares this header. Whatever is
// marked "assumed" below is our own choice, and is the first thing to check against the real host. So are all
// parameter types of the entries, and the rule that the host copies the pixels given to `buildPictureFromBuffer`.
//
// Records are made of pointer-sized slots. On i386 that is the host's layout exactly; on x86-64 it is our own.
#pragma once

#include <cstddef>
#include <cstdint>

/// A host object. At global scope, as plotwerk/plugin.h and the host's own headers declare it.
struct REALobjectStruct {};

namespace plotwerk {

// ---- Values. The host owns them and counts their holders; a plug-in locks what it keeps. ----

struct REALstringStruct;
struct REALtextStruct;
struct REALclassRefStruct;
using ::REALobjectStruct;
struct REALpictureStruct : REALobjectStruct {};
struct REALgraphicsStruct : REALobjectStruct {};
struct REALfolderItemStruct : REALobjectStruct {};
struct REALmemoryBlockStruct : REALobjectStruct {};
struct REALdateStruct : REALobjectStruct {};
struct REALdictionaryStruct : REALobjectStruct {};
struct REALcontrolInstanceStruct : REALobjectStruct {};
struct REALarrayStruct : REALobjectStruct {};

using Slot = intptr_t;
using REALproc = void (*)();
using HostBool = uint8_t;  ///< True when not zero.
using Resolver = void* (*)(const char* entryName);

/// The slot of a host object that counts its holders.
inline constexpr int kObjectLockCountSlot = 3;

enum Encoding : uint32_t {
    kEncodingMacRoman = 0,
    kEncodingUTF16 = 0x100,
    kEncodingLatin1 = 0x201,
    kEncodingWindows = 0x500,
    kEncodingASCII = 0x600,
    kEncodingUTF8 = 0x08000100,
    kEncodingUTF32 = 0x0C000100,
    kEncodingNone = 0xFFFF,  ///< Bytes of unknown meaning.
};

enum class REALArrayType : int32_t {
    kInteger = 0,
    kSingle = 1,
    kDouble = 2,
    kString = 3,
    kObject = 4,
    kUInt8 = 5,
    kInt8 = 6,
    kUInt16 = 7,
    kInt16 = 8,
    kUInt32 = 9,
    kUInt64 = 10,
    kInt64 = 11,
    kBoolean = 16,
    kText = 17,
};

/// The bytes of a string, on loan from the host. They need not end in a zero.
struct REALstringData {
    const void* data;
    Slot length;
    Slot encoding;
    void* hostUse[2];
};

enum class PictureStorage : Slot { kGdkDrawable = 6, kRowTable = 10, kCairoContext = 12 };

struct REALpictureDescription {
    PictureStorage type;
    void* handle;
    Slot width;
    Slot height;
    Slot depth;
};

/// What the handle of a `PictureStorage::kRowTable` description points to.
struct RowTableBitmap {
    Slot kind;  ///< 0 in a usable bitmap.
    Slot width;
    Slot height;
    Slot hostUse[1803];
    void* pixels;  ///< Not null in a usable bitmap.
    uint8_t** rows;
};

struct REALrect {  // Assumed.
    int16_t top, left, bottom, right;
};

// ---- Registration records, as of record version 10. ----

enum RecordFlag : Slot {
    kReadOnlyProperty = 2,
    kConsoleSafe = 4,
    kConsoleOnly = 8,
    kGlobalScope = 0x10,
    kPrivateScope = 0x80,  // The meaning is assumed.
};

template <class Element>
struct RecordList {
    Element* elements;
    Slot count;

    Element* begin() const { return elements; }
    Element* end() const { return elements ? elements + count : nullptr; }
};

struct REALmethodDefinition {
    REALproc function;
    REALproc setter;
    const char* declaration;
    Slot flags;
    Slot attributes[2];
};

struct REALproperty {
    const char* group;
    const char* name;
    const char* type;
    Slot flags;
    REALproc getter;  ///< Assumed: takes the object and `parameter`.
    REALproc setter;  ///< Assumed: takes the object, `parameter` and the value.
    Slot parameter;
    Slot editor;
    Slot enumerationCount;
    const char* const* enumerationNames;
    Slot attributes[2];
};

struct REALevent {
    const char* declaration;
    void* hostUse;
    Slot attributes[2];
};

struct REALconstant {
    const char* declaration;  ///< "name = value". The slot is assumed.
    Slot unused[4];
};

template <std::size_t kSlots>
struct OpaqueRecord {
    Slot slots[kSlots];
};

struct REALclassDefinition {
    Slot version;
    const char* name;
    const char* superName;
    Slot dataSize;
    Slot dataOffset;  ///< Written by the host: where the instance data lies in each object.
    void (*constructor)(REALobjectStruct*);
    void (*destructor)(REALobjectStruct*);
    RecordList<REALproperty> properties;
    RecordList<REALmethodDefinition> methods;
    RecordList<REALevent> events;
    RecordList<void> eventInstances;
    const char* interfaces;
    RecordList<void> attributes;
    RecordList<REALconstant> constants;
    Slot flags;
    RecordList<REALproperty> sharedProperties;
    RecordList<REALmethodDefinition> sharedMethods;
    Slot unused[4];
};

struct REALmoduleDefinition {
    Slot version;
    const char* name;
    RecordList<REALmethodDefinition> methods;
    RecordList<REALconstant> constants;
    RecordList<REALproperty> properties;
    RecordList<OpaqueRecord<6>> structures;
    RecordList<OpaqueRecord<7>> enumerations;
    Slot unused[12];
};

struct REALinterfaceDefinition {
    Slot version;
    const char* name;
    RecordList<REALmethodDefinition> methods;
};

struct REALcontrol {
    Slot version;
    const char* name;
    Slot dataSize;
    Slot appearance[5];
    RecordList<REALproperty> properties;
    RecordList<REALmethodDefinition> methods;
    RecordList<REALevent> events;
    Slot behaviour[4];
    Slot attributes[3];
    RecordList<REALconstant> constants;
    Slot unused[8];
};

template <class Record>
inline constexpr std::size_t kSlotsOf = sizeof(Record) / sizeof(void*);

static_assert(sizeof(Slot) == sizeof(void*));
static_assert(kSlotsOf<REALstringData> == 5 && kSlotsOf<REALpictureDescription> == 5);
static_assert(kSlotsOf<REALmethodDefinition> == 6 && kSlotsOf<REALproperty> == 12);
static_assert(kSlotsOf<REALevent> == 4 && kSlotsOf<REALconstant> == 5);
static_assert(kSlotsOf<REALclassDefinition> == 29 && kSlotsOf<REALmoduleDefinition> == 24);
static_assert(kSlotsOf<REALinterfaceDefinition> == 4 && kSlotsOf<REALcontrol> == 31);
static_assert(offsetof(REALclassDefinition, dataOffset) == 4 * sizeof(Slot));
static_assert(offsetof(REALclassDefinition, methods) == 9 * sizeof(Slot));
static_assert(offsetof(REALclassDefinition, constants) == 18 * sizeof(Slot));
static_assert(offsetof(REALclassDefinition, sharedMethods) == 23 * sizeof(Slot));
static_assert(offsetof(REALcontrol, properties) == 8 * sizeof(Slot));
static_assert(offsetof(REALcontrol, constants) == 21 * sizeof(Slot));
static_assert(offsetof(RowTableBitmap, rows) == 1807 * sizeof(Slot));

/// In record version 9 every record ends early, after this many slots.
inline constexpr int kOldRecordVersion = 9;
template <class Record>
inline constexpr std::size_t kOldSlotsOf = kSlotsOf<Record> - 2;
template <>
inline constexpr std::size_t kOldSlotsOf<REALclassDefinition> = 25;
template <>
inline constexpr std::size_t kOldSlotsOf<REALmoduleDefinition> = 12;
template <>
inline constexpr std::size_t kOldSlotsOf<REALinterfaceDefinition> = 4;
template <>
inline constexpr std::size_t kOldSlotsOf<REALcontrol> = 23;

// ---- Entries: the host's services, which a plug-in asks the resolver for by name. ----

/// The accessors that an array hands out for its element type. Assumed: `get` locks a string or an object for the
/// caller, and `set` and `insert` take a lock of their own.
template <class Element>
struct ArrayAccessors {
    using Get = Element (*)(REALarrayStruct*, int32_t index);
    using Set = void (*)(REALarrayStruct*, Element value, int32_t index);
    using Insert = void (*)(REALarrayStruct*, int32_t index, Element value);
};

/// Every entry with its name and type. The runtime makes a caller of each `Entry`, the stand-in host a provider.
/// Whoever receives a string or an object from an entry holds one lock on it.
template <template <class Function> class Entry>
struct HostEntries {
    using String = REALstringStruct*;
    using Object = REALobjectStruct*;
    using Array = REALarrayStruct*;
    using Picture = REALpictureStruct*;

    Entry<double()> getVersion{"REALGetRBVersion"};
    Entry<void(int32_t)> registerPluginVersion{"RegisterPluginVersion"};
    Entry<void(REALclassDefinition*)> registerClass{"PluginRegisterClass"};
    Entry<void(REALclassDefinition*)> registerClassExtension{"PluginRegisterClassExtension"};
    Entry<void(REALmoduleDefinition*)> registerModule{"PluginRegisterModule"};
    Entry<void(REALmethodDefinition*)> registerMethod{"PluginRegisterMethod"};
    Entry<void(REALinterfaceDefinition*)> registerInterface{"PluginRegisterInterface"};
    Entry<void(REALcontrol*)> registerControl{"PluginRegisterControl"};

    Entry<String(const void*, int32_t length)> buildString{"REALBuildString"};
    Entry<String(const void*, int32_t length, Encoding)> buildStringWithEncoding{"REALBuildStringWithEncoding"};
    Entry<void(String, Encoding)> setStringEncoding{"REALSetStringEncoding"};
    Entry<Encoding(String)> getStringEncoding{"REALGetStringEncoding"};
    Entry<String(String, Encoding)> convertString{"REALConvertString"};
    Entry<String(String, String)> addStrings{"RuntimeAddString"};
    Entry<void(String)> lockString{"REALLockString"};
    Entry<void(String)> unlockString{"REALUnlockString"};
    Entry<HostBool(String, Encoding, REALstringData*)> getStringData{"PluginGetStringData"};
    Entry<void(REALstringData*)> disposeStringData{"PluginDisposeStringData"};
    Entry<const char*(String)> getCString{"StringGetCString"};
    Entry<Encoding()> getSystemTextEncoding{"REALGetSystemTextEncoding"};
    Entry<Encoding(const char* font)> getFontEncoding{"REALGetFontEncoding"};

    Entry<Object(const char* className)> newInstance{"PluginNewInstance"};
    Entry<void(Object)> lockObject{"REALLockObject"};
    Entry<void(Object)> unlockObject{"REALUnlockObject"};
    Entry<REALclassRefStruct*(const char* className)> getClassRef{"pluginObjectType"};
    Entry<HostBool(Object, REALclassRefStruct*)> objectIsA{"RuntimeObjectIsa"};
    Entry<REALproc(Object, const char* declaration)> loadObjectMethod{"REALLoadObjectMethod"};
    Entry<REALproc(const char* declaration)> loadGlobalMethod{"REALLoadGlobalMethod"};             // Assumed.
    Entry<HostBool(Object, const char* name, int32_t*)> getIntProperty{"REALGetPropValueInt"};     // Assumed.
    Entry<HostBool(Object, const char* name, HostBool*)> getBoolProperty{"REALGetPropValueBool"};  // Assumed.
    Entry<HostBool(Object, const char* name, int32_t)> setIntProperty{"REALSetPropValueInt"};
    Entry<HostBool(Object, const char* name, String)> setStringProperty{"REALSetPropValueString"};
    Entry<void(Object)> raiseException{"RuntimeRaiseException"};

    Entry<Array(REALArrayType, int32_t upperBound)> createArray{"RuntimeArrayCreateSingleDimBoundedArray"};
    Entry<int32_t(Array)> getUpperBound{"RuntimeUBound"};
    Entry<REALproc(Array)> getArrayGetter{"RuntimeArrayDirectGetGetProc"};
    Entry<REALproc(Array)> getArraySetter{"RuntimeArrayDirectGetSetProc"};
    Entry<REALproc(Array)> getArrayInserter{"RuntimeArrayDirectGetInsertProc"};
    Entry<int32_t(Array, int32_t index)> readIntArray{"RuntimeDirectReadIntArray"};
    Entry<String(Array, int32_t index)> readStringArray{"RuntimeDirectReadStringArray"};
    Entry<Object(Array, int32_t index)> readObjectArray{"RuntimeDirectReadObjectArray"};

    Entry<REALmemoryBlockStruct*(int32_t size)> newMemoryBlock{"newMemoryBlock"};
    Entry<void*(REALmemoryBlockStruct*)> getMemoryBlockData{"memoryBlockGetPtr"};
    Entry<int32_t(REALmemoryBlockStruct*)> getMemoryBlockSize{"memoryBlockGetSize"};
    Entry<String(REALfolderItemStruct*)> getFolderItemPath{"REALpathFromFolderItem"};

    Entry<Picture(int32_t width, int32_t height, int32_t depth)> newPicture{"newPicture"};
    Entry<Picture(int32_t width, int32_t height, int32_t pixelType, const void* pixels, int32_t stride)>
        buildPictureFromBuffer{"REALBuildPictureFromBuffer"};
    Entry<HostBool(Picture, REALpictureDescription*, int32_t storage)> lockPicture{"REALLockPictureDescription"};
    Entry<void(Picture)> unlockPicture{"unlockPictureDescription"};
    Entry<void(Picture)> clearPictureCache{"REALPictureClearCache"};
    Entry<Picture(Picture, HostBool create)> getPictureMask{"REALGetPictureMask"};
    Entry<REALgraphicsStruct*(Picture)> getPictureGraphics{"pluginPictureGraphicsGetter"};
    Entry<void(REALgraphicsStruct*, Picture, const REALrect*, int32_t transparent)> drawPicturePrimitive{
        "REALDrawPicturePrimitive"};
};

/// The `pixelType` of three bytes red, green and blue.
inline constexpr int32_t kPixelTypeRGB24 = 1;

/// A method of the host's own framework, which is loaded by its declaration.
template <class Function>
struct HostMethod {
    const char* declaration;
};

inline constexpr HostMethod<int32_t(REALstringStruct*)> kLenB{"LenB( s as string ) as integer"};
inline constexpr HostMethod<REALfolderItemStruct*(REALfolderItemStruct*, int32_t)> kTrueItem{
    "TrueItem(Index as integer) as Folderitem"};
inline constexpr HostMethod<void(REALpictureStruct*, int32_t, int32_t)> kAlphaPictureConstructor{
    "Constructor(width as integer, height as integer)"};
inline constexpr HostMethod<REALpictureStruct*(REALpictureStruct*)> kCopyMask{"CopyMask as Picture"};
inline constexpr HostMethod<void(REALpictureStruct*, REALpictureStruct*)> kAssignMask{
    "Mask(assigns newMask As Picture)"};
inline constexpr HostMethod<void(REALgraphicsStruct*, REALpictureStruct*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                 int32_t, int32_t, int32_t)>
    kDrawPicture{
        "DrawPicture(Image as Picture, x as Integer, y as Integer, w as Integer, h as Integer, sx as Integer = 0, "
        "sy as Integer = 0, sw as Integer = -10000, sh as Integer = -10000)"};

}  // namespace plotwerk
