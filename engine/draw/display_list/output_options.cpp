#include "draw/display_list/output_options.h"

#include "base/strings.h"

namespace plotwerk {
namespace {

/// Removes and returns what precedes the first `separator`, which is dropped; without one, all of the text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string normalised(std::string_view text) {
    std::string result(trimSpacesAndTabs(text));
    for (char& c : result) c = toAsciiLower(c);
    return result;
}

}  // namespace

OutputOptions parseOutputOptions(std::string_view text) {
    OutputOptions options;
    while (!text.empty()) {
        std::string_view option = takeUntil(text, ';');
        const std::string key = normalised(takeUntil(option, '='));
        if (!key.empty()) options[key] = normalised(option);
    }
    return options;
}

}  // namespace plotwerk
