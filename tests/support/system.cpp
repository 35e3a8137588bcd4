/*
 * Gives tests scratch files, shell commands and a German number locale. The scratch paths share
 * one folder, made at the first call of scratchPath and removed by a static object's destructor at
 * normal exit. The locale is compiled into that same folder through runCommand, and LOCPATH then
 * leads the C library to it.
 */
#include "support/system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "base/file.h"
#include "base/stream.h"

namespace plotwerk::test {
namespace {

class ScratchFolder {
public:
    ScratchFolder() { EXPECT_NE(mkdtemp(path_.data()), nullptr); }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    // mkdtemp overwrites the six X in place, so the string must hold them before the constructor
    // body runs.
    std::string path_ = testing::TempDir() + "plotwerk-XXXXXX";
};

std::string readAll(std::FILE* file) {
    std::string bytes;
    char chunk[65536];
    while (const std::size_t length = std::fread(chunk, 1, sizeof chunk, file)) bytes.append(chunk, length);
    return bytes;
}

/// Compiles the locale, which a minimal system does not have, and tells the C library where it is.
bool installGermanLocale() {
    const CommandResult result = runCommand("localedef -i de_DE -f ISO-8859-1 " + scratchPath("de_DE"));
    return result.status == 0 && setenv("LOCPATH", scratchPath("").c_str(), 1) == 0;
}

}  // namespace

std::string scratchPath(std::string_view name) {
    static const ScratchFolder folder;
    return folder.path() + "/" + std::string(name);
}

std::string writeScratchFile(std::string_view name, std::string_view bytes) {
    std::string path = scratchPath(name);
    nqv::ofstream file(nqv::fopenUTF8(path.c_str(), "wb"));
    file << bytes;
    EXPECT_TRUE(file.close()) << path;
    return path;
}

std::string readFile(const std::string& path) {
    const File file(nqv::fopenUTF8(path.c_str(), "rb"));
    return file ? readAll(file.get()) : "";
}

CommandResult runCommand(const std::string& command) {
    // The parentheses make 2>&1 cover a whole command line such as "a; b".
    std::FILE* const pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output = readAll(pipe);
    // Reading ends before pclose waits for the shell. The result is a wait status, so exit code 1
    // arrives as 256.
    return {pclose(pipe), std::move(output)};
}

DecimalCommaLocale::DecimalCommaLocale() {
    static const bool isInstalled = installGermanLocale();
    EXPECT_TRUE(isInstalled && std::setlocale(LC_NUMERIC, "de_DE"));
}

// Sets "C" rather than the former locale, so two of these objects must not overlap.
DecimalCommaLocale::~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace plotwerk::test
