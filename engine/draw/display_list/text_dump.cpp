/*
 * Writes display list records as text, by default one call per record with its arguments in
 * parentheses. The operation's name and a signature string come from a table of codes, and each
 * signature letter says how to read and print one field. Records with a variable layout, or with
 * content held in the resource table, have their own writers. Warnings appear in the output as
 * comments.
 */
#include "draw/display_list/text_dump.h"

#include <cstdio>

#include "base/color.h"
#include "base/number_text.h"
#include "base/utf8.h"
#include "draw/display_list/tile_grid.h"
#include "draw/glyph.h"
#include "draw/meta_draw.h"

namespace plotwerk {
namespace {

constexpr int kDoubleDigits = 20;

std::string hexText(const char* format, uint32_t value) {
    // Room for the longest result in use, "0x" with eight digits and the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The named colours are tested first, so they keep their names even if they lie in one of the
// ranges below. As an example, kDataColor + 2 becomes "Chart.DataColor + 2", and what fits no
// range is written as hexadecimal bits.
std::string colorText(int color) {
    constexpr int kContextColor = kPalette + 4;
    constexpr int kPaletteEnd = kPalette + 0x8000;
    switch (color) {
        case kTransparent: return "Chart.Transparent";
        case kBackgroundColor: return "Chart.BackgroundColor";
        case kLineColor: return "Chart.LineColor";
        case kTextColor: return "Chart.TextColor";
        case kSameAsMainColor: return "Chart.SameAsMainColor";
    }
    if (color >= kDataColor && color < kPaletteEnd) return "Chart.DataColor + " + std::to_string(color - kDataColor);
    if (color >= kContextColor && color < kDataColor)
        return "Chart.ContextColor" + std::to_string(color - kContextColor);
    return hexText("0x%06x", colorBits(color));
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"') {
            result += "\\\"";
        } else if (c == '\n') {
            // Line breaks are escaped, so a text cannot split its record over several lines.
            result += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            result += hexText("\\x%02x", static_cast<uint32_t>(c));
        } else {
            result += c;
        }
    }
    return result + '"';
}

// Rebuilds the text from the glyphs `first` to `end` - 1 and stops early at a glyph whose
// character is 0.
std::string charactersOf(const GlyphContainer& glyphs, int first, int end) {
    std::string text;
    for (int i = first; i < end && glyphs.getGlyph(i)->character != 0; ++i) {
        auto character = static_cast<char32_t>(glyphs.getGlyph(i)->character);
        const auto following = static_cast<char32_t>(i + 1 < end ? glyphs.getGlyph(i + 1)->character : 0);
        // Characters outside the basic plane take two glyphs: 0xD83D and 0xDE00 join to U+1F600.
        // The extra increment skips the second half, and a high half at the end of the range finds
        // 0 after it and stays single.
        if (isHighSurrogate(character) && isLowSurrogate(following)) {
            character = joinSurrogates(character, following);
            ++i;
        }
        appendUtf8(text, character);
    }
    return text;
}

class Dump {
public:
    Dump(RecordReader& in, const ResourceTable& resources, nqv::ostream& out)
        : in_(in), resources_(resources), out_(out) {}

    void run() {
        while (in_.nextRecord()) {
            // Handled before the table lookup because writeTiles writes whole lines, names
            // included, and possibly several of them.
            if (in_.opCode() == OpCode::Tiles) {
                writeTiles();
                continue;
            }
            // They change how documents paint, not what the drawing holds.
            if (in_.opCode() == OpCode::BeginGroup || in_.opCode() == OpCode::EndGroup) continue;
            const OpCodeInfo* info = opCodeInfo(in_.opCode());
            // An unknown code ends the dump, whereas a replay goes on with the next record.
            if (!info) return warn(kUnknownOpCode, static_cast<int>(in_.opCode()));
            out_ << info->name << '(';
            writeArguments(info->signature);
            out_ << ")\n";
            // Stays silent after a warning from the argument writers, since that has already moved
            // the reader to the record's end.
            if (in_.hasFields()) warn(kExtraBytes, static_cast<int>(in_.opCode()));
        }
        out_.flush();
    }

private:
    void writeArguments(const char* signature) {
        switch (in_.opCode()) {
            case OpCode::MultiLine: return writeRunItems();
            case OpCode::Shape: return writeShape();
            case OpCode::Text: return writeText();
            case OpCode::DefineSymbol: return writeSymbol();
            default: return writeFields(signature);
        }
    }

    void writeFields(std::string_view signature) {
        for (size_t i = 0; i < signature.size(); ++i) {
            // Checked before each field, because reading past the end would give zeros that look
            // like data. With the signature "iix" and only two words left, two numbers are written
            // and the warning names position 2.
            if (!in_.hasFields()) {
                return warn("Insufficient input when reading format list " + std::string(signature) + " at",
                            static_cast<int>(i));
            }
            if (i > 0) out_ << ", ";
            writeField(signature[i]);
        }
    }

