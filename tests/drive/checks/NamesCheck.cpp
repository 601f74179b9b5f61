// Names that code and data hold as plain strings, and that would otherwise only be missed at the moment of their use.

#include <regex>
#include <set>
#include <sstream>

#include "drive/DataCheck.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "gui/core/LocalisationManager.h"

namespace fs = std::filesystem;

namespace {

// EnumName puts these words into the reports as they are written here.
enum class Kind { Sound, Effect, Animation, Sprite, Text };
ENUM(Kind, Sound, Effect, Animation, Sprite, Text)

/// What a match of the pattern tells about a name.
struct Rule {
    Kind kind;
    std::regex pattern;
};

/// Calls `visit(node, field)` for every value below the node. The items of a list belong to the list's field.
void ForEachValue(const Node& node, const std::string& field, const auto& visit) {
    if (node.IsScalar()) visit(node, field);
    // An item of a map takes its own key, an item of a list the key above it: `clips: [run, jump]`
    // visits run and jump, both with the field "clips".
    for (const Node& item : node.items) ForEachValue(item, node.IsMap() ? item.key : field, visit);
}

/// Every name that the content has.
class Catalogue final {
public:
    // Collects the names once, so that the checks can look them up without reading the files
    // again. Sprites are left out, since Require asks Sprite::Find for them.
    explicit Catalogue(DataProblems& initialProblems) : problems(initialProblems) {
        for (const auto& [key, text] :
             LocalisationManager::ParseTable(Resources::ReadText("text/localisation").value()))
            names.emplace(Kind::Text, key);
        for (const std::string& path : Resources::List("effects"))
            names.emplace(Kind::Effect, fs::path(path).filename());
        for (const std::string& path : Resources::List(SkeletonData::Folder)) {
            for (const auto& clip : Resources::Load<SkeletonData>(path)->animations)
                names.emplace(Kind::Animation, clip.name);
        }
        // A sound is known by the value of a "Name" field, at whatever depth of the manager's
        // template it stands.
        ForEachValue(Resources::ReadNode("templates/managers/SoundsManager").value(), {},
                     [&](const Node& value, const std::string& field) {
                         if (field == "Name") names.emplace(Kind::Sound, value.text);
                     });
    }

