// Writes a contact sheet of a skeleton's animations, or of effects, as the game draws them.

#include <CLI/CLI.hpp>

#include "ContactSheet.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/host/Window.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"

namespace {

/// `layers` names an animation for each track, joined by "+".
ContactSheet::Row AnimationRow(const std::shared_ptr<SkeletonData>& data, const std::string& layers) {
    // The row's functions refer to this actor, which lives in the scene, so the scene must not be
    // cleared before the sheet is rendered.
    auto& actor = Scene::Create(layers).AddComponent<SkeletonAnimation>();
    actor.SetData(data);
    std::vector<std::shared_ptr<TrackEntry>> entries;
    for (const std::string_view name : Split(layers, '+')) {
        // The number of entries so far is the next track: "walk+aim" puts walk on track 0 and aim
        // on track 1.
        entries.push_back(actor.SetAnimation(static_cast<int>(entries.size()), name, false));
    }
    const auto pose = [&actor, entries](float time) {
        // Time is set directly on each track, and advancing by 0 then applies the pose without
        // moving on. Stills can so be taken in any order.
        for (const auto& entry : entries) entry->time = time;
        actor.Advance(0);
        return actor.WorldBounds();
    };
    // The first layer sets the row's length; the others are shown at the same times.
    return {layers, entries.front()->Duration(), pose, [&actor](DrawList& list) { actor.Draw(list); }};
}

ContactSheet::Row EffectRow(const std::string& name, float seconds) {
    const SceneObject* effect = Templates::Load("effects/" + name);
    if (!effect || !effect->GetComponent<ParticleSystem>()) throw std::runtime_error("There is no effect " + name);
    auto& system = *Instantiate(*effect).GetComponent<ParticleSystem>();
    // Nothing is born at time 0, so every still is taken a moment late.
    const auto pose = [&system, shown = std::optional<float>()](float time) mutable {
        // A later time simulates just the difference, while an earlier or equal one starts afresh.
        // Times 0, 0.1 and 0.2 reach 0.06, 0.16 and 0.26. When rendering goes back to 0 after the
        // view was measured, the effect restarts.
        const bool goesOn = shown && time > *shown;
        system.Simulate(goesOn ? time - *shown : time + 0.06f, true, !goesOn);
        shown = time;
        return system.WorldBounds();
    };
    return {name, seconds, pose, [&system](DrawList& list) { system.Draw(list); }};
}

void AddSkeleton(ContactSheet& sheet, const std::string& name, std::span<const std::string> animations) {
    const auto data = Resources::Named<SkeletonData>(name);
    if (!data) throw std::runtime_error("There is no skeleton " + name);
    for (const std::string& layers : animations) sheet.rows.push_back(AnimationRow(data, layers));
    // Named animations are the whole choice; without names, the skeleton's full list follows.
    if (!animations.empty()) return;
    for (const auto& animation : data->animations) sheet.rows.push_back(AnimationRow(data, animation.name));
    if (sheet.rows.empty()) throw std::runtime_error(name + " has no animations");
}

}  // namespace

int main(int argc, char** argv) {
    ContactSheet sheet;
    std::string output;
    std::vector<std::string> names;
    // Used for effects alone, as animations bring their own duration.
    float seconds = 0.8f;

    CLI::App options("Writes a contact sheet of a skeleton's animations, or of effects.");
    options.add_option("output", output, "The PNG file")->required();
    options.add_option("names", names, "SKELETON [ANIMATION[+LAYER]...], or FX_NAME...")->required();
    options.add_option("--frames", sheet.frames, "Stills in a row")->check(CLI::PositiveNumber);
    options.add_option("--cell", sheet.cellSize, "A still's size in pixels")->check(CLI::PositiveNumber);
    options.add_option("--abreast", sheet.rowsAbreast, "Rows side by side")->check(CLI::PositiveNumber);
    options.add_option("--seconds", seconds, "How much of an effect to show")->check(CLI::PositiveNumber);
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(options, argc, argv);

    try {
        // Found from the running program's own path, so the tool works from whichever folder it is
        // started in.
        Resources::SetDataFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
        // Provides the GL context that Render needs, so it has to stay alive until the sheet is
        // drawn.
        const Window window({.title = "Poses", .isOffscreen = true});
        // The first name decides for the whole list: with "FX_" each name is an effect, otherwise
        // it is a skeleton and the rest are its animations.
        if (names.front().starts_with("FX_")) {
            for (const std::string& name : names) sheet.rows.push_back(EffectRow(name, seconds));
        } else {
            AddSkeleton(sheet, names.front(), std::span(names).subspan(1));
        }
        sheet.Render().SavePng(output);
        // Comes after rendering, as the rows still use the actors and effects in the scene, and
        // before the window goes.
        Scene::Clear();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
