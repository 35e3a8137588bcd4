// Host values as the engine takes them, and back. A converted value owns its memory and lives for one call; a nil
// array or picture gives an empty one.
#pragma once

#include <memory>
#include <vector>

#include "base/array_view.h"
#include "runtime/host_arrays.h"
#include "runtime/rb_path.h"
#include "runtime/rb_text.h"

namespace plotwerk::plugin {

struct RBText {
    std::unique_ptr<rbText> source;
    const char* text;  ///< UTF-8.
};

RBText CopyText(REALstringStruct* string);
/// Null for an empty string, which makes the engine use its default.
RBText CopyTextNil(REALstringStruct* string);

using RBDoubleArray = std::vector<double>;

struct RBIntArray {
    std::vector<int> values;
    int height = 0;  ///< The size of a picture.
    int width = 0;
};

/// Pointers to UTF-8 texts, and the values that own them.
template <class Source>
struct TextArray {
    std::vector<const char*> values;
    Chain<Source> sources;
};
using RBStringArray = TextArray<rbText>;
using RBPathArray = TextArray<rbPath>;

RBDoubleArray CopyDoubleArray(_REALarrayDouble* array);
/// As chart times; a nil date gives 0.
RBDoubleArray CopyDateArray(_REALarrayDate* array);
RBIntArray CopyIntArray(_REALarrayInteger* array);
/// As engine colours, row by row from the top. Transparency comes from the mask only.
RBIntArray CopyIntArray(REALpictureStruct* picture);
RBStringArray CopyStringArray(_REALarrayString* array);
/// A nil folder item gives a null path.
RBPathArray CopyPathArray(_REALarrayFolderitem* array);

// New host values, locked for the caller; nil when the host cannot make them.
_REALarrayDouble* newHostArray(DoubleArray values);
_REALarrayInteger* newHostArray(IntArray values);
REALstringStruct* newHostText(const char* utf8);
/// A string without an encoding.
REALstringStruct* newHostBytes(MemBlock bytes);

}  // namespace plotwerk::plugin
