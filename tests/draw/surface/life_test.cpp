/*
 * Checks how long things live and who shares them: shapes and named images, ids and drawing inside
 * a dynamic layer, and what a sub-surface has in common with its parent. A colour's definition is
 * often recorded only at its first use, so many tests draw with an id and count definitions in
 * newRecords() or in a dump. The search path, font table and anti-alias values are covered at the
 * end.
 */
#include "base/file.h"
#include "draw/shape.h"
#include "draw/text_anti_alias.h"
#include "support/system.h"
#include "surface_test.h"

namespace plotwerk::test {
namespace {

using SurfaceLife = SurfaceTest;

struct CountedShape : Shape {
    // Inside the initialiser count means the parameter; ++count yields that same int, so the
    // member refers to the caller's counter, which must outlive the shape.
    explicit CountedShape(int& count) : count(++count) {}
    ~CountedShape() override { --count; }
    int getWidth() const override { return 1; }
    int getHeight() const override { return 1; }
    void paintAt(DrawArea*, int, int) override {}

    int& count;
};

TEST_F(SurfaceLife, SizeAndClipAreKeptInRange) {
    area->setClipRect(-10, -10, 10000, 10000);
    EXPECT_THAT(clipRect(), ElementsAre(0, 0, 199, 99));
    // With offsets 3 and 5 and a spread of 4, the shadow adds 3 + 4 = 7 columns on one side and 4
    // - 3 = 1 on the other, so 208 in all. Vertically 5 + 4 = 9 rows are enough, giving 109.
    area->setBgDropShadow(kBlack, 3, 5, 4, kWhite);
    EXPECT_THAT(clipRect(), ElementsAre(0, 0, 207, 108));
    EXPECT_EQ(area->getPixels().size(), 208 * 109);
    area->setSize(0, -5, kWhite);
    EXPECT_THAT(clipRect(), ElementsAre(0, 0, 0, 0));
}

TEST_F(SurfaceLife, TheLastReferenceFreesShapesAndNamedImages) {
    int alive = 0;
    DrawArea* image = DrawArea::create();
    image->addShape(new CountedShape(alive));
    area->addNamedDrawArea("logo", image);
    // The first image keeps the name. The surface owns what it is given, including this rejected
    // one, so the test does not free it.
    area->addNamedDrawArea("logo", DrawArea::create());
    EXPECT_EQ(area->getNamedDrawArea("logo"), image);
    EXPECT_EQ(area->getNamedDrawArea("Logo"), nullptr);
    EXPECT_EQ(area->addShape(new CountedShape(alive)), 0);
    EXPECT_EQ(area->getShape(1), nullptr);

    DrawArea* second = area->addRef();
    // This drops one of two references; both shapes, one of them held through the named image,
    // must survive until destroy() drops the other.
    area.reset();
    EXPECT_EQ(alive, 2);
    second->destroy();
    EXPECT_EQ(alive, 0);
}

TEST_F(SurfaceLife, ADynamicLayerTakesItsDrawingColoursAndSizeAway) {
    area->rect(0, 0, 9, 9, kBlue, kBlue);
    area->initDynamicLayer();
    const int gradient = area->gradientColor(0, 0, 10, 0, kRed, kGreen);
    area->rect(0, 0, 9, 9, kRed, kRed);
    EXPECT_EQ(area->getPixel(5, 5), kRed);

    for (const bool keepOriginal : {true, false}) {
        area->initDynamicLayer();
        // Getting the gradient's id again shows that starting the layer anew has released the ids
        // made in it. The new size must be undone with both values of keepOriginal.
        EXPECT_EQ(area->newDynamicColor(), gradient);
        area->setSize(20, 30, kBlack);
        area->removeDynamicLayer(keepOriginal);
        EXPECT_EQ(area->getPixel(5, 5), kBlue);
        EXPECT_THAT(clipRect(), ElementsAre(0, 0, 199, 99));
        EXPECT_EQ(area->getPixels().size(), 200 * 100);
    }
}

TEST_F(SurfaceLife, AColourFirstUsedInADynamicLayerIsDefinedAgainAfterIt) {
    const int lighting[] = {0, 512, 256, 2048};
    const int gradient = area->gradientColor(0, 0, 10, 0, kRed, kGreen);
    const std::pair<int, const char*> cases[] = {
        {area->dashLineColor(kRed, 0x505), "DashLineColor("},
        {area->halfColor(gradient), "AdjustBrightness("},
        {area->adjustedGradientColor(lighting, kRed, 0, 1, kRelativeGradientStart, 0), "RelativeLinearGradientColor("},
        {area->adjustedGradientColor(lighting, gradient, 0, 1, kRelativeGradientStart, 0), "RelativeLinearLighting"}};
    for (const auto& [color, definition] : cases) {
        // The definition is recorded inside the layer and disappears with it, first on the restart
        // and then on removal. If the colour still counted as defined, the line drawn afterwards
        // would refer to nothing.
        for (int round = 0; round < 2; ++round) {
            area->initDynamicLayer();
            area->hline(0, 9, 0, color);
        }
        area->removeDynamicLayer(false);
        area->hline(0, 9, 0, color);
        EXPECT_THAT(newRecords(), Contains(StartsWith(definition)).Times(1));
    }
}

TEST_F(SurfaceLife, ASubSurfaceDrawnInADynamicLayerKeepsItsColoursAfterIt) {
    const int dashed = area->dashLineColor(kRed, 0x505);
    const Owned<DrawArea> symbol(area->createSubDrawArea(20, 5));
    area->initDynamicLayer();
    // The line belongs to the symbol and outlasts the layer, but the dash definition it needs does
    // not, so the merge below has to bring it back.
    symbol->hline(0, 19, 2, dashed);
    area->removeDynamicLayer(false);

    area->merge(symbol.get(), 0, 0, kTopLeft, 0);
    EXPECT_THAT(newRecords(), Contains(StartsWith("DashLineColor(")).Times(1));
    EXPECT_THAT(textOf(area->outSVG2("")), HasSubstr("stroke-dasharray"));
    EXPECT_EQ(area->getPixel(2, 2), kRed);
}

TEST_F(SurfaceLife, AColourMadeOnASubSurfaceInADynamicLayerIsDefinedAgainAfterIt) {
    const Owned<DrawArea> symbol(area->createSubDrawArea(20, 5));
    // Unlike in the test before, the id comes from the symbol itself, although its first use is
    // again inside the parent's layer.
    const int dashed = symbol->dashLineColor(kRed, 0x505);
    area->initDynamicLayer();
    symbol->hline(0, 19, 2, dashed);
    area->removeDynamicLayer(false);

    area->merge(symbol.get(), 0, 0, kTopLeft, 0);
    EXPECT_THAT(textOf(area->outSVG2("")), HasSubstr("stroke-dasharray"));
    EXPECT_EQ(area->getPixel(2, 2), kRed);
}

TEST_F(SurfaceLife, ASubSurfaceSharesColoursAndShapesWithItsParent) {
    int alive = 0;
    area->setColorTable(std::vector{kGreen}, 0);
    area->addShape(new CountedShape(alive));
    {
        const Owned<DrawArea> child(area->createSubDrawArea(30, 40));
        EXPECT_EQ(child->getShape(0), area->getShape(0));
        const int pattern = child->patternColor(std::vector{kPalette}, 1, 0, 0);
        // Parent and child draw ids from one sequence; separate counters could give the same id to
        // two colours.
        EXPECT_EQ(area->newDynamicColor(), pattern + 1);
        child->surface(0, 39, 29, 39, 0, 39, kTransparent, pattern);
        child->mergeIntoParent(10, 20, 0);
    }
    EXPECT_EQ(area->getPixel(25, 40), kGreen);
    // The shape still refers to the local counter. The fixture would free the surface only after
    // this function has returned, when the counter no longer exists.
    area.reset();
}

TEST_F(SurfaceLife, AColourMadeOnASubSurfaceIsCopiedToTheParentAtItsFirstUseThere) {
    const Owned<DrawArea> child(area->createSubDrawArea(20, 10));
    const int gradient = child->linearGradientColor(0, 0, 20, 0, kRed, kBlue, false);
    child->hline(0, 19, 2, gradient);
    child->hline(0, 19, 4, child->dashLineColor(gradient, 0x505));
    EXPECT_THAT(newRecords(), Contains(StartsWith("LinearGradientColor(")).Times(0));

    // The first line on the parent brings the definition along, and the second must find it
    // already there.
    for (const int copies : {1, 0}) {
        area->hline(0, 19, 20, gradient);
        EXPECT_THAT(newRecords(), Contains(StartsWith("LinearGradientColor(")).Times(copies));
    }
}

TEST_F(SurfaceLife, ALazyColourMadeOnASubSurfacePaintsOnItsParent) {
    const Owned<DrawArea> child(area->createSubDrawArea(20, 10));
    const int dashed = child->dashLineColor(kRed, 0x0A0A);
    area->hline(0, 39, 50, dashed);
    // 0x0A0A means 10 pixels on and 10 off, so 40 pixels hold two full periods and 20 red ones
    // wherever the pattern starts.
    int red = 0;
    for (int x = 0; x < 40; ++x) red += area->getPixel(x, 50) == kRed;
    EXPECT_EQ(red, 20);
}

TEST_F(SurfaceLife, AMergedSubSurfaceCopiesTheColoursDefinedAboveItAfterTheMerge) {
    const int before = area->linearGradientColor(0, 0, 20, 0, kRed, kBlue, false);
    const Owned<DrawArea> child(area->createSubDrawArea(20, 10));
    child->mergeIntoParent(0, 0, 0);
    const int after = area->linearGradientColor(0, 0, 20, 0, kGreen, kBlue, false);
    const int dashedAfter = area->dashLineColor(after, 0x505);
    const auto copiesInChild = [&](const char* definition) {
        const std::string dump = textOf(child->outAGF2());
        int count = 0;
        // The leading line break in the search text keeps a name from matching in the middle of a
        // line. Moving on by one character avoids finding the same place again.
        for (size_t at = 0; (at = dump.find(definition, at)) != std::string::npos; ++at) ++count;
        return count;
    };
    // The colour, then how many gradients and dashes the child's own list holds after a line in it.
    const std::tuple<int, int, int> cases[] = {{before, 0, 0}, {after, 1, 0}, {after, 1, 0}, {dashedAfter, 1, 1}};
    for (int row = 0; const auto& [color, gradients, dashes] : cases) {
        SCOPED_TRACE(row);
        child->hline(0, 19, 2 * row++, color);
        EXPECT_EQ(copiesInChild("\nLinearGradientColor("), gradients);
        EXPECT_EQ(copiesInChild("\nDashLineColor("), dashes);
    }
    EXPECT_EQ(area->getPixel(0, 0), kRed);
    EXPECT_EQ(area->getPixel(0, 2), kGreen);
    EXPECT_EQ(area->getPixel(0, 6), kGreen);
    EXPECT_EQ(area->getPixel(5, 6), kWhite);
}

TEST_F(SurfaceLife, ATurnedSubSurfaceIsPlacedByItsBoundingBox) {
    const Owned<DrawArea> child(area->createSubDrawArea(30, 40));
    // The box's top left corner stays at (10, 20) while the child's origin moves with the
    // anticlockwise turn. At 90 degrees the box is 40 by 30 and the origin is at its lower left, y
    // = 20 + 30 = 50. -90 is recorded as 270.
    const std::pair<double, const char*> cases[] = {{0, ", 10, 20, 0)"},
                                                    {90, ", 10, 50, 90)"},
                                                    {180, ", 40, 60, 180)"},
                                                    {270, ", 50, 20, 270)"},
                                                    {-90, ", 50, 20, 270)"}};
    for (const auto& [angle, ending] : cases) {
        child->mergeIntoParent(10, 20, angle);
        EXPECT_THAT(newRecords().back(), EndsWith(ending));
    }
    area->mergeIntoParent(0, 0, 0);
    EXPECT_THAT(newRecords(), IsEmpty());
}

TEST_F(SurfaceLife, FilesAreFoundAlongTheSearchPath) {
    const std::string plain = scratchPath("plain");
    const std::string colon = scratchPath("a:b");
    runCommand("mkdir '" + plain + "' '" + colon + "'");
    writeScratchFile("plain/probe", "p");
    writeScratchFile("a:b/probe", "c");
    const auto firstByte = [this](const std::string& searchPath, const std::string& name) {
        area->setSearchPath(searchPath.c_str());
        const File file(area->openFile(name.c_str(), "rb"));
        return file ? std::fgetc(file.get()) : EOF;
    };
    // Empty entries, a closing slash and blanks before the name are tolerated. An entry ended by a
    // semicolon may contain a colon, but after the last semicolon colons separate: there a:b falls
    // apart into two directories, and the file is not found. A name with a full path is opened
    // directly.
    EXPECT_EQ(firstByte("missing::" + plain + "/", " \tprobe"), 'p');
    EXPECT_EQ(firstByte(colon + ";" + plain, "probe"), 'c');
    EXPECT_EQ(firstByte("missing;" + colon, "probe"), EOF);
    EXPECT_EQ(firstByte(colon + ";", plain + "/probe"), 'p');
    area->setSearchPath(nullptr);
    EXPECT_EQ(area->getSearchPath(), nullptr);
}

TEST_F(SurfaceLife, FontNamesGoThroughTheTable) {
    // Null and empty names keep the defaults. A default may itself be a table reference: italic
    // goes through font6 to six.ttf.
    area->setDefaultFonts(nullptr, "", "font6", nullptr);
    area->setFontTable(6, "six.ttf");
    area->setFontTable(256, "ignored.ttf");
    // Table indexes end at 255; 256 falls back to the normal font, while the unset entry 5 gives
    // an empty name. Names that are not exactly "font" and a number pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "arial.ttf"}, {"normal", "arial.ttf"},  {"bold", "arialbd.ttf"},    {"italic", "six.ttf"},
        {"font0", "arial.ttf"}, {"font3", "arialbi.ttf"}, {"font256", "arial.ttf"},   {"font5", ""},
        {"font", "font"},       {"fontx", "fontx"},       {"font1.ttf", "font1.ttf"}, {"Bold", "Bold"}};
    for (const auto& [name, font] : cases) EXPECT_STREQ(area->resolveFontName(name), font);
}

TEST(TextAntiAlias, GammaIsPackedAboveTheMode) {
    // The gamma in hundredths sits above six low bits: 220 * 64 + 5 = 14085. It is capped at 1023,
    // so 20 gives 1023 * 64 + 5 = 65477, and a negative gamma adds nothing to the mode.
    EXPECT_EQ(ClearTypeColor(2.2), 14085);
    EXPECT_EQ(ClearTypeColor(20), 65477);
    EXPECT_EQ(ClearTypeMono(-1), kClearTypeMono);
}

}  // namespace
}  // namespace plotwerk::test
