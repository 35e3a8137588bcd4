#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "runtime/chain.h"
#include "runtime/host.h"
#include "runtime/rb_text.h"

namespace plotwerk {

/// The POSIX path of a host folder item. The texts are null for a nil item and live as long as this object.
class rbPath {
public:
    explicit rbPath(REALfolderItemStruct* item) : item_(locked(item)) {}

    const char* GetUnixPath() { return item_ ? text().GetUTF8() : nullptr; }
    const char* GetNative() { return GetUnixPath(); }
    const char16_t* GetUTF16() { return item_ ? text().GetUTF16() : nullptr; }
    const wchar_t* GetWChar() { return item_ ? text().GetWChar() : nullptr; }
    int LengthWChar() { return item_ ? text().LengthWChar() : 0; }

private:
    rbText& text();

    Locked<REALfolderItemStruct> item_;
    std::optional<rbText> text_;
};

inline const char* GetUnixPath(rbPath& path) { return path.GetUnixPath(); }
inline const char16_t* GetUTF16(rbPath& path) { return path.GetUTF16(); }
inline const wchar_t* GetWChar(rbPath& path) { return path.GetWChar(); }

inline rbPath& AddPathChain(Chain<rbPath>& chain, REALfolderItemStruct* item) { return addToChain(chain, item); }
inline void FreePathChain(Chain<rbPath>& chain) { chain.clear(); }

/// The path as a new host string, in the encoding of the system font.
REALstringStruct* GetFolderItemPathWithSystemEncoding(REALfolderItemStruct* item);

/// A copy of the UTF-8 path, for the caller to release with `FreeMemoryNow`; null when there is none.
char* UnixFilePath(REALfolderItemStruct* item);

/// Closes a stream, and only then frees its buffer.
struct BufferedFileCloser {
    std::unique_ptr<char[]> buffer;

    void operator()(std::FILE* file) const { std::fclose(file); }
};
using BufferedFile = std::unique_ptr<std::FILE, BufferedFileCloser>;

// Null on failure. A buffer size of 0 stands for 1 MiB, a negative one for the C library's default.
BufferedFile OpenCFILEread(REALfolderItemStruct* item, int bufferSize);
BufferedFile OpenCFILEwrite(REALfolderItemStruct* item, int bufferSize);

}  // namespace plotwerk
