/*
 * Checks how shading effects are packed into one int, told apart, and unpacked into lighting
 * tables. Intensities become bytes, the bytes make up an effect, and the get functions fill a
 * table supplied by the caller. Brightness in these tables is scaled so that 1024 stands for 1.
 */
#include "draw/shading_effect.h"

#include <gmock/gmock.h>

#include <climits>

namespace plotwerk {
namespace {

using testing::ElementsAre;

TEST(ShadingEffect, IntensitiesSurviveTheirByte) {
    // Up to 1 the code counts hundredths. Above that the steps widen, so that 2 is 164 and even
    // 1280 fits the byte as 228.
    for (const auto& [intensity, code] : {std::pair{0.0, 0}, {0.5, 50}, {1.0, 100}, {2.0, 164}, {1280.0, 228}}) {
        EXPECT_EQ(encodeIntensity(intensity), code);
        EXPECT_DOUBLE_EQ(decodeIntensity(code), intensity);
    }
    EXPECT_EQ(encodeIntensity(-1), 0);
}

TEST(ShadingEffect, KindsAreToldApart) {
    const struct {
        int effect;
        bool cylinder, bar, flat, glassOrCylinder;
    } cases[] = {{0x674B3232, true, false, false, true}, {0x10008F4B, false, true, false, false},
                 {-0x600003, false, false, true, false}, {0x602003, false, false, false, false},
                 {-0x10000, false, false, false, true},  {INT_MIN, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        EXPECT_EQ(isCylinderEffect(c.effect), c.cylinder);
        EXPECT_EQ(isBarLighting(c.effect), c.bar);
        EXPECT_EQ(isFlatBorder(c.effect), c.flat);
        EXPECT_EQ(isGlassOrCylinderEffect(c.effect), c.glassOrCylinder);
    }
}

TEST(ShadingEffect, OnlyAnAutomaticCylinderTakesADefaultOrientation) {
    const int automatic = phongLighting(0.5, 0.5, 0.75, 8);
    // From the low byte up: 0x32 is 50 for 0.5, twice, and 0x4B is 75 for 0.75.
    EXPECT_EQ(automatic, 0x674B3232);
    const int lying = setDefaultCylinderOrientation(automatic, 6);
    EXPECT_EQ(getCylinderOrientation(lying), kLyingCylinder);
    // The orientation is already set, so a second default changes nothing. The next line passes 3,
    // which is no cylinder and also comes back unchanged.
    EXPECT_EQ(setDefaultCylinderOrientation(lying, 2), lying);
    EXPECT_EQ(setDefaultCylinderOrientation(3, 2), 3);
    double values[4];
    EXPECT_THAT(getPhongLighting(values, lying).toVector(), ElementsAre(0.5, 0.5, 0.75, 8));
}

TEST(ShadingEffect, BarLightingIsSoftenedForANegativeDirection) {
    int table[kBarLightingTableSize];
    const int effect = encodeBarLighting(0.75, 1);
    EXPECT_THAT(getBarLighting(table, effect, 1).toVector(), ElementsAre(0, 1024, 256, 768));
    // Both ends move a third of their difference towards each other: 256 / 3 is about 85, giving
    // 1024 - 85 = 939 and 768 + 85 = 853.
    EXPECT_THAT(getBarLighting(table, effect, -1).toVector(), ElementsAre(0, 939, 256, 853));
}

TEST(ShadingEffect, ACylinderProfilePeaksInTheMiddleAndFitsItsTable) {
    int table[kCylinderLightingTableSize];
    const int effect = phongLighting(0.5, 0.5, 0.75, 8);
    EXPECT_EQ(getShearedCylinderLighting(table, effect, 3, 0).size(), 34);
    // The 34 entries are 17 pairs of position and brightness. The edge has 0.5 · 1024 = 512, and
    // the middle, at 128 of 256, has (0.5 + 0.5 + 0.75) · 1024 = 1792.
    EXPECT_THAT(std::vector({table[1], table[16], table[17], table[32]}), ElementsAre(512, 128, 1792, 256));
    EXPECT_TRUE(getShearedCylinderLighting(table, effect, 0, 0).empty());
    // The table is a fixed array of the caller's, so no extent, however large, may yield more
    // entries than it holds.
    for (const int extent : {63, 64, 127, 5000, INT_MAX}) {
        EXPECT_LE(getShearedCylinderLighting(table, effect, extent, extent).size(), kCylinderLightingTableSize);
    }
}

}  // namespace
}  // namespace plotwerk
