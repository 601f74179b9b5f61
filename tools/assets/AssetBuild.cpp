/*
 * Plans, runs and records an asset build. Building the plan walks the data folder once and sorts
 * each source by folder and extension; sheets are parsed right then, while other contents are read
 * only when a step runs. The steps are closures that a Pipeline runs in two batches, because
 * atlases are cut from the sheet renderings that the first batch makes. Some closures point back
 * into the plan, so it must outlive both batches. The manifest comes last, since it describes the
 * finished output folder.
 */
#include "AssetBuild.h"

#include <array>
#include <map>

#include "AtlasBaker.h"
#include "Files.h"
#include "FontBaker.h"
#include "Guids.h"
#include "Pipeline.h"
#include "TextTable.h"
#include "Yaml.h"
#include "engine/core/Checksum.h"
#include "engine/scene/Manifest.h"

namespace fs = std::filesystem;

namespace {

/// The same sizes are listed in the splash settings.
constexpr std::array<std::pair<int, int>, 3> LoaderSizes{{{720, 1280}, {1080, 1920}, {1536, 2048}}};

// The key becomes the name of the index file, so "title" is baked to Resources/fonts/title.font.
// Several entries may share one typeface.
const std::map<std::string, FontRecipe> Fonts{
    {"title",
     {.typeface = "Dosis-ExtraBold.otf", .embolden = 0.008f, .outline = 0.062f, .shadow = 0.045f, .tracking = 0.035f}},
    {"body", {.typeface = "Dosis-Bold.otf", .tracking = 0.005f}},
};

/// Sorts the sources into steps.
class Plan final {
public:
    // The three calls after the loop need what it has collected: the text tables, the trees with
    // the complete guid map, and the sheets of each collection.
    explicit Plan(const AssetBuild& initialBuild) : build(initialBuild) {
        for (const fs::path& source : Files::Below(initialBuild.data)) {
            try {
                Add(source, source.lexically_relative(initialBuild.data));
            } catch (const DataError& error) {
                // Kept instead of passed on, so that one run reports the faults of all sources.
                errors.emplace_back(error.what());
            }
        }
        AddTextTable();
        AddTrees();
        AddAtlases();
    }

    std::vector<Step> steps;
    std::vector<Step> atlasSteps;  ///< Need the sheets that `steps` render.
    std::vector<std::string> errors;

private:
    // The first match wins, so the order of the branches matters. Trees are taken from any folder,
    // the loader picture must be caught before the general textures branch, and music before the
    // branch that takes every other .ogg. A file that matches nothing is skipped without an error.
    void Add(const fs::path& source, const fs::path& name) {
        const fs::path extension = name.extension();
        // Compares plain text from the start of the path. The slash at the end of the folder keeps
        // a neighbour such as "artwork/" from passing for "art/".
        const auto isIn = [&](std::string_view folder) { return name.native().starts_with(folder); };
        if (extension == ".yaml") {
            trees.push_back(name);
            // Only registered here; the step follows in AddTrees, once all names are known.
            guids.Add(name, TreeFile(name));
        } else if (isIn("art/") && extension == ".svg") {
            AddSheet(source, name);
        } else if (name == "textures/loader/loader.svg") {
            AddLoaderPictures(source);
        } else if (isIn("textures/") && extension == ".svg") {
            AddLinkable(source, name, Resource(name).replace_extension(".png"),
                        [](const fs::path& from, const fs::path& to) { SvgFile(from).Render(to); });
        } else if (isIn("fonts/") && extension == ".otf") {
            AddFonts(source);
        } else if (isIn("text/") && extension == ".csv") {
            textTables.push_back(source);
        } else if (isIn("sound/music/") && extension == ".ogg") {
            AddLinkable(source, name, "StreamingAssets" / name, Copy);
        } else if (isIn("text/") || isIn("fonts/") || (isIn("levels/") && extension == ".txt") || extension == ".ogg") {
            AddLinkable(source, name, Resource(name), Copy);
        }
    }

    // `make` is a plain function pointer, so it cannot carry captures; all that the step needs
    // later is copied into its closure. For example, textures/ui/star.svg is rendered to
    // Resources/textures/ui/star.png under the output folder.
    void AddLinkable(const fs::path& source, const fs::path& name, const fs::path& baked,
                     void (*make)(const fs::path&, const fs::path&)) {
        // Throws when the name is taken, before the step is added.
        guids.Add(name, baked);
        steps.push_back({name, {source}, [=, target = build.output / baked] {
                             make(source, target);
                             return Paths{target};
                         }});
    }

    void AddSheet(const fs::path& source, const fs::path& name) {
        // art/fruit/apple.svg has three parts, and its parent art/fruit names the collection.
        if (std::distance(name.begin(), name.end()) != 3)
            throw ContentError(source, 1, "a sheet is art/COLLECTION/SHEET.svg");
        const SvgFile svg(source);
        // The rendering goes to the cache, because it is only an intermediate picture from which
        // BakeAtlas cuts the sprites.
        Sheet sheet(svg, (build.cache / name).replace_extension(".png"));
        for (const SheetSprite& sprite : sheet.sprites) {
            // Names must be unique across all collections, not just within a sheet. A failed
            // emplace leaves the older entry alone, so `first` still tells where the name was used
            // before.
            const auto [first, isNew] =
                placeOfSprite.emplace(sprite.name, fmt::format("{}:{}", source.string(), sprite.line));
            if (!isNew)
                throw ContentError(source, sprite.line, fmt::format("{} is already at {}", sprite.name, first->second));
        }
        // The closure holds its own copy of the SVG, as the local one is gone when the step runs.
        steps.push_back({name, {source}, [svg, target = sheet.rendering] {
                             svg.Render(target);
                             return Paths{target};
                         }});
        // The sheet is moved away here, so this has to follow the step above, which copies its
        // rendering path.
        collections[name.parent_path()].push_back(std::move(sheet));
    }

