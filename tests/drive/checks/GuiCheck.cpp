/*
 * Looks for labels in the templates that have no font, and for localised texts with characters
 * that the title font has no glyph for.
 */
#include <utf8.h>

#include "drive/DataCheck.h"
#include "engine/scene/Templates.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dTextMesh.h"

namespace {

void CheckLabels(DataProblems& problems) {
    for (const std::string& path : Resources::List("templates")) {
        const SceneObject* root = nullptr;
        // A template that fails to load leaves `root` null and is skipped here. Its problems go
        // into a list that is dropped, because the check of the templates reports them.
        DataProblems reportedElsewhere;
        reportedElsewhere.Try([&] { root = Templates::Load(path); });
        if (!root) continue;
        for (const vx2dTextMesh* label : root->GetComponentsInChildren<vx2dTextMesh>(Search::All)) {
            const Origin origin = label->GetObject().GetOrigin();
            if (!label->FontInst()) problems.Add("{}:{}: the label has no font", origin.file, origin.line);
        }
    }
    for (const auto& [key, text] : LocalisationManager::ParseTable(Resources::ReadText("text/localisation").value())) {
        const auto isDrawable = [](char32_t character) {
            // A line break is let through, as it needs no glyph.
            return character == '\n' || Font::Named(Font::Title).HasGlyph(character);
        };
        if (!std::ranges::all_of(utf8::utf8to32(text), isDrawable))
            problems.Add("the font cannot draw the text {}", key);
    }
}
const Registered<DataCheck> labels({"labels", CheckLabels});

}  // namespace