    // Adds a problem and returns instead of throwing, so one run can list many missing names. The
    // file and line are those of the place that uses the name.
    void Require(Kind kind, const std::string& name, std::string_view file, int line) const {
        // The kind is part of the key: a name that exists only as an effect does not satisfy a
        // demand for a sound.
        if (kind == Kind::Sprite ? Sprite::Find(name) != nullptr : names.contains({kind, name})) return;
        problems.Add("{}:{}: there is no {} '{}'", file, line, EnumName(kind), name);
    }

private:
    // Belongs to the caller and must outlive the catalogue. As a reference it can be added to even
    // from the const Require.
    DataProblems& problems;
    std::set<std::pair<Kind, std::string>> names;
};

/// The kind of name that a field of this name holds, if any.
std::optional<Kind> KindOfField(const std::string& field) {
    // A pattern has to fit the whole field name: effectKey is an effect, effectKeys is not.
    static const Rule Rules[] = {
        {Kind::Sound, std::regex(R"(audioKey|\w+SoundKey)")},
        {Kind::Effect, std::regex(R"(effect(Key|Name)|particle\w+Name|\w+ParticleName)")},
        {Kind::Animation, std::regex(R"(\w*[aA]nimation(Idle)?Name\w*|animationClip)")},
        {Kind::Sprite, std::regex(R"(\w*([sS]prite|[iI]con)(Disabled)?Name(\d|Prefix)?|sprite(Chest|Daily|Diamond))")},
    };
    // The first rule that fits wins, so the order counts: particleSpriteName fits both the effect
    // and the sprite pattern, and is taken as an effect.
    for (const Rule& rule : Rules) {
        if (std::regex_match(field, rule.pattern)) return rule.kind;
    }
    return std::nullopt;
}

/// By the name of the field, or, since a record may be written as a bare list, by the look of the value.
void CheckValues(const Catalogue& catalogue) {
    static const Rule Looks[] = {
        {Kind::Effect, std::regex(R"(FX_\w+)")},
        {Kind::Animation, std::regex(R"(\dstory_shot_\d)")},
        {Kind::Sprite, std::regex(R"(icon_\w+|(small|medium|big)_coins)")},
        {Kind::Text, std::regex(R"((ui|ingame)(\.\w+)+)")},
    };
    // Begins with a small letter and has at least one dot: shop.title passes for a key, while
    // "Play" is plain text.
    static const std::regex AnyKey(R"([a-z]\w*(\.\w+)+)");
    const auto check = [&](const Node& value, const std::string& field) {
        // Values that name nothing to look up: empty ones, "none", and those that begin with a
        // dollar sign.
        if (value.text.empty() || value.text == "none" || value.text.starts_with('$')) return;
        const auto require = [&](Kind kind, const std::string& name) {
            catalogue.Require(kind, name, value.origin.file, value.origin.line);
        };
        std::optional<Kind> kind = KindOfField(field);
        // The look of a value overrides its field, and a later look an earlier one: FX_spark in a
        // field called iconName is checked as an effect.
        for (const Rule& look : Looks) {
            if (std::regex_match(value.text, look.pattern)) kind = look.kind;
        }
        // Decided last, so it overrides field and look. The fields text and title may also hold
        // literal text, and count only if the value looks like a key.
        if (field == "leagueKey" || ((field == "text" || field == "title") && std::regex_match(value.text, AnyKey)))
            kind = Kind::Text;
        if (kind) require(*kind, value.text);
        // The prefix is itself a sprite's name by the rules above, so cup_gold needs both cup_gold
        // and cup_gold_disabled.
        if (field == "cupSpriteNamePrefix") require(Kind::Sprite, value.text + "_disabled");
        // The value is only the number in the sprite's name: 4 needs mini_flag_x4.
        if (field == "multiplayerValue") require(Kind::Sprite, "mini_flag_x" + value.text);
    };
    for (const char* folder : {"templates", "settings", "graphs"}) {
        for (const std::string& path : Resources::List(folder))
            ForEachValue(Resources::ReadNode(path).value(), {}, check);
    }
}

/// The built templates also have the names that a class gives its fields by default, and they tell which skeletons an
/// animation can be meant for.
void CheckComponents(const Catalogue& catalogue, DataProblems& problems) {
    for (const std::string& path : Resources::List("templates")) {
        SceneObject* root = nullptr;
        // As in CheckLabels, a template that cannot be loaded is passed over, and its problems are
        // dropped here.
        DataProblems reportedElsewhere;
        reportedElsewhere.Try([&] { root = Templates::Load(path); });
        if (!root) continue;
        const auto skeletons = root->GetComponentsInChildren<SkeletonAnimation>(Search::All);
        for (Component* component : root->GetComponentsInChildren<Component>(Search::All)) {
            // The origin is the object's, not the field's, since a default value has no line of
            // its own in the template.
            const Origin origin = component->GetObject().GetOrigin();
            for (const Type::Field& field : Type::Of(*component).Fields()) {
                const std::string* name = field.As<std::string>(*component);
                if (!name || name->empty() || *name == "none") continue;
                // Leaving out the first letter finds both "animation" and "Animation" in a field's
                // name.
                const bool isClip = field.name.find("nimation") != std::string_view::npos;
                const auto plays = [&](const SkeletonAnimation* skeleton) {
                    return skeleton->Data() && skeleton->Data()->FindAnimation(*name);
                };
                // With skeletons in the template, one of them must have the clip; that some other
                // skeleton has it is not enough. Without any, the catalogue decides, and there the
                // clip of any skeleton will do. A skeleton without data plays nothing.
                if (isClip && !skeletons.empty() && std::ranges::none_of(skeletons, plays)) {
                    problems.Add("{}:{}: no skeleton of {} has '{}'", origin.file, origin.line, path, *name);
                } else if (const std::optional<Kind> kind = KindOfField(std::string(field.name))) {
                    catalogue.Require(*kind, *name, origin.file, origin.line);
                }
            }
        }
    }
}

/// The text of each source file, by its path in the project.
std::map<std::string, std::string> ReadSources() {
    std::map<std::string, std::string> sources;
    // The paths are kept relative to the project, as in "src/audio/AudioKeys.h", because CheckCode
    // takes the key headers out by such a path and the reports print it.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(fs::path(PROJECT_FOLDER) / "src")) {
        if (file.is_regular_file())
            sources[file.path().lexically_relative(PROJECT_FOLDER)] = AtomicFile::Read(file).value();
    }
    return sources;
}

/// Calls `visit(match, lineNumber)` for each match in a line that has a string in it.
void ForEachMatch(const std::string& source, const std::regex& pattern, const auto& visit) {
    std::istringstream lines(source);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // Passing over lines that begin with a hash keeps the quoted path of an include from being
        // taken for a name. The line number still advances, as the loop's header counts it.
        if (line.starts_with('#') || line.find('"') == std::string::npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
            visit(*match, number);
    }
}