    void AddAtlases() {
        for (const auto& [name, sheets] : collections) {
            Paths sources;
            for (const Sheet& sheet : sheets) sources.push_back(sheet.source);
            // The suffix is appended rather than swapped in, so a dot in a collection's name
            // survives: art/fruit gives Resources/art/fruit.atlas.
            const fs::path index = build.output / Resource(name).concat(".atlas");
            atlasSteps.push_back({name, sources, [sheets = sheets, index] { return BakeAtlas(sheets, index); }});
        }
    }

    // One source gives a step for each size, such as loader_720x1280.png. These pictures get no
    // guid, so data cannot link to them.
    void AddLoaderPictures(const fs::path& source) {
        for (const auto& size : LoaderSizes) {
            const std::string name =
                fmt::format("StreamingAssets/Textures/Loader/loader_{}x{}.png", size.first, size.second);
            steps.push_back({name, {source}, [=, target = build.output / name] {
                                 SvgFile(source).RenderCovering(target, size.first, size.second);
                                 return Paths{target};
                             }});
        }
    }

    // A typeface that no recipe lists adds no step and raises no error.
    void AddFonts(const fs::path& typeface) {
        for (const auto& [name, listed] : Fonts) {
            if (listed.typeface != typeface.filename()) continue;
            FontRecipe recipe = listed;
            // The table holds a bare file name, while BakeFont opens the file and needs its whole
            // path.
            recipe.typeface = typeface;
            const fs::path index = Resource("fonts") / (name + ".font");
            steps.push_back(
                {index, {typeface}, [recipe, target = build.output / index] { return BakeFont(recipe, target); }});
        }
    }

    void AddTextTable() {
        AddText(Resource("text/localisation.csv"), textTables,
                [tables = textTables] { return JoinTextTables(tables); });
    }

    /// Comes once every asset is known, since any tree may link to any of them.
    void AddTrees() {
        // Serves both as the content of the guids file and as the settings of each tree's step,
        // because a baked tree depends on these ids as well as on its own source.
        const std::string map = guids.MapFile();
        AddText(
            "StreamingAssets/guids", {}, [map] { return map; }, map);
        for (const fs::path& name : trees) {
            const fs::path source = build.data / name;
            // Parsing and link resolution happen when the step runs, so their faults do not show
            // up in `errors`. The closure reads `guids` through `this`.
            const auto bake = [this, source] {
                Node tree = ParseYaml(Files::Read(source), source.native());
                guids.ResolveLinks(tree);
                return tree.Pack();
            };
            AddText(TreeFile(name), {source}, bake, map);
        }
    }

    // `content` is called only when the step runs. The step is named after its baked path, unlike
    // those that carry the source's name.
    void AddText(const fs::path& baked, Paths inputs, std::function<std::string()> content, std::string settings = {}) {
        const auto write = [content = std::move(content), target = build.output / baked] {
            Files::Write(target, content());
            return Paths{target};
        };
        steps.push_back({baked, std::move(inputs), write, std::move(settings)});
    }

    static void Copy(const fs::path& from, const fs::path& to) { Files::Write(to, Files::Read(from)); }
    static fs::path Resource(const fs::path& name) { return "Resources" / name; }
    static fs::path TreeFile(const fs::path& name) { return Resource(name).replace_extension(".node"); }

    // A reference, so the AssetBuild must outlive the plan.
    const AssetBuild& build;
    Guids guids;
    Paths trees;
    Paths textTables;
    // Keyed by folder, such as art/fruit. The sheets keep the sorted order in which the sources
    // were found.
    std::map<fs::path, std::vector<Sheet>> collections;
    // Maps a sprite's name to the "file:line" that declared it first, for the message about
    // duplicates.
    std::map<std::string, std::string> placeOfSprite;
};

/// The game checks every file against this before it starts (Resources::VerifyInstall reads it).
void WriteManifest(const fs::path& output) {
    const fs::path manifest = output / Manifest::Name;
    std::vector<Manifest::Entry> entries;
    for (const fs::path& file : Files::Below(output)) {
        // The manifest cannot list itself, since its checksum would depend on its own text.
        if (file == manifest) continue;
        const std::string bytes = Files::Read(file);
        entries.push_back({Checksum(bytes), bytes.size(), file.lexically_relative(output).string()});
        // The test comes from the engine's own header, so the build stops here on a name that the
        // engine's rule rejects.
        if (!Manifest::IsInside(entries.back().name)) {
            throw std::runtime_error(fmt::format("{}: a name that the game would not open", file.string()));
        }
    }
    const std::string text = Manifest::Format(entries);
    if (text.size() > Manifest::MaxSize) throw std::runtime_error("The manifest is larger than the game reads");
    Files::Write(manifest, text);
}

}  // namespace

AssetBuild::Report AssetBuild::Run() const {
    const Plan plan(*this);
    // After a fault the plan may lack steps, so nothing is run, deleted or written.
    if (!plan.errors.empty()) return {0, plan.errors};

    Pipeline pipeline(cache / "ledger", toolVersion);
    pipeline.Run(plan.steps);
    pipeline.Run(plan.atlasSteps);
    pipeline.RemoveStale(output);
    pipeline.RemoveStale(cache);
    pipeline.SaveLedger();
    // Has to follow the removal of stale files, because it lists whatever lies below the output
    // folder at this moment.
    WriteManifest(output);
    return {pipeline.StepsRun(), pipeline.Errors()};
}
