/*
 * Scans the text once, keeping only the depth and whether it is inside a string.
 */
#include "engine/core/JsonNesting.h"

namespace JsonNesting {

bool IsWithinLimit(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isInString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++at;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            // Depth 512 passes; the 513th open bracket ends the scan.
            if (++depth > Limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace JsonNesting
