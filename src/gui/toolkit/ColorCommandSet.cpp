/*
 * Keeps the style commands of a text by character index and applies them to an InlineStyler during
 * layout. Splice moves them along when the text is edited.
 */
#include "gui/toolkit/ColorCommandSet.h"

#include <algorithm>

void SetColorCommand::Apply(InlineStyler& styler) const {
    styler.meshTopColor = topColor;
    styler.meshBottomColor = bottomColor;
}

void SetTexUCommand::Apply(InlineStyler& styler) const {
    // At least 1, to avoid dividing by zero.
    styler.meshGradientTexU = texU / static_cast<float>(std::max(styler.curGradientCount, 1));
}

void ColorCommandSet::Apply(InlineStyler& styler, std::size_t index) const {
    const auto found = colorCommands.find(index);
    if (found != colorCommands.end()) std::visit([&](const auto& command) { command.Apply(styler); }, found->second);
}

// Commands on removed characters are dropped. With index 2, removed 3 and inserted 1, a command at
// 1 stays, one at 4 goes and one at 6 moves to 4.
void ColorCommandSet::Splice(std::size_t index, std::size_t removed, std::size_t inserted) {
    std::map<std::size_t, ColorCommand> moved;
    for (const auto& [at, command] : colorCommands) {
        if (at < index) {
            moved.emplace(at, command);
        } else if (at >= index + removed) {
            moved.emplace(at - removed + inserted, command);
        }
    }
    colorCommands = std::move(moved);
}
