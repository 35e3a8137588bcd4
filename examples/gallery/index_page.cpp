/*
 * Builds the gallery's page by splitting a template at its placeholder and writing headings, scene
 * cards and source listings into the gap. Listings are read from disk and escaped while the page
 * is written, so the sources must be present at run time. The scenes must arrive grouped by
 * section, since a heading is written wherever the section changes.
 */
#include "index_page.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace plotwerk::gallery {
namespace {

/// Where the scenes go in the template.
constexpr std::string_view kPlaceholder = "<!-- scenes -->";

// Binary mode keeps the bytes as they are. An empty file gives an empty string; one that cannot be
// opened throws.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

// One pass over the input, so the ampersands it writes are not escaped again: "R&D" becomes
// "R&amp;D".
std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            default: html += c;
        }
    }
    return html;
}

const char* headingOf(Section section) {
    switch (section) {
        case Section::kLayers: return "XY layers";
        case Section::kAxesAndText: return "Axes, text and composition";
        case Section::kOtherCharts: return "Pies, meters, polar charts and pyramids";
        case Section::kThreeD: return "Three dimensions";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "";
}

// The summary goes out as it is, while the file's text is escaped so that its includes and
// templates show as text.
void writeListing(std::ostream& out, const std::string& summary, const std::filesystem::path& source) {
    out << "<details><summary>" << summary << "</summary><pre>" << escaped(readFile(source)) << "</pre></details>\n";
}

void writeCard(std::ostream& out, const Scene& scene, const std::filesystem::path& sourceFolder) {
    const std::string& name = scene.name;
    const std::string title = escaped(scene.title);
    out << "<article id='" << name << "'>\n"
        << "<header><h3>" << title << "</h3><a href='" << name << ".png'>PNG</a><a href='" << name
        << ".svg'>SVG</a><a href='" << name << ".pdf'>PDF</a></header>\n"
        << "<img src='" << name << ".png' alt='" << title << "'>\n";
    // A scene's name is the stem of the file that defines it, which is why the source can be found
    // from the name.
    writeListing(out, name + ".cpp", sourceFolder / "scenes" / (name + ".cpp"));
    out << "</article>\n";
}

}  // namespace

void writeIndexPage(const std::vector<const Scene*>& scenes, const std::filesystem::path& sourceFolder,
                    const std::filesystem::path& file) {
    const std::string page = readFile(sourceFolder / "index_template.html");
    const std::size_t gap = page.find(kPlaceholder);
    if (gap == std::string::npos) throw std::runtime_error("the page template has no place for the scenes");

    // Opened only after the template has proved usable, so a missing placeholder leaves an earlier
    // page untouched.
    std::ofstream out(file, std::ios::binary);
    out << page.substr(0, gap);
    std::optional<Section> section;
    for (const Scene* scene : scenes) {
        // An empty optional equals no section, so the first scene gets a heading too, even in the
        // section with value 0.
        if (section != scene->section) out << "<h2>" << headingOf(scene->section) << "</h2>\n";
        section = scene->section;
        writeCard(out, *scene, sourceFolder);
    }
    out << "<h2>The style that the scenes share</h2>\n";
    for (const char* name : {"style.h", "style.cpp"}) {
        out << "<article>";
        writeListing(out, name, sourceFolder / name);
        out << "</article>\n";
    }
    out << page.substr(gap + kPlaceholder.size());
    // Flushing here brings out a late write error, which the stream's destructor would swallow. A
    // failed open or earlier write also ends up here.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace plotwerk::gallery
