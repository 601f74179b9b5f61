/*
 * Checks how the localisation manager parses its text table, and what a change of language does to
 * texts, fonts and listeners.
 */
#include "gui/core/LocalisationManager.h"
#include "support/SceneTest.h"

namespace {

using Localisation = SceneTest;
using testing::Pair;

TEST_F(Localisation, KeepsTheFirstTextOfAKeyAndSkipsRowsWithoutOne) {
    // The tags stand for a comma and a line break, and the third column is ignored. The second "a"
    // loses to the first, and "b" is dropped because its text is empty.
    EXPECT_THAT(LocalisationManager::ParseTable("a,One%tag_comma% two%tag_line%.,note\n\n,lost\na,second\nb,\nc,C"),
                testing::UnorderedElementsAre(Pair("a", "One, two\n."), Pair("c", "C")));
}

TEST_F(Localisation, ChangesTableAndFontsWithTheLanguage) {
    auto& manager = *Spawn(R"(
extends: managers/LocalisationManager
LocalisationManager:
  otherLanguagesAssets: [{languages: [Seal], textAsset: text/fonts, fontsAsset: text/none}]
)")
                         .GetComponent<LocalisationManager>();
    int changes = 0;
    LocalisationManager::OnLanguageChanged.Add([&] { ++changes; });
    manager.ChangeLanguage("Unknown");
    EXPECT_EQ(manager.GetTextByKey("ui.button.ok"), "OK");
    EXPECT_EQ(manager.CurrentLanguageFonts().size(), 2u);

    manager.ChangeLanguage("Seal");
    // The unknown language raised no event, so only the change to Seal is counted.
    EXPECT_EQ(changes, 1);
    // A key that the current table lacks is returned as its own text.
    EXPECT_EQ(manager.GetTextByKey("ui.button.ok"), "ui.button.ok");
    EXPECT_THAT(manager.CurrentLanguageFonts(), testing::IsEmpty());

    const vx2dFontData body("body");
    manager.SetCurrentLanguageFonts({body});
    EXPECT_THAT(manager.CurrentLanguageFonts(), testing::ElementsAre(body, body));
}

}  // namespace
