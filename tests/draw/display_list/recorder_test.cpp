/*
 * Checks the recorder from the words of a single record up to whole drawings. Drawing calls go in,
 * are stored as records, and come out again by two routes: replayed into a back-end, or dumped as
 * text. The tests compare both routes, since they differ in places: the dump leaves out group
 * marks and writes a symbol's contents in place. Others cover lines gathered from segments, data
 * that must outlive its caller, symbols, the dynamic layer, output options, and records a reader
 * cannot understand.
 */
#include "draw/display_list/replay.h"
#include "draw/display_list/text_dump.h"
#include "draw/draw_bmp.h"
#include "recorder_fixture.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Three points are enough to show a list, and 2.5 shows that fractions survive.
constexpr double kX[] = {1, 2.5, 3};
constexpr double kY[] = {4, 5, 6};
constexpr int kTable[] = {0, 7, 256, 8};

using Recorder = RecorderTest;

TEST(RecordBuffer, EncodesFieldsAsWords) {
    RecordBuffer list;
    list.record(OpCode::CommitSuperPixels);
    list.record(OpCode::PatternColor2, -3, true, 1.0, std::string_view("abcde"), std::string_view());
    // A record starts with its length in words, itself included, and its opcode: 2 and 16 are the
    // whole first record, and 10 begins the second. The double 1.0 takes two words, high half
    // first. A string is its byte count followed by its bytes, packed four to a word from the low
    // end and padded with zeros, so "abcde" gives 5, 0x64636261, 0x65. An empty string is just a
    // count of 0.
    EXPECT_EQ(std::vector(list.words().begin(), list.words().end()),
              (std::vector<int>{2, 16, 10, toColor(0x8000000E), -3, 1, 0x3FF00000, 0, 5, 0x64636261, 0x65, 0}));
}

