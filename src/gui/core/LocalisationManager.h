#pragma once

#include <string>
#include <unordered_map>

#include "frame/app/SingletonBehaviour.h"
#include "gui/toolkit/vx2dFontData.h"

/// The texts and fonts of one or more languages. The two assets are paths of text resources.
struct LanguageAsset {
    std::vector<std::string> languages;
    std::string fontsAsset;  ///< A font's name on each row.
    std::string textAsset;
    std::string languageName;

    RECORD(LanguageAsset, languages, fontsAsset, textAsset, languageName)
};

/// The table of every text that the player sees, by key. What is no key comes back unchanged, so any text may be passed
/// through it.
class LocalisationManager final : public SingletonBehaviour<LocalisationManager> {
public:
    using Table = std::unordered_map<std::string, std::string>;
    using Fonts = std::vector<vx2dFontData>;

    static inline Event<> OnLanguageChanged;

    /// Works without a manager too, and makes none.
    static std::string LocalizedStringOrSource(const std::string& source);
    /// From rows of "key,text", in which "%tag_line%" is a line break and "%tag_comma%" a comma.
    static Table ParseTable(std::string_view csv);

    std::string GetTextByKey(const std::string& key);
    /// Read on first use.
    const Table& AllTexts();
    const std::string& KeysFile() const { return keysFile; }
    void SetKeysFile(const std::string& path);

    /// A language that no asset lists gets the default one.
    void ChangeLanguage(std::string_view language);
    const std::string& CurrentLanguageAssetLanguageName() const { return currentLanguageAsset.languageName; }
    const std::vector<std::string>& CurrentLanguageAssetLanguages() const { return currentLanguageAsset.languages; }
    const Fonts& DefaultLanguageFonts();
    const Fonts& CurrentLanguageFonts() const { return currentLanguageFonts; }
    /// A list shorter than the default one is filled up with its last font.
    void SetCurrentLanguageFonts(Fonts fonts);

private:
    void Awake() override;
    const LanguageAsset& AssetFor(std::string_view language) const;
    Fonts FontsOf(const LanguageAsset& asset) const;

    std::string keysFile = "text/localisation";
    LanguageAsset defaultLanguageAsset;
    std::vector<LanguageAsset> otherLanguagesAssets;
    Fonts fontsData;

    std::optional<Table> allTexts;
    LanguageAsset currentLanguageAsset;
    Fonts defaultLanguageFonts;
    Fonts currentLanguageFonts;

    COMPONENT(LocalisationManager, Component, keysFile, defaultLanguageAsset, otherLanguagesAssets, fontsData)
};
