/*
 * Looks up texts by key in a table parsed from a CSV resource, and keeps the fonts that go with
 * the current language. The table is read when first needed and dropped when the path changes, so
 * a language switch costs no parsing until the next lookup. ChangeLanguage replaces asset, path
 * and fonts before it raises OnLanguageChanged, so listeners can fetch the new texts straight
 * away.
 */
#include "gui/core/LocalisationManager.h"

#include "engine/core/Ranges.h"
#include "engine/core/Text.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/CSVReader.h"

REGISTER(LocalisationManager)

std::string LocalisationManager::LocalizedStringOrSource(const std::string& source) {
    const Ref<LocalisationManager> manager = InstanceIfExist();
    return manager ? manager->GetTextByKey(source) : source;
}

LocalisationManager::Table LocalisationManager::ParseTable(std::string_view csv) {
    Table table;
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(csv);
    for (int row = 0; row < grid.Rows(); ++row) {
        const std::string* key = grid.At(0, row);
        // Rows without a key, such as blank ones, are skipped silently.
        if (!key || key->empty()) continue;

        const std::string* text = grid.At(1, row);
        // The first text for a key stays. A key with an empty text is left out of the table, so a
        // lookup gives back the key itself.
        if (table.contains(*key)) {
            CustomDebug::LogError("KEY ALLREADY EXISTS = {}", *key);
        } else if (!text || text->empty()) {
            CustomDebug::LogWarning("Null ref in key : {}", *key);
        } else {
            // Commas and line breaks separate cells and rows, so texts carry tags instead:
            // "Yes%tag_comma% go" becomes "Yes, go".
            table.emplace(*key, Replaced(Replaced(*text, "%tag_line%", "\n"), "%tag_comma%", ","));
        }
    }
    return table;
}

std::string LocalisationManager::GetTextByKey(const std::string& key) {
    const Table& texts = AllTexts();
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

const LocalisationManager::Table& LocalisationManager::AllTexts() {
    // A file that cannot be read counts as empty text, and that result is kept until the path
    // changes.
    if (!allTexts) allTexts = ParseTable(Resources::ReadText(keysFile).value_or(""));
    return *allTexts;
}

void LocalisationManager::SetKeysFile(const std::string& path) {
    // Dropping the table invalidates references obtained from AllTexts.
    if (std::exchange(keysFile, path) != path) allTexts.reset();
}

void LocalisationManager::ChangeLanguage(std::string_view language) {
    const LanguageAsset& asset = AssetFor(language);
    // Compares the assets' language lists, not the requested name: moving between two languages of
    // one asset reloads nothing and raises no event.
    if (asset.languages == currentLanguageAsset.languages) return;

    currentLanguageAsset = asset;
    SetKeysFile(asset.textAsset);
    // An asset without a font list leaves the previous fonts in place.
    if (!asset.fontsAsset.empty()) SetCurrentLanguageFonts(FontsOf(asset));
    OnLanguageChanged();
}

const LocalisationManager::Fonts& LocalisationManager::DefaultLanguageFonts() {
    const LanguageAsset& asset = defaultLanguageAsset;
    const bool isComplete = !asset.languages.empty() && !asset.textAsset.empty() && !asset.fontsAsset.empty();
    // An empty result is not remembered as final; the next call tries again.
    if (defaultLanguageFonts.empty() && isComplete) defaultLanguageFonts = FontsOf(asset);
    return defaultLanguageFonts;
}

// With three default fonts, a list of A and B becomes A, B, B. An empty list stays empty, having
// no last font to repeat.
void LocalisationManager::SetCurrentLanguageFonts(Fonts fonts) {
    while (!fonts.empty() && fonts.size() < DefaultLanguageFonts().size()) fonts.push_back(fonts.back());
    currentLanguageFonts = std::move(fonts);
}

void LocalisationManager::Awake() {
    currentLanguageAsset = defaultLanguageAsset;
    currentLanguageFonts = DefaultLanguageFonts();
    SingletonBehaviour::Awake();
}

const LanguageAsset& LocalisationManager::AssetFor(std::string_view language) const {
    const auto serves = [language](const LanguageAsset& asset) { return Contains(asset.languages, language); };
    const auto other = std::ranges::find_if(otherLanguagesAssets, serves);
    // The default asset wins if it lists the language, even when another asset lists it too.
    return serves(defaultLanguageAsset) || other == otherLanguagesAssets.end() ? defaultLanguageAsset : *other;
}

LocalisationManager::Fonts LocalisationManager::FontsOf(const LanguageAsset& asset) const {
    Fonts fonts;
    for (const std::string& row : CSVReader::SplitCsvGridByRows(Resources::ReadText(asset.fontsAsset).value_or(""))) {
        // A row "Title" matches the font named "Title data". Unknown names are skipped without a
        // message, so the fonts after them move up one place.
        const auto found = std::ranges::find(fontsData, fmt::format("{} data", row), &vx2dFontData::Name);
        if (found != fontsData.end()) fonts.push_back(*found);
    }
    return fonts;
}
