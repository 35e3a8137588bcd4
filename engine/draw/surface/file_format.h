#pragma once

namespace plotwerk {

enum class FileFormat { kUnknown, kGif, kJpeg, kPng, kWbmp, kBmp, kSvg, kCompressedSvg, kTextDump, kPdf };

/// The format that a file name's ending stands for, in any letter case.
FileFormat fileFormatOf(const char* fileName);

}  // namespace plotwerk
