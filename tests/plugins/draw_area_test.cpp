/*
 * Draws through the host's KVDrawAreaTQZ object and checks its output, its answers to nil and how
 * long it lives. Each test starts with a 40 by 30 area held by the fixture.
 */
#include "plugins/plugin_test.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using host::Value;

class HostDrawArea : public PluginTest {
protected:
    HostDrawArea() { area_.call("setSize", 40, 30); }

    // Built after host_ and released before the base destructor counts the live objects.
    Value area_ = host_.create("KVDrawAreaTQZ");
};

TEST_F(HostDrawArea, GivesItsDrawingAsPictureBytesAndFile) {
    area_.call("polygon", std::vector{5, 20, 20, 5}, std::vector{5, 5, 20, 20}, host::Color{0xFF0000},
               host::Color{0x0000FF});
    const Value picture = area_.call("outPicture");
    // The polygon spans 5 to 20 both ways, so x = 5 lies on its red edge, (10, 10) in the blue
    // filling and (39, 29), the last pixel, on the white background.
    EXPECT_EQ(picture.toImage().at(5, 10), 0xFF0000u);
    EXPECT_EQ(picture.toImage().at(10, 10), 0x0000FFu);
    EXPECT_EQ(picture.toImage().at(39, 29), 0xFFFFFFu);

    const std::string path = scratchPath("drawing.png");
    EXPECT_TRUE(area_.call("out", host::folderItem(path)).toBool());
    const Value bytes = area_.call("outPNG");
    EXPECT_EQ(bytes.toString(), readFile(path));
    EXPECT_EQ(bytes.toText().encoding, kEncodingNone);
}

TEST_F(HostDrawArea, RaisesForANilFileButIgnoresANilSurface) {
    EXPECT_THAT([&] { area_.call("out", nullptr); }, Raises("NilObjectException: folderitem is nil"));
    area_.call("merge", nullptr, 0, 0, 7, 0);
    area_.call("tile", host_.instantiate("KVDrawAreaTQZ"), 0);
}

TEST_F(HostDrawArea, LivesAsLongAsItsPreparedText) {
    const Value text = area_.call("text", "Plotwerk", "", 10);
    // The text must keep the area alive from here on, since drawing still needs it.
    area_ = nullptr;
    text.call("draw", 0, 0, 0x000000);
    EXPECT_GT(text.call("getWidth").toInt(), 30);

    text.call("destroy");
    // Only the host object of the text is left; the area went with destroy.
    EXPECT_EQ(host_.liveCount(), 1);
    EXPECT_THAT([&] { text.call("destroy"); }, Raises(kNotInitialised));
}

}  // namespace
}  // namespace plotwerk::test
