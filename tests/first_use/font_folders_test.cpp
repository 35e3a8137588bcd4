// What is settled by the first use of the library needs a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw/draw_area.h"
#include "draw/ttf_text.h"

namespace plotwerk {
namespace {

bool opens(const char* font) { return TTFText::test(font, 0, 10, 10, 0, nullptr, 0); }

TEST(FontFolders, AreFixedByTheFirstUseOfAFont) {
    setenv("FONTPATH", "/usr/share/fonts/truetype/dejavu", 1);
    EXPECT_TRUE(opens("DejaVuSans.ttf"));
    EXPECT_TRUE(opens("arial.ttf"));

    DrawArea::setCustomFontSearchPath("/nowhere");
    EXPECT_TRUE(opens("arial.ttf"));
}

}  // namespace
}  // namespace plotwerk
