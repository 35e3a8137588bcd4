/*
 * Works out which dynamic colours a list of records relies on, by walking the fields along their
 * signatures and picking out the single colour fields. One pass collects the colours used before
 * the list defines them, including those that merged drawings and glyphs bring along; another
 * collects what each definition builds on, under the id that it defines. Both advance the caller's
 * reader, so a reader serves for one pass.
 */
#include "draw/display_list/color_uses.h"

#include <algorithm>
#include <string_view>

#include "base/color.h"
#include "draw/display_list/tile_grid.h"
#include "draw/glyph.h"

namespace plotwerk {
namespace {

/// Follows the colours of records field by field, as their signatures give them.
class ColorFields {
public:
    explicit ColorFields(RecordReader& in) : in_(in) {}

    /// Calls `use(color)` for each colour field of `signature`, which the reader is at.
    template <class Use>
    void read(std::string_view signature, Use use) {
        // Fields without a colour are read too, because that is what moves the reader to the next
        // one. Colours inside the int lists of 'I' and 'X' are not reported.
        for (const char type : signature) {
            switch (type) {
                case 'x': use(in_.read<int>()); break;
                case 'd': in_.read<double>(); break;
                case 's': in_.read<const char*>(); break;
                case 'I':
                case 'X': in_.read<std::span<const int>>(); break;
                case 'D': in_.read<std::span<const double>>(); break;
                default: in_.read<int>();
            }
        }
    }

    /// The same for a record whose fields follow no fixed signature.
    template <class Use>
    void readVaried(const ResourceTable& resources, Use use) {
        switch (in_.opCode()) {
            case OpCode::MultiLine:
                // An item is its kind followed by two fields: colour and width for a style, x and
                // y for a point.
                while (in_.hasFields())
                    read(static_cast<RunItem>(in_.read<int>()) == RunItem::Style ? "xi" : "dd", use);
                break;
            case OpCode::Shape:
                read("xbb", use);
                while (in_.hasFields()) {
                    const OpCodeInfo* edge = edgeInfo(in_.read<int>());
                    // The length of an unknown edge's fields cannot be told, so nothing after it
                    // in the record could be read correctly.
                    if (!edge) return;
                    read(edge->signature, use);
                }
                break;
            case OpCode::Text: {
                const auto [id, first, end] = in_.readAll<int, int, int>();
                read("iix", use);
                if (const GlyphContainer* glyphs = resources.glyphs(id)) {
                    // With 4 glyphs, a range from -2 to 10 visits glyphs 0 to 3.
                    for (int i = std::max(first, 0); i < std::min(end, glyphs->getCount()); ++i)
                        use(glyphs->getGlyph(i)->color);
                }
                break;
            }
            default: break;
        }
    }

private:
    RecordReader& in_;
};

/// The symbol that a merge record places, or null for any other record.
MetaDraw* mergedSymbol(RecordReader& in, const ResourceTable& resources) {
    // Other records are left unread, so that the caller can still go through their fields from the
    // first.
    switch (in.opCode()) {
        case OpCode::MergeWithScaling:
        case OpCode::MergeWithRotation: return resources.symbol(in.read<int>());
        case OpCode::Tiles: return resources.symbol(TilesRecord::read(in).symbol);
        default: return nullptr;
    }
}

}  // namespace

std::set<int> colorsUsedBeforeDefined(RecordReader& reader, const ResourceTable& resources,
                                      const SymbolColors& symbolColors) {
    std::set<int> defined;
    std::set<int> used;
    const auto use = [&](int color) {
        if (isDynamicColor(color) && !defined.contains(color)) used.insert(color);
    };
    ColorFields fields(reader);
    while (reader.nextRecord()) {
        const OpCodeInfo* info = opCodeInfo(reader.opCode());
        if (isDefinition(reader.opCode()) && info) {
            const int id = reader.read<int>();
            // The id counts as defined only after its bases are reported, so a first definition
            // that builds on its own id is seen as looking that colour up elsewhere.
            fields.read(std::string_view(info->signature).substr(1), use);
            defined.insert(id);
        } else if (MetaDraw* symbol = mergedSymbol(reader, resources)) {
            for (const int color : symbolColors(*symbol)) use(color);
        } else if (info && std::string_view(info->signature) == "?") {
            fields.readVaried(resources, use);
        } else if (info) {
            fields.read(info->signature, use);
        }
    }
    return used;
}

std::vector<int> definitionBases(std::span<const int> record) {
    RecordBuffer list;
    list.appendWords(record);
    ReaderScratch scratch;
    RecordReader reader(list, 0, scratch);
    std::multimap<int, int> bases;
    addDefinitionBases(reader, bases);
    std::vector<int> colors;
    for (const auto& [id, base] : bases) colors.push_back(base);
    return colors;
}

void addDefinitionBases(RecordReader& reader, std::multimap<int, int>& bases) {
    ColorFields fields(reader);
    while (reader.nextRecord()) {
        const OpCodeInfo* info = opCodeInfo(reader.opCode());
        if (!isDefinition(reader.opCode()) || !info) continue;
        const int id = reader.read<int>();
        // Plain colours are added as well as dynamic ones, and an id that is defined several times
        // keeps the bases of all its definitions.
        fields.read(std::string_view(info->signature).substr(1), [&](int base) { bases.emplace(id, base); });
    }
}

}  // namespace plotwerk
