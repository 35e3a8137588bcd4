#include "runtime/rb_path.h"

#include "base/file.h"
#include "base/strings.h"
#include "runtime/memory.h"

namespace plotwerk {
namespace {

Locked<REALstringStruct> hostPathOf(REALfolderItemStruct* item) {
    return Locked<REALstringStruct>(item ? theHost.getFolderItemPath(item) : nullptr);
}

BufferedFile openBuffered(REALfolderItemStruct* item, const char* mode, int bufferSize) {
    constexpr int kDefaultBufferSize = 1 << 20;
    BufferedFile file(nqv::fopenUTF8(rbPath(item).GetUnixPath(), mode));
    if (!file || bufferSize < 0) return file;

    // The C library ignores the size unless it is given the buffer too.
    const std::size_t size = bufferSize > 0 ? bufferSize : kDefaultBufferSize;
    std::unique_ptr<char[]>& buffer = file.get_deleter().buffer;
    buffer = std::make_unique_for_overwrite<char[]>(size);
    std::setvbuf(file.get(), buffer.get(), _IOFBF, size);
    return file;
}

}  // namespace

rbText& rbPath::text() {
    if (!text_) text_.emplace(hostPathOf(item_.get()).get());
    return *text_;
}

REALstringStruct* GetFolderItemPathWithSystemEncoding(REALfolderItemStruct* item) {
    const Locked<REALstringStruct> path = hostPathOf(item);
    return path ? theHost.convertString(path.get(), theHost.getFontEncoding("System")) : nullptr;
}

char* UnixFilePath(REALfolderItemStruct* item) {
    constexpr int kPadding = 8;
    rbPath path(item);
    const std::string_view text = orEmpty(path.GetUnixPath());
    auto* const copy = text.empty() ? nullptr : static_cast<char*>(AllocateClearMemory(std::ssize(text) + kPadding));
    if (copy) text.copy(copy, text.size());
    return copy;
}

BufferedFile OpenCFILEread(REALfolderItemStruct* item, int bufferSize) { return openBuffered(item, "rb", bufferSize); }

BufferedFile OpenCFILEwrite(REALfolderItemStruct* item, int bufferSize) { return openBuffered(item, "wb", bufferSize); }

}  // namespace plotwerk
