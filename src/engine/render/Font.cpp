/*
 * Loads a font from lines of text and lays text out with it, in ems. Open fills the tables of
 * glyphs and kerning pairs, and GetGlyph and Kerning look them up, each with an answer for what is
 * absent. Width adds both up along a line; Wrap keeps the same sum while it appends characters and
 * breaks the line once the sum is too large.
 */
#include "engine/render/Font.h"

#include <sstream>

#include <utf8.h>

#include "engine/render/BakedIndex.h"
#include "engine/scene/Resources.h"

std::shared_ptr<Font> Font::Open(const std::string& path) {
    const std::optional<std::filesystem::path> index = Resources::FindFile(path, ".font");
    if (!index) return nullptr;
    auto font = std::make_shared<Font>();
    std::istringstream lines(Resources::ReadBytes(path, ".font").value_or(""));
    std::istringstream fields;
    // Clearing drops the end-of-input or failure state that the last line left, without which no
    // later line could be read.
    for (std::string word, line; lines >> word && std::getline(lines, line); fields.clear()) {
        fields.str(line);
        std::uint32_t character = 0, next = 0;
        if (word == "page") {
            font->material = ReadPage(fields, *index, Shader::DistanceField);
        } else if (word == "line") {
            fields >> font->lineHeight >> font->capHeight;
        } else if (word == "glyph" && fields >> character) {
            Glyph& glyph = font->glyphs[character];
            if (PixelRect texels; fields >> glyph.advance >> glyph.area >> texels) {
                // Takes the texture of the material, so the page line must come before the glyphs.
                glyph.uv = font->material->texture->UvOf(texels);
            }
        } else if (word == "kerning" && fields >> character >> next) {
            fields >> font->kerning[PairKey(character, next)];
        }
    }
    return font;
}

const Font& Font::Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>> kept;
    std::shared_ptr<Font>& font = kept[std::string(name)];
    // A name that was not found leaves a null entry, so a later call searches again.
    if (!font) font = Resources::Named<Font>(name);
    if (!font) throw std::runtime_error(fmt::format("There is no font '{}'", name));
    return *font;
}

const Glyph& Font::GetGlyph(char32_t character) const {
    return glyphs.at(HasGlyph(character) ? character : U'?');
}

float Font::Kerning(char32_t first, char32_t second) const {
    const auto found = kerning.find(PairKey(first, second));
    return found == kerning.end() ? 0 : found->second;
}

float Font::Width(std::u32string_view line) const {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        width += Kerning(std::exchange(previous, character), character) + GetGlyph(character).advance;
    }
    return width;
}

std::vector<std::u32string> Font::Wrap(std::string_view text, float maxWidth) const {
    // A text must fit the width that it was measured to have, whatever the rounding on the way.
    constexpr float Slack = 0.001f;
    std::vector<std::u32string> lines(1);
    float width = 0;  // Of the last line, summed in the order that Width sums it.
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(text))) {
        if (character == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        std::u32string& line = lines.back();
        width += Kerning(line.empty() ? 0 : line.back(), character) + GetGlyph(character).advance;
        line += character;
        // A lone character stays however wide it is, so no width, not even zero, can stop the text
        // from advancing.
        if (line.size() == 1 || width <= maxWidth + Slack) continue;
        // A number keeps the word after it, its unit, on its line: "every 7 days" never ends a line on the 7.
        std::size_t space = line.rfind(U' ');
        // In "every 7 days" the space at index 7 follows a digit, so the search goes back to the
        // one at 5 and "7 days" moves down whole.
        while (space != std::u32string::npos && space > 0 && line[space - 1] >= U'0' && line[space - 1] <= U'9')
            space = line.rfind(U' ', space - 1);
        const bool hasSpace = space != std::u32string::npos;
        std::u32string rest = line.substr(hasSpace ? space + 1 : line.size() - 1);
        line.resize(hasSpace ? space : line.size() - 1);
        // Summed afresh, as the first character moved no longer kerns with the one before it.
        width = Width(rest);
        lines.push_back(std::move(rest));
    }
    return lines;
}