/// The constants that some file uses, and the names that are spelt out where they are needed.
void CheckCode(const Catalogue& catalogue, DataProblems& problems) {
    // For each header of key constants, the kind of name that its values are. The paths are
    // relative to src.
    static const std::map<std::string, Kind> KeyHeaders{
        {"audio/AudioKeys.h", Kind::Sound},
        {"flight/effects/ParticleSystemKeys.h", Kind::Effect},
        {"gui/core/LocalizationKeys.h", Kind::Text},
    };
    // Group 1 is the constant and group 2 its value: `COIN = "coin_pick"` gives COIN and
    // coin_pick. The raw strings here need the delimiter `re` because the patterns themselves
    // contain a bracket followed by a quote.
    static const std::regex Constant(R"re((\w+) = "([^"]+)")re");
    // In each pattern group 1 must be the name, as the loop below reads only that; other groups
    // are therefore non-capturing. `SetAnimation(0, "run")` gives run.
    static const Rule Literals[] = {
        {Kind::Sound, std::regex(R"re(Audio(?:WithKey)?\("(\w+)")re")},
        {Kind::Effect, std::regex(R"re("(FX_\w+)")re")},
        {Kind::Animation, std::regex(R"re((?:(?:Set|Add)Animation\((?:\w+, )?|_ANIMATION\w* = )"(\w+)")re")},
        {Kind::Sprite, std::regex(R"re((?:SetSprite\(|Sprite::Find\(|(?:SPRITE_NAME|ICON_BACK) = )"(\w+)")re")},
        {Kind::Text, std::regex(R"re("((?:ui|ingame|share)(?:\.\w+)+)")re")},
    };

    std::map<std::string, std::string> sources = ReadSources();
    for (const auto& [header, kind] : KeyHeaders) {
        // Taking the header out keeps its own definitions from counting as uses, and its strings
        // from the search for literals below.
        const auto keys = sources.extract("src/" + header);
        // Without this report a renamed header would leave its constants unchecked and nobody
        // would notice. It also ends the check of the code.
        if (!keys) return problems.Add("src/{} has moved", header);
        std::string users;
        for (const auto& [file, text] : sources) {
            // A file counts as a user if its text has the header's name without the extension,
            // such as AudioKeys, be it in an include or elsewhere.
            if (text.find(fs::path(header).stem()) != std::string::npos) users += text;
        }
        static const std::regex Word(R"(\b[A-Z]\w+)");
        // One pass gathers the capitalised words of all users, so each constant needs a lookup and
        // not a search through the text. A constant has to begin with a capital to be found.
        const std::set<std::string> words(std::sregex_token_iterator(users.begin(), users.end(), Word), {});
        ForEachMatch(keys.mapped(), Constant, [&, kind = kind](const std::smatch& match, int line) {
            // A constant that no user mentions may name something that does not exist.
            if (words.contains(match[1]) && match[2] != "none") catalogue.Require(kind, match[2], keys.key(), line);
        });
    }
    for (const auto& source : sources) {
        for (const Rule& rule : Literals) {
            ForEachMatch(source.second, rule.pattern, [&](const std::smatch& match, int line) {
                catalogue.Require(rule.kind, match[1], source.first, line);
            });
        }
    }
}

/// The names that code makes of a stem and a number.
void CheckSeries(const Catalogue& catalogue) {
    // Joins the stem and each number without a separator: "mini_flag_x" with 2 gives mini_flag_x2.
    // A series that changes in the game's code has to be changed here too, as nothing connects the
    // two.
    const auto require = [&](Kind kind, std::string_view stem, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            catalogue.Require(kind, fmt::format("{}{}", stem, number), "NamesCheck.cpp", __LINE__);
    };
    require(Kind::Sprite, "micro_announcer_", {0, 1, 2, 3, 4, 5});
    require(Kind::Sprite, "mini_flag_x", {2, 4, 8});
    for (const char* occasion : {"daily.gift", "daily.standart", "daily.quest", "offline.earnings"}) {
        require(Kind::Text, fmt::format("localnotification.{}.text", occasion), {0, 1, 2});
    }
}

// The catalogue has to be complete before the checks begin, and all four share it.
void CheckNames(DataProblems& problems) {
    const Catalogue catalogue(problems);
    CheckValues(catalogue);
    CheckComponents(catalogue, problems);
    CheckCode(catalogue, problems);
    CheckSeries(catalogue);
}
const Registered<DataCheck> names({"names of sounds, effects, animations, sprites and texts", CheckNames});

}  // namespace
