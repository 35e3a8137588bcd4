// PDF documents as independent programs read them: qpdf for their form, poppler for their picture and text.
#pragma once

#include <cmath>
#include <regex>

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

/// The largest magnitude of a real number that PDF readers are bound to hold.
inline constexpr double kLargestHeldReal = 32767;

/// The largest magnitude of a number in the operators of a document and in the arrays of its dictionaries, which hold
/// its coordinates and matrices. Streams that are not text, such as fonts and images, are passed over.
inline double largestNumberIn(std::string_view document) {
    const std::string text = expandPdf(document);
    double largest = 0;
    const auto scan = [&largest](const std::string& part) {
        static const std::regex number(R"((^|[\s\[])(-?[0-9]*\.?[0-9]+)(?=[\s\]]))");
        for (auto it = std::sregex_iterator(part.begin(), part.end(), number); it != std::sregex_iterator(); ++it)
            largest = std::max(largest, std::abs(std::stod((*it)[2].str())));
    };
    static const std::regex array(R"(\[[^\[\]]*\])");
    size_t at = 0;
    while ((at = text.find(" 0 obj\n", at)) != std::string::npos) {
        const size_t end = text.find("endobj", at);
        const std::string object = text.substr(at, end - at);
        at = end;
        const size_t stream = object.find("stream\n");
        const std::string dictionary = object.substr(0, stream);
        for (auto it = std::sregex_iterator(dictionary.begin(), dictionary.end(), array); it != std::sregex_iterator();
             ++it)
            scan(it->str());
        if (stream == std::string::npos) continue;
        const std::string data = object.substr(stream + 7);
        const bool isText = std::all_of(data.begin(), data.end(), [](unsigned char c) { return c < 0x80 && c != 0; });
        if (isText) scan(data);
    }
    return largest;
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
