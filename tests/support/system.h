// What tests need of the machine: scratch files, independent tools and a foreign locale.
#pragma once

#include <string>
#include <string_view>

namespace plotwerk::test {

/// A path in a folder that belongs to this test program and is removed when it ends.
std::string scratchPath(std::string_view name);

/// Writes a scratch file and returns its path.
std::string writeScratchFile(std::string_view name, std::string_view bytes);

/// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

struct CommandResult {
    int status;
    std::string output;  ///< Standard output and standard error.
};

/// Runs a shell command.
CommandResult runCommand(const std::string& command);

/// Makes the process write numbers with a decimal comma, as a German host does, for as long as it lives.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
};

}  // namespace plotwerk::test
