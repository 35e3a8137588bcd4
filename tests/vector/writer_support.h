// What the tests of both writers need.
#pragma once

#include <gtest/gtest.h>

#include "draw/glyph.h"
#include "support/outputs.h"
#include "support/system.h"

namespace plotwerk::test {

// A failure here does not end the test, so the caller goes on. Captured output counts as a failure
// even with status 0, which catches a tool that only warns.
inline void expectQuietSuccess(const std::string& command) {
    const CommandResult result = runCommand(command);
    EXPECT_EQ(result.status, 0) << command;
    EXPECT_EQ(result.output, "") << command;
}

/// Checks a file and returns the path of its picture.
inline std::string renderSvg(const std::string& path) {
    // Without --noout, xmllint would print the document itself and the check for empty output
    // would fail.
    expectQuietSuccess("xmllint --noout --nonet " + path);
    expectQuietSuccess("rsvg-convert -o " + path + ".png " + path);
    return path + ".png";
}

struct FakeFace final : FontFace {
    std::shared_ptr<const FontGlyph> getGlyph(int, int) override {
        // A new glyph for each call, whatever the arguments, made from this face alone.
        return std::make_shared<FontGlyph>(FontGlyph{this});
    }
    const FontMetrics& metrics() const override { return measures; }
    bool isItalic() const override { return isStyled; }
    bool isBold() const override { return isStyled; }
    bool isSyntheticItalic() const override { return isSynthetic; }
    bool isSyntheticBold() const override { return isSynthetic; }
    int getPixelSize() const override { return 13; }
    const char* getFamilyName() const override { return family; }
    const char* getPostscriptName() const override { return nullptr; }
    // Points into `path`, so it holds only until `path` changes or the face goes.
    const char* getFontId() const override { return path.c_str(); }
    int getFaceIndex() const override { return index; }

    const char* family = "F";
    std::string path;
    int index = 0;
    // One flag answers for italic and bold together, as `isSynthetic` does for their synthetic
    // forms.
    bool isStyled = false;
    bool isSynthetic = false;
    FontMetrics measures;
};

}  // namespace plotwerk::test
