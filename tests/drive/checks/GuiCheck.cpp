#include <regex>

#include <utf8.h>

#include "drive/DataCheck.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dTextMesh.h"

namespace {

using Table = LocalisationManager::Table;

Table ReadTable() {
    return LocalisationManager::ParseTable(Resources::ReadText("text/localisation").value());
}

/// Text keys and sprite names that are held as plain strings, which loading therefore lets pass.
void CheckNames(const Node& node, std::string_view field, const Table& texts, DataProblems& problems) {
    static const std::regex AnyKey(R"([a-z]\w*(\.\w+)+)");
    static const std::regex SurelyKey(R"((ui|ingame)(\.\w+)+)");
    static const std::regex TextField("text|title");
    static const std::regex SpriteField(R"((\w*S|s)priteName\d?|(\w*I|i)conName\d?)");

    const auto complain = [&](std::string_view kind) {
        problems.Add("{}:{}: unknown {} '{}'", node.origin.file, node.origin.line, kind, node.text);
    };
    if (!node.text.empty() && !node.text.starts_with('$')) {
        const bool isLabel = std::regex_match(field.begin(), field.end(), TextField);
        if (std::regex_match(node.text, isLabel ? AnyKey : SurelyKey) && !texts.contains(node.text))
            complain("text key");
        if (std::regex_match(field.begin(), field.end(), SpriteField) && !Sprite::Find(node.text)) complain("sprite");
    }
    for (const Node& item : node.items) CheckNames(item, node.IsMap() ? item.key : field, texts, problems);
}

void CheckKeysAndSprites(DataProblems& problems) {
    const Table texts = ReadTable();
    for (const char* folder : {"templates", "settings"}) {
        for (const std::string& path : Resources::List(folder)) {
            CheckNames(Resources::ReadNode(path).value(), {}, texts, problems);
        }
    }
}
const Registered<DataCheck> names({"text keys and sprite names", CheckKeysAndSprites});

void CheckLabels(DataProblems& problems) {
    for (const std::string& path : Resources::List("templates")) {
        const SceneObject* root = nullptr;
        DataProblems reportedElsewhere;
        reportedElsewhere.Try([&] { root = Templates::Load(path); });
        if (!root) continue;
        for (const vx2dTextMesh* label : root->GetComponentsInChildren<vx2dTextMesh>(Search::All)) {
            const Origin origin = label->GetObject().GetOrigin();
            if (!label->FontInst()) problems.Add("{}:{}: the label has no font", origin.file, origin.line);
        }
    }
    for (const auto& [key, text] : ReadTable()) {
        const auto isDrawable = [](char32_t character) {
            return character == '\n' || Font::Named(Font::Title).HasGlyph(character);
        };
        if (!std::ranges::all_of(utf8::utf8to32(text), isDrawable))
            problems.Add("the font cannot draw the text {}", key);
    }
}
const Registered<DataCheck> labels({"labels", CheckLabels});

}  // namespace
