// The engine hands pictures to the host as BMP bytes.
#pragma once

#include "runtime/host_abi.h"

namespace plotwerk::plugin {

/// A new, opaque host picture from an uncompressed or bit-field BMP file; nil for anything else, and for a file
/// whose header, palette or rows reach beyond the given bytes.
REALpictureStruct* BMPDatatoPicture(const char* data, int size);
REALpictureStruct* BMPStringtoPicture(REALstringStruct* string);

}  // namespace plotwerk::plugin