TEST_F(Recorder, DrawingsComeBackWithTheirArguments) {
    recorder->setSize(1, 2, 3);
    recorder->resize(4, 5);
    recorder->affineTransform({1, 2, 3, 4, 5, 6}, 7, 8, 0.5);
    recorder->setClipRect(1, 2, 3, 4);
    recorder->setBgColor(9);
    recorder->setBgRoundedClip({1, 2, 3, 4}, 5);
    recorder->setBgDropShadow(1, 2, 3, 4, 5);
    recorder->line(0.1, 2, 3, 4, 5, 6);
    // Equal radii and equal edge colours are stored in a shorter form, dumped as RoundedRect. The
    // next call differs at its corners and sides and becomes MultiRoundedRect, yet both replay as
    // roundedRect.
    recorder->roundedRect(1, 2, 3, 4, {5, 5, 5, 5}, {6, 6, 6, 6}, 7);
    recorder->roundedRect(1, 2, 3, 4, {5, 6, 7, 8}, {9, 10, 11, 12}, 13);
    recorder->polygon(kX, kY, 7, 8);
    recorder->exactPolygon(kX, {}, 7);
    recorder->gouraudShadedTriangle({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 10);
    recorder->commitSuperPixels();
    // Path pieces are gathered until paint, and the whole path becomes one Shape record. On replay
    // it starts with a clear, which the test never called.
    recorder->outline().addLine(1, 2, 3, 4, 5, true);
    recorder->outline().addArc(1, 2, 3, 4, 5, 6, 7, 8, 9);
    recorder->outline().addArc2(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, true);
    recorder->outline().paint(12, true, false);

    EXPECT_EQ(replay(),
              (Lines{"setSize 1 2 3", "resize 4 5", "affineTransform [ 1 2 3 4 5 6 ] 7 8 0.5", "setClipRect 1 2 3 4",
                     "setBgColor 9", "setBgRoundedClip [ 1 2 3 4 ] 5", "setBgDropShadow 1 2 3 4 5",
                     "line 0.1 2 3 4 5 6", "roundedRect 1 2 3 4 [ 5 5 5 5 ] [ 6 6 6 6 ] 7",
                     "roundedRect 1 2 3 4 [ 5 6 7 8 ] [ 9 10 11 12 ] 13", "polygon [ 1 2.5 3 ] [ 4 5 6 ] 7 8",
                     "exactPolygon [ 1 2.5 3 ] [ ] 7", "gouraudShadedTriangle [ 1 2 3 ] [ 4 5 6 ] [ 7 8 9 ] 10",
                     "commitSuperPixels", "clear", "addLine 1 2 3 4 5 1", "addArc 1 2 3 4 5 6 7 8 9",
                     "addArc2 1 2 3 4 5 6 7 8 9 10 11 1", "paint 12 1 0"}));
    // The dump prints doubles with enough digits to show their exact neighbourhood, so 0.1 appears
    // as 0.10000000000000000555, while the call log rounds it. Shapes and polygons name their
    // colours before their points.
    EXPECT_EQ(dump(),
              (Lines{"SetSize(1, 2, 0x000003)", "Resize(4, 5)", "AffineTransform(1, 2, 3, 4, 5, 6, 0x000007, 8, 0.5)",
                     "SetClipRect(1, 2, 3, 4)", "SetBgColor(0x000009)", "SetBgRoundedClip(1, 2, 3, 4, 0x000005)",
                     "SetBgDropShadow(1, 2, 3, 4, 0x000005)", "Line(0.10000000000000000555, 2, 3, 4, 0x000005, 6)",
                     "RoundedRect(1, 2, 3, 4, 5, 0x000006, 0x000007)",
                     "MultiRoundedRect(1, 2, 3, 4, 5, 6, 7, 8, 0x000009, 0x00000a, 0x00000b, 0x00000c, 0x00000d)",
                     "Polygon(0x000007, 0x000008, [1, 2.5, 3], [4, 5, 6])", "ExactPolygon(0x000007, [1, 2.5, 3], [])",
                     "GouraudShadedTriangle(1, 2, 3, 4, 5, 6, 7, 8, 9, 0x00000a)", "CommitSuperPixels()",
                     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one record, split for width
                     "Shape(0x00000c, true, false, Line, 1, 2, 3, 4, 0x000005, true, Arc, 1, 2, 3, 4, 5, 6, 7, 8, "
                     "0x000009, Arc2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x00000b, true)"}));

    // Nothing is left after the first replay; only records added later come out of the next.
    EXPECT_EQ(replay(), Lines{});
    recorder->resize(6, 7);
    EXPECT_EQ(replay(), Lines{"resize 6 7"});
}

// A group changes how documents paint what it holds, so a pending line ends before it; the dump leaves it out.
TEST_F(Recorder, GroupsEncloseWhatIsDrawnBetweenTheirMarks) {
    recorder->polyLine(0, 0, 10, 0, 5, 1);
    recorder->beginGroup(64);
    recorder->gouraudShadedTriangle({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 10);
    recorder->endGroup();

    EXPECT_EQ(replay(), (Lines{"beginPolyLine", "continuePolyLine 0 0 10 0 5 1", "beginGroup 64",
                               "gouraudShadedTriangle [ 1 2 3 ] [ 4 5 6 ] [ 7 8 9 ] 10", "endGroup"}));
    // The line's first point appears twice because the first pair is reserved for the start of a
    // lead-in, and equals the line's own start when there is none.
    EXPECT_EQ(dump(), (Lines{"PolyLine(0x000005, 1, [0, 0, 0, 0, 10, 0])",
                             "GouraudShadedTriangle(1, 2, 3, 4, 5, 6, 7, 8, 9, 0x00000a)"}));
}

TEST_F(Recorder, ColourDefinitionsComeBackWithTheirArguments) {
    // Two plain colours become a table with the first at 0 and the second at 256.
    recorder->linearGradientColor(1, 2, 3, 4, 5, 6, 7, false);
    // An angle of 90 and a factor of 1 from (10, 20) give a gradient 255 long running left, so it
    // ends at 10 - 255 = -245.
    recorder->gradientColor2(1, kTable, 90, 1, 10, 20, true);
    recorder->radialGradientColor(1, 2, 3, 4, 5, 6, 7, true);
    recorder->angleGradientColor(1, 2, 3, 4, 5, 6, 7, kTable);
    recorder->patternColor(1, kTable, 4, 1, 5, 6);
    recorder->patternColor2(1, "a\"\n\t\xC3\xA9", 2, 3);
    recorder->transformedColor(1, 2, {3, 4, 5, 6, 7, 8});
    recorder->brushedTextureColor(1, 2, 3);
    recorder->lightingColor(1, kTable, 2, 3, 4, 5, 6, true);
    recorder->linearLightingColor(1, kTable, 2, 3, 4, 5, 6, false);
    recorder->radialLightingColor(1, kTable, 2, 3, 4, 5, 6);

    // Definitions alone paint nothing, so the drawing still counts as empty.
    EXPECT_TRUE(recorder->isEmpty());
    EXPECT_EQ(
        replay(),
        (Lines{"linearGradientColor 1 2 3 4 5 [ 0 6 256 7 ] 0", "linearGradientColor 1 10 20 -245 20 [ 0 7 256 8 ] 1",
               "radialGradientColor 1 2 3 4 5 [ 0 6 256 7 ] 1", "angleGradientColor 1 2 3 4 5 6 7 [ 0 7 256 8 ]",
               "patternColor 1 [ 0 7 256 8 ] 4 1 5 6", "patternColor2 1 a\"\n\t\xC3\xA9 2 3",
               "transformedColor 1 2 [ 3 4 5 6 7 8 ]", "brushedTextureColor 1 2 3",
               "lightingColor 1 [ 0 7 256 8 ] 2 3 4 5 6 1", "linearLightingColor 1 [ 0 7 256 8 ] 2 3 4 5 6 0",
               "radialLightingColor 1 [ 0 7 256 8 ] 2 3 4 5 6"}));
    const Lines lines = dump();
    ASSERT_EQ(lines.size(), 11u) << "a signature that does not fit its record adds a warning line";
    EXPECT_EQ(lines[1],
              "LinearGradientColor(0x000001, 10, 20, -245, 20, true, [0x000000, 0x000007, 0x000100, 0x000008])");
    // Quotes and newlines are escaped by name and the tab as \x09, while the bytes above ASCII
    // pass unchanged.
    EXPECT_EQ(lines[5], "PatternColor2(0x000001, 2, 3, \"a\\\"\\n\\x09\xC3\xA9\")");
    // Lighting tables are printed as plain numbers, whereas gradient tables print their positions
    // and colours alike in hexadecimal.
    EXPECT_EQ(lines[10], "RadialLightingColor(0x000001, 0x000002, 3, 4, 5, 6, [0, 7, 256, 8])");
}

TEST_F(Recorder, DumpNamesPaletteColours) {
    // Palette entries without a name stay hexadecimal, as do dynamic colours such as 0xFFFE0003.
    // Data colours are counted from 0xFFFF0008, so 0xFFFF0009 is DataColor + 1.
    const std::pair<uint32_t, std::string> cases[] = {{0xFF000000, "Chart.Transparent"},
                                                      {0xFFFF0000, "Chart.BackgroundColor"},
                                                      {0xFFFF0001, "Chart.LineColor"},
                                                      {0xFFFF0002, "Chart.TextColor"},
                                                      {0xFFFF0003, "0xffff0003"},
                                                      {0xFFFF0006, "Chart.ContextColor2"},
                                                      {0xFFFF0007, "Chart.SameAsMainColor"},
                                                      {0xFFFF0009, "Chart.DataColor + 1"},
                                                      {0xFFFF8000, "0xffff8000"},
                                                      {0xFFFE0003, "0xfffe0003"}};
    for (const auto& [color, name] : cases) {
        recorder->affineTransform({}, toColor(color), 0, 0);
        // The dump returns only new lines, so a case sees just its own record.
        EXPECT_EQ(dump(), Lines{"AffineTransform(0, 0, 0, 0, 0, 0, " + name + ", 0, 0)"});
    }
}

TEST_F(Recorder, ConnectedSegmentsBecomeOneRecord) {
    recorder->polyLine(0, 0, 10, 0, 7, 1);
    // A definition does not interrupt the line being gathered. It is written at once and so lands
    // ahead of the line, which is still pending.
    recorder->linearGradientColor(1, 2, 3, 4, 5, 6, 7, false);
    recorder->polyLine(10, 0, 10, 10, 7, 1);
    // Starts at (20, 0) instead of the last point (10, 10), so the pending line is finished and a
    // new record begins.
    recorder->polyLine(20, 0, 30, 0, 7, 1);
    recorder->setBgColor(1);
    EXPECT_THAT(dump(),
                ElementsAre(StartsWith("LinearGradientColor"), "PolyLine(0x000007, 1, [0, 0, 0, 0, 10, 0, 10, 10])",
                            "PolyLine(0x000007, 1, [20, 0, 20, 0, 30, 0])", "SetBgColor(0x000001)"));
    EXPECT_THAT(replay(), ElementsAre(testing::_, "beginPolyLine", "continuePolyLine 0 0 10 0 7 1",
                                      "continuePolyLine 10 0 10 10 7 1", "beginPolyLine",
                                      "continuePolyLine 20 0 30 0 7 1", "setBgColor 1"));
}

TEST_F(Recorder, LeadInShapesALineButIsNotPainted) {
    // A lead-in gives the direction from which the line arrives but has no colour, so on its own
    // it leaves no record.
    recorder->multiLine(0, 0, 5, 5, 2);
    EXPECT_EQ(dump(), Lines{});
    EXPECT_TRUE(recorder->isEmpty());

    recorder->multiLine(0, 0, 5, 5, 2);
    recorder->polyLine(5, 5, 9, 5, 7, 2);
    recorder->polyLine(9, 5, 9, 9, 8, 3);
    // The change of colour and width at (9, 5) makes this a MultiLine, where a style applies to
    // the coordinates after it. The first two coordinates are the lead-in, from (0, 0) to (5, 5),
    // where the painted line starts.
    EXPECT_EQ(
        dump(),
        Lines{"MultiLine(style, 0x000007, 2, coor, 0, 0, coor, 5, 5, coor, 9, 5, style, 0x000008, 3, coor, 9, 9)"});
    EXPECT_EQ(replay(),
              (Lines{"startPolyLine 0 0 5 5 2", "continuePolyLine 5 5 9 5 7 2", "continuePolyLine 9 5 9 9 8 3"}));
    EXPECT_FALSE(recorder->isEmpty());
}

TEST_F(Recorder, OutlivesTheImagesAndTextsItWasGiven) {
    surface->setColorTable(std::vector{0x111111}, 0);
    GlyphContainer* glyphs = GlyphContainer::create();
    // The last two values are a surrogate pair, which the dump has to join into one character of
    // four UTF-8 bytes.
    for (const int character : {0x61, 0x22, 0xD83D, 0xDE00}) glyphs->glyphs().push_back({.character = character});
    glyphs->glyphs()[1].color = kBackgroundColor;
    // An empty range of glyphs leaves no record, so the replay below shows a single text.
    recorder->text(glyphs, 2, 2, 0, 0, 0);
    recorder->text(glyphs, 0, 4, 5, 6, 7);
    EXPECT_EQ(glyphs->getGlyph(0)->color, Glyph::kTextColor);
    // The palette colour is replaced in the glyph itself by what the table holds when the text is
    // recorded. The marker for the text's own colour stays as it is.
    EXPECT_EQ(glyphs->getGlyph(1)->color, 0x111111);
    // Gives up the test's reference while the recorder still needs the glyphs. The vector and the
    // string below are temporaries, gone before the replay, so the recorder cannot merely point at
    // them.
    glyphs->release();
    recorder->mergeBitMap(std::vector{1, 2}, 2, 3, 4);
    recorder->loadStream(std::string("ab"), 1, 2, 3);

    EXPECT_EQ(replay(), (Lines{"text glyphs 0 4 5 6 7", "mergeBitMap [ 1 2 ] 2 3 4", "loadStream [ a b ] 1 2 3"}));
    EXPECT_EQ(dump()[0], "Text(\"a\\\"\xF0\x9F\x98\x80\", 0, 4, 5, 6, 0x000007)");
}

TEST_F(Recorder, DefinesASymbolOnceAndSurvivesBeingMergedIntoItself) {
    const Owned<MetaDraw> symbol(MetaDraw::create(surface.get()));
    symbol->resize(1, 2);
    recorder->mergeWithScaling(symbol.get(), 1, 2, 3, 4, 5);
    recorder->mergeWithRotation(symbol.get(), 1, 2, 3);
    // Includes the opening bracket, so that the same piece fits behind any record name.
    const std::string id = "(" + std::to_string(symbol->getId());
    // The contents are written once, ahead of the first merge, and both merges refer to them by
    // id.
    EXPECT_EQ(dump(), (Lines{"DefineSymbol" + id + ")", "Resize(1, 2)", "EndDefineSymbol" + id + ")",
                             "MergeWithScaling" + id + ", 1, 2, 3, 4, 5)", "MergeWithRotation" + id + ", 1, 2, 3)"}));
    EXPECT_EQ(replay(),
              (Lines{"defineSymbol symbol", "mergeWithScaling symbol 1 2 3 4 5", "mergeWithRotation symbol 1 2 3"}));

    // Writing out a drawing that contains itself would never end. The definition therefore comes
    // out with nothing between its start and end lines.
    recorder->mergeWithRotation(recorder.get(), 0, 0, 0);
    EXPECT_THAT(dump(), ElementsAre(StartsWith("DefineSymbol"), StartsWith("EndDefineSymbol"), StartsWith("Merge")));
}

TEST_F(Recorder, RemovingTheDynamicLayerDropsItsRecordsAndSymbols) {
    const Owned<MetaDraw> symbol(MetaDraw::create(surface.get()));
    DrawBMP* raster = surface->getBMP();
    recorder->mergeBitMap(kTable, 2, 0, 0);
    // No layer has been started, so the call returns 0 and the bitmap recorded before it is kept,
    // as the replay at the end shows.
    EXPECT_EQ(recorder->removeDynamicLayer(false, raster), 0);
    replay();

    const int start = recorder->initDynamicLayer(raster);
    recorder->mergeWithRotation(symbol.get(), 1, 1, 1);
    // Returns the position at which the layer began, which is where the list now ends.
    EXPECT_EQ(recorder->removeDynamicLayer(true, raster), start);
    // The symbol's definition went with the layer, so it has to be written again; otherwise this
    // merge would refer to a symbol the back-end was not given.
    recorder->mergeWithRotation(symbol.get(), 2, 2, 2);

    CallLog log;
    // Replays from 0 instead of using the fixture's helper, which would go on from the position
    // reached earlier.
    recorder->replay(log, 0);
    EXPECT_EQ(log.calls,
              (Lines{"mergeBitMap [ 0 7 256 8 ] 2 0 0", "defineSymbol symbol", "mergeWithRotation symbol 2 2 2"}));
}

TEST_F(Recorder, ReadsOutputOptions) {
    recorder->setOutputOptions("gone=1");
    // Replaces the earlier options entirely. Keys and values are trimmed and lowercased, the later
    // of two equal keys wins, items without a key are passed over, and a key without a value holds
    // an empty string.
    recorder->setOutputOptions(" Width = 1;width\t= 300.5PX ; ;=x; Bitmap;dpi=-4");
    const Owned<MetaDraw> other(MetaDraw::create(surface.get()));
    other->setOptionSource(recorder.get());

    EXPECT_STREQ(other->getOutputOption("width"), "300.5px");
    EXPECT_STREQ(other->getOutputOption("bitmap"), "");
    // Stored keys are lowercase but the key asked for is not converted, so "Width" finds nothing.
    for (const char* key : {"Width", "gone", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(other->getOutputOption(key), nullptr);
    }
    // The number is read from the front of "300.5px" and the unit is ignored. An empty value gives
    // the default, and so does a negative one where a positive number is asked for.
    EXPECT_EQ(other->getOutputOptionNumber("width", 9), 300.5);
    EXPECT_EQ(other->getOutputOptionNumber("bitmap", 9), 9);
    EXPECT_EQ(other->getOutputOptionNumber("dpi", 9), -4);
    EXPECT_EQ(other->getPositiveOutputOption("dpi", 9), 9);
}

TEST(RecordReader, ReportsAndSkipsWhatItDoesNotUnderstand) {
    RecordBuffer list;
    // Resize reads two fields, so the third is left over: one word, reported as 4 bytes.
    list.record(OpCode::Resize, 1, 2, 3);
    // Path type 9 is unknown and its length cannot be told, so the rest of the record is skipped.
    // The path is still painted, without any pieces.
    list.record(OpCode::Shape, 1, false, false, 9, 0);
    // No resource has the index -1, so the merge is passed over without a call or a report.
    list.record(OpCode::MergeWithRotation, -1, 0.0, 0.0, 0.0);
    // The reported 8 bytes are the two fields; length and opcode are not counted. The length lets
    // the reader go on to the next record.
    list.record(static_cast<OpCode>(23), 0, 0);
    list.record(OpCode::CommitSuperPixels);
    const ResourceTable resources;
    ReaderScratch scratch;

    CallLog log;
    RecordReader replayed(list, 0, scratch);
    replayRecords(replayed, resources, log);
    EXPECT_EQ(log.calls, (Lines{"resize 1 2", "reportError Extra bytes following OpCode 1, skipping 4 bytes", "clear",
                                "reportError Unknown path type 9, skipping 4 bytes", "paint 1 0 0",
                                "reportError Unknown OpCode 23, skipping 8 bytes", "commitSuperPixels"}));

    nqv::ostrstream out;
    // Starts again at 0 with the same scratch space, which the first reader has finished with.
    RecordReader dumped(list, 0, scratch);
    dumpRecords(dumped, resources, out);
    // The dump puts the report in a comment on a line of its own, so the text around it stays
    // readable as records.
    EXPECT_THAT(out.c_str(), testing::EndsWith(")\n/* Unknown OpCode 23, skipping 8 bytes*/\n"));
}

}  // namespace
}  // namespace plotwerk::test
