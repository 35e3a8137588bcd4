#pragma once

#include <cstdio>
#include <memory>

namespace plotwerk {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

namespace nqv {

/// Opens a file whose name is UTF-8; null on failure.
inline std::FILE* fopenUTF8(const char* path, const char* mode) { return path ? std::fopen(path, mode) : nullptr; }

}  // namespace nqv
}  // namespace plotwerk
