/*
 * Checks the plug-in runtime against a simulated host: strings, arrays, exceptions, byte views,
 * handles and files. Tests that make host objects first put a TestHost on the stack, whose options
 * set the host's version or take functions away to force another route. Locals die in reverse
 * order, so locks declared after the host are gone before its destructor expects no live objects.
 * Pending exceptions are read back as text through raised().
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <stdio_ext.h>

#include "runtime/exceptions.h"
#include "runtime/host_arrays.h"
#include "runtime/host_strings.h"
#include "runtime/memory.h"
#include "runtime/rb_data.h"
#include "runtime/rb_path.h"
#include "runtime/system.h"
#include "runtime/test_plugin.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using namespace std::literals;

/// The bytes and the encoding of a newly built string.
std::pair<std::string, Encoding> consume(REALstringStruct* built) {
    // Holds the string while the pair copies its bytes; without it the string would still be alive
    // when the host ends.
    const Locked<REALstringStruct> string(built);
    return {std::string(rbData(built).bytes()), theHost.getStringEncoding(built)};
}

TEST(HostStrings, AreBuiltWithTheMostTellingEncoding) {
    TestHost host;
    EXPECT_EQ(consume(REALBuildUnicodeString("abc", 3, kEncodingNone)), std::pair("abc"s, kEncodingASCII));
    // The limit of 2 cuts the text after "\xE9t".
    EXPECT_EQ(consume(CString2RBmax("\xE9tat", kEncodingWindows, 2)), std::pair("\xE9t"s, kEncodingWindows));
    EXPECT_EQ(consume(UnicodeCString2RB(u"é")), std::pair("é"s, kEncodingUTF8));
    EXPECT_EQ(consume(UnicodeCString2RB(L"😀")), std::pair("😀"s, kEncodingUTF8));
    EXPECT_EQ(consume(REALBuildOSTypeString(0x61626364)), std::pair("abcd"s, kEncodingASCII));
    // A text shorter than four bytes is filled up with spaces: "ab" gives 61 62 20 20.
    EXPECT_EQ(REALstringToOSType(hostString("ab", kEncodingUTF8).get()), 0x61622020u);
    EXPECT_EQ(REALBuildUnicodeString("abc", 0, kEncodingUTF8), nullptr);
    // This length is one more than an int can hold, and is expected to give nil just as length 0
    // does.
    EXPECT_EQ(REALBuildUnicodeString("abc", 0x80000000, kEncodingUTF8), nullptr);
}

TEST(HostStrings, WideTextStaysUtf16OnOldHosts) {
    TestHost host({.version = 2011});
    // The s suffix keeps the embedded zeros, so the expected text is four bytes: two little-endian
    // units, 0061 and 00E9.
    EXPECT_EQ(consume(UnicodeCString2RB(L"aé")), std::pair("a\0\xE9\0"s, kEncodingUTF16));
}

// The stand-in lends bytes without a terminator, so this also shows that none is looked for.
TEST(RbText, GivesEveryFormOnEveryKindOfHost) {
    // Old versions and missing functions must not change the results, so the same expectations run
    // against each host.
    const host::Options hosts[] = {{.version = 2011},
                                   {.version = 2012},
                                   {},
                                   {.missing = {"PluginGetStringData"}},
                                   {.missing = {"PluginDisposeStringData"}}};
    for (const host::Options& options : hosts) {
        TestHost host(options);
        rbText text(hostString("café", kEncodingUTF8).get());
        EXPECT_STREQ(text.GetUTF8(), "café");
        EXPECT_STREQ(text.GetLatin1(), "caf\xE9");
        EXPECT_STREQ(text.GetMacRoman(), "caf\x8E");
        EXPECT_EQ(text.GetUTF16(), u"café"sv);
        EXPECT_STREQ(rbText(text).GetWChar(), L"café");
        // The é takes two bytes in UTF-8 but is one code point, hence 5 and 4.
        EXPECT_EQ(std::pair(text.LengthUTF8(), text.LengthUTF32()), std::pair(5, 4));

        // Without an encoding the byte passes through unchanged as UTF-8, yet is read as
        // Windows-1252 for UTF-32, where 0x80 is the euro sign.
        rbText unknown(hostString("\x80", kEncodingNone).get());
        EXPECT_STREQ(unknown.GetUTF8(), "\x80");
        EXPECT_STREQ(unknown.GetUTF32(), L"€");

        // A nil string reads as empty text; only the Nil form of the getter tells the two apart.
        rbText nil(nullptr);
        EXPECT_STREQ(nil.GetUTF8(), "");
        EXPECT_EQ(nil.GetUTF8Nil(), nullptr);
    }
}

TEST(RbText, TakesBytesMarkedAsAsciiAsTheyAreOnOlderHosts) {
    // The é is not ASCII, so its two bytes survive on the earlier version and are dropped from the
    // result on the later one.
    for (const auto& [version, utf8] : {std::pair(2015.021, "café"), std::pair(2015.03, "caf")}) {
        TestHost host({.version = version});
        EXPECT_STREQ(rbText(hostString("café", kEncodingASCII).get()).GetUTF8(), utf8);
    }
}

TEST(RbText, RepairsByteOrderAndDerivesUtf32WhereTheHostCannot) {
    TestHost host({.version = 2012, .missing = {"REALConvertString"}});
    // FE FF marks big-endian order: the mark is removed and the bytes 00 61 are swapped into the
    // unit for "a".
    EXPECT_EQ(rbText(hostString("\xFE\xFF\0a"sv, kEncodingUTF16).get()).GetUTF16(), u"a"sv);
    // A valid pair, a lone low surrogate, a letter and a high surrogate at the end. D83D DE00
    // combine to 1F600, the lone DC00 vanishes, and the final D800 is kept as it is. Five units
    // make the 10 bytes passed below.
    const std::u16string units = {0xD83D, 0xDE00, 0xDC00, 'a', 0xD800};
    rbText text(hostString({reinterpret_cast<const char*>(units.data()), 10}, kEncodingUTF16).get());
    EXPECT_EQ(text.GetUTF32(), (std::wstring{0x1F600, 'a', 0xD800}));
}

template <class Element>
void expectRoundTrip(HostArray<Element>* (*create)(int), Element first, Element second) {
    // The argument is the upper bound, not the size, so 0 makes one element. Setting it to second,
    // inserting first before it and appending first gives first, second, first.
    const Locked<HostArray<Element>> array(create(0));
    REALSetArrayValue(array.get(), 0, second);
    REALInsertArrayValue(array.get(), 0, first);
    REALAppendArrayValue(array.get(), first);
    Element values[3] = {};
    for (int i = 0; i <= REALGetArrayUBound(array.get()); ++i) REALGetArrayValue(array.get(), i, &values[i]);
    EXPECT_THAT(values, testing::ElementsAre(first, second, first));
    // Object elements come out of the array with a reference of their own, which has to be
    // released here or the host would end with live objects.
    if constexpr (std::is_pointer_v<Element>) std::for_each(values, values + 3, Unlocker());
}

TEST(HostArrays, CarryElementsOfEveryWidth) {
    TestHost host;
    expectRoundTrip(REALCreateArrayBoolean, true, false);
    // The element type is spelled out because the literals alone would be deduced as int and not
    // match the array.
    expectRoundTrip<int16_t>(REALCreateArrayInt16, -3, 4);
    expectRoundTrip(REALCreateArrayInteger, -70000, 1);
    // Only the top bit is set, a value that a signed 64-bit element could not hold.
    expectRoundTrip<uint64_t>(REALCreateArrayUInt64, 1ull << 63, 2);
    expectRoundTrip(REALCreateArraySingle, 0.5f, -2.f);
    expectRoundTrip(REALCreateArrayDouble, 0.1, 1.7e308);
    expectRoundTrip(REALCreateArrayString, hostString("a", kEncodingUTF8).get(), hostString("b", kEncodingUTF8).get());
    expectRoundTrip<REALdateStruct*>(REALCreateArrayDate, host::date(2026, 1, 2).handle<REALdateStruct>(), nullptr);
}

TEST(HostArrays, LeaveTheValueAloneWhenTheyCannotRead) {
    // With the getter missing, a read inside the bounds leaves the caller's value at 5 and raises
    // nothing, but an index past the bound of 2 must still raise.
    TestHost host({.missing = {"RuntimeArrayDirectGetGetProc"}});
    const Locked<_REALarrayDouble> array(REALCreateArrayDouble(2));
    double value = 5;
    REALGetArrayValue(array.get(), 1, &value);
    REALGetArrayValue(static_cast<_REALarrayDouble*>(nullptr), 0, &value);
    EXPECT_EQ(REALGetArrayString(array.get(), 0), nullptr);
    EXPECT_EQ(host.raised(), "");
    REALGetArrayValue(array.get(), 3, &value);
    EXPECT_EQ(host.raised(), "OutOfBoundsException: Parameter index  is too big. Range is 0 to 2, but value is 3.");
    EXPECT_EQ(value, 5);
}

TEST(HostExceptions, CarryTheirMessages) {
    TestHost host;
    // A missing parameter name shows as "?", and an empty range reads as 0 to -1.
    RaiseOutOfBoundsException(-1, 0, 0, nullptr, "pick");
    EXPECT_EQ(host.raised(),
              "OutOfBoundsException: Parameter ? to method pick is too small. Range is 0 to -1, but value is -1.");
    // The null piece in the middle is skipped, so "a" and "c" are joined.
    RaiseException(kNilObjectException, "a", nullptr, "c", kEncodingASCII);
    EXPECT_EQ(host.raised(), "NilObjectException: ac");
    // Failure has two signs, a nil result and a pending exception, and both are checked.
    EXPECT_EQ(REALBuildMemoryblock("x", 0x7FFFFFFF), nullptr);
    EXPECT_EQ(host.raised(), "OutOfMemoryException: Failed to allocate a memoryblock with 2147483647 bytes in size.");
}

TEST(ByteViews, StayInsideTheirBlockAndKeepItAlive) {
    TestHost host;
    Locked<REALmemoryBlockStruct> block(REALBuildMemoryblock("0123456789", 10));
    EXPECT_TRUE(IsMemoryBlock(block.get()));
    // Only two of the ten bytes lie behind offset 8, so the requested five are cut to two.
    EXPECT_EQ(rbData(block.get(), 8, 5).bytes(), "89");
    // An offset past the end gives an empty view instead of an error.
    EXPECT_EQ(rbData(block.get(), 11).length(), 0);

    Chain<rbData> views;
    const rbData& rest = AddDataChain(views, block.get(), 4);
    // Asking again for the same block must return the view already in the chain, at the same
    // address.
    EXPECT_EQ(RecylceData(views, block.get()), &rest);
    // The view still reads its bytes afterwards, so it must hold the block itself.
    block.reset();
    EXPECT_EQ(rest.bytes(), "456789");
    // The first byte of a Pascal string is its length, so 300 characters are cut to 255.
    EXPECT_EQ(rbPString(hostString(std::string(300, 'x'), kEncodingASCII).get()).get()[0], 255);
}

TEST(Handles, KnowTheirSize) {
    Handle handle = allocateHandle(10);
    EXPECT_EQ(std::string_view(static_cast<char*>(lockHandle(handle)), getHandleSize(handle)), std::string(10, '\0'));
    // Resizing may give a different handle, so the old one is replaced by the result.
    handle = resizeHandle(handle, 100);
    EXPECT_EQ(getHandleSize(handle), 100);
    EXPECT_EQ(resizeHandle(handle, 0x7FFFFFF1), nullptr);
    EXPECT_EQ(AllocateClearMemory(0x80000000), nullptr);
}

TEST(FolderItems, OpenTheFilesThatTheyName) {
    TestHost host;
    // The umlaut and ß make the path depend on a correct text encoding.
    const std::string path = scratchPath("größe.txt");
    const host::Value item = host::folderItem(path);
    auto* const handle = item.handle<REALfolderItemStruct>();
    EXPECT_TRUE(IsFolderItem(handle));
    EXPECT_FALSE(IsFolderItem(host::date(2026, 1, 1).handle()));

    // The returned file is a temporary that closes at the end of this statement, which flushes the
    // text before the next line reads it.
    std::fputs("text", OpenCFILEwrite(handle, 0).get());
    EXPECT_EQ(readFile(path), "text");
    EXPECT_EQ(std::fgetc(OpenCFILEread(handle, -1).get()), 't');
    // A buffer size of 0 selects a default of 0x100000 bytes, one mebibyte.
    EXPECT_EQ(__fbufsize(OpenCFILEread(handle, 0).get()), 0x100000u);
    EXPECT_EQ(OpenCFILEread(nullptr, 0), nullptr);
    EXPECT_EQ(dlOpen(host::folderItem("").handle<REALfolderItemStruct>(), RTLD_NOW), nullptr);
}

}  // namespace
}  // namespace plotwerk::test