    void writeField(char type) {
        switch (type) {
            case 'i': out_ << in_.read<int>(); break;
            case 'x': out_ << colorText(in_.read<int>()); break;
            case 'b': out_ << (in_.read<bool>() ? "true" : "false"); break;
            case 'd': out_ << nqv::toGeneral(in_.read<double>(), kDoubleDigits); break;
            case 's': out_ << quoted(in_.read<const char*>()); break;
            // A capital letter stands for an array, whose elements are written as the small letter
            // says.
            case 'I': writeArray('i'); break;
            case 'X': writeArray('x'); break;
            case 'D': writeArray('d'); break;
        }
    }

    void writeArray(char elementType) {
        out_ << '[';
        // The count comes from the record and may exceed what is there, so the loop also ends with
        // the fields. A negative count writes an empty pair of brackets. Elements are read one at
        // a time and need no scratch array.
        for (int i = 0, count = in_.read<int>(); i < count && in_.hasFields(); ++i) {
            if (i > 0) out_ << ", ";
            writeField(elementType);
        }
        out_ << ']';
    }

    void writeRunItems() {
        for (const char* separator = ""; in_.hasFields(); separator = ", ") {
            const bool isStyle = static_cast<RunItem>(in_.read<int>()) == RunItem::Style;
            out_ << separator << (isStyle ? "style, " : "coor, ");
            // If the item is cut short, the warning skips to the record's end, and the outer loop
            // stops as well.
            writeFields(isStyle ? "xi" : "dd");
        }
    }

    void writeShape() {
        writeFields("xbb");
        while (in_.hasFields()) {
            out_ << ", ";
            const int kind = in_.read<int>();
            const OpCodeInfo* edge = edgeInfo(kind);
            // Without a signature there is no way to find the next edge, so the rest of the shape
            // is skipped.
            if (!edge) return warn(kUnknownEdgeKind, kind);
            out_ << edge->name << ", ";
            writeFields(edge->signature);
        }
    }

    void writeText() {
        const auto [id, first, end] = in_.readAll<int, int, int>();
        const GlyphContainer* glyphs = resources_.glyphs(id);
        // An unknown container or a reversed range gives the bare word null, which the missing
        // quotes tell apart from a text that reads "null".
        out_ << (glyphs && end >= first ? quoted(charactersOf(*glyphs, first, end)) : "null");
        out_ << ", " << first << ", " << end << ", ";
        writeFields("iix");
    }

    /// A few tiles as the merges that they stand for; more as one line, which would otherwise have no bound.
    void writeTiles() {
        const TilesRecord tiles = TilesRecord::read(in_);
        const int id = tiles.symbol;
        const TileGrid& grid = tiles.grid;
        const int tileWidth = grid.tile.width;
        const int tileHeight = grid.tile.height;
        if (!grid.isFew()) {
            out_ << "Tiles(" << id;
            // The same order as in TilesRecord::read, so the line shows the fields as they are
            // recorded.
            for (const int field : {grid.origin.x, grid.origin.y, tileWidth, tileHeight, grid.extent.width,
                                    grid.extent.height, grid.transparency}) {
                out_ << ", " << field;
            }
            out_ << ")\n";
            return;
        }
        // Each tile becomes a line of its own that differs from the others only in x and y.
        grid.forEachTile([&](int x, int y) {
            out_ << opCodeInfo(OpCode::MergeWithScaling)->name << '(' << id;
            for (const int field : {x, y, tileWidth, tileHeight, grid.transparency}) out_ << ", " << field;
            out_ << ")\n";
        });
    }

    // Works between the opening and the closing parenthesis that run() writes. For id 12 it closes
    // the first call with "12)", lets the symbol write its own list, and leaves
    // "EndDefineSymbol(12" open for run() to close. With an unknown symbol the two lines follow
    // each other directly.
    void writeSymbol() {
        const int id = in_.read<int>();
        out_ << id << ")\n";
        out_.flush();
        if (MetaDraw* symbol = resources_.symbol(id)) symbol->outAGF(out_);
        out_ << "EndDefineSymbol(" << id;
    }

    void warn(std::string_view problem, int number) { out_ << "/* " << in_.skipRecord(problem, number) << "*/\n"; }

    RecordReader& in_;
    const ResourceTable& resources_;
    nqv::ostream& out_;
};

}  // namespace

// Starts at the reader's current place, so a caller can dump just the tail of a list.
void dumpRecords(RecordReader& reader, const ResourceTable& resources, nqv::ostream& out) {
    Dump(reader, resources, out).run();
}

}  // namespace plotwerk
