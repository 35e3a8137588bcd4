// PDF documents as independent programs read them: qpdf for their form, poppler for their picture and text.
#pragma once

#include "writer_support.h"

namespace plotwerk::test {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Expects qpdf to accept a file without a warning.
inline void expectWellFormedPdf(const std::string& path) {
    const CommandResult result = runCommand("qpdf --check " + path);
    EXPECT_EQ(result.status, 0) << result.output;
}

/// The text of a document with its streams decompressed.
inline std::string expandPdf(std::string_view document) {
    const std::string path = writeScratchFile("packed.pdf", document);
    const std::string expanded = scratchPath("expanded.pdf");
    expectQuietSuccess("qpdf --stream-data=uncompress " + path + " " + expanded);
    return readFile(expanded);
}

/// Checks a file and returns the path of its picture at 96 dots per inch.
inline std::string renderPdf(const std::string& path) {
    expectWellFormedPdf(path);
    expectQuietSuccess("pdftoppm -r 96 -png -singlefile " + path + " " + path);
    return path + ".png";
}

/// The same through poppler's other renderer, which reads some constructs differently.
inline std::string renderPdfThroughCairo(const std::string& path) {
    expectWellFormedPdf(path);
    expectQuietSuccess("pdftocairo -r 96 -png -singlefile " + path + " " + path + ".cairo");
    return path + ".cairo.png";
}

}  // namespace plotwerk::test
