/*
 * Draws all scenes, joins their AGF2 dumps and searches them for each record's name, so that a
 * record which no scene uses fails by name.
 */
#include "scenes.h"

#include <gtest/gtest.h>

#include "draw/display_list/op_code.h"

namespace plotwerk::test {
namespace {

TEST(Scenes, UseEveryRecordThatAllFormatsShow) {
    std::string records;
    for (const Scene& scene : allScenes()) {
        const Owned<DrawArea> area = scene.draw();
        const MemBlock dump = area->outAGF2();
        records.append("\n").append(dump.begin(), dump.end());
    }
    for (const OpCode first : {OpCode::SetSize, OpCode::SetSubDrawMode}) {
        // The codes from `first` on must follow without gaps, as the first one without info ends
        // the loop.
        for (OpCode op = first; opCodeInfo(op); op = static_cast<OpCode>(static_cast<uint32_t>(op) + 1)) {
            if (op == OpCode::SetBgDropShadow) continue;  // PDF leaves the shadow out.
            const std::string name = opCodeInfo(op)->name;
            // The line break and the bracket keep a name from matching inside a longer one.
            EXPECT_NE(records.find('\n' + name + '('), std::string::npos) << name;
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
