#pragma once

#include <cstddef>
#include <map>
#include <variant>

#include "engine/core/Color.h"

/// The look of the next glyphs, which the commands in a text change as it is laid out.
struct InlineStyler {
    Color meshTopColor;
    Color meshBottomColor;
    float meshGradientTexU = 0;
    int curGradientCount = 1;
};

struct SetColorCommand {
    static constexpr Color ErrorColor{1, 0, 1, 1};

    Color topColor;
    Color bottomColor;

    void Apply(InlineStyler& styler) const;
};

/// Picks a row of the font's gradient texture.
struct SetTexUCommand {
    float texU = 0;

    void Apply(InlineStyler& styler) const;
};

using ColorCommand = std::variant<SetColorCommand, SetTexUCommand>;

/// The commands of one text, each applying from the character at its index on.
class ColorCommandSet final {
public:
    void Set(std::size_t index, const ColorCommand& command) { colorCommands.insert_or_assign(index, command); }
    void Apply(InlineStyler& styler, std::size_t index) const;
    /// Follows an edit of the text: at `index`, `removed` characters gave way to `inserted` ones.
    void Splice(std::size_t index, std::size_t removed, std::size_t inserted);

private:
    std::map<std::size_t, ColorCommand> colorCommands;
};
