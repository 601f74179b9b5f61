/*
 * Turns a stage's text into a finished sketch in passes. The text is cut into statements, wall
 * commands run first and hand back the lines they do not know, and prop commands run on those;
 * what is then still unknown is an error. The order matters because props look for exposed edges,
 * which depend on all the walls being there. A Draft carries the sketch and the side wall settings
 * between the passes.
 */
#include "editor/source/StageSource.h"

#include "editor/source/Commands.h"
#include "editor/source/Dressing.h"
#include "editor/source/Mounting.h"
#include "engine/core/Text.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"
#include "frame/data/json/JsonConvert.h"

namespace {

std::vector<SourceLine> LinesOf(std::string_view text, std::string_view file) {
    std::vector<SourceLine> lines;
    Origin origin{Origin::Intern(file), 0};
    for (const std::string_view row : Split(text, '\n')) {
        ++origin.line;
        // The comment is cut off before the split, so a semicolon inside it starts no statement.
        for (const std::string_view statement : Split(row.substr(0, row.find('#')), ';')) {
            SourceLine line(statement, origin);
            // Flag has already taken "both" out, so neither copy carries it. The mirrored one runs
            // first.
            if (line.Flag("both")) lines.push_back(line.Mirrored());
            if (!line.IsEmpty()) lines.push_back(std::move(line));
        }
    }
    return lines;
}

/// Gives back the lines that begin with none of the commands.
std::vector<SourceLine> Run(const std::vector<SourceLine>& lines, std::span<const SourceCommand> commands,
                            Draft& draft) {
    std::vector<SourceLine> others;
    for (const SourceLine& whole : lines) {
        // Reading eats the words, so a copy is read and the untouched line can be passed on.
        SourceLine line = whole;
        const auto command = std::ranges::find(commands, line.Word(), &SourceCommand::name);
        if (command == commands.end()) {
            others.push_back(whole);
            continue;
        }
        command->run(line, draft);
        if (!line.IsEmpty()) line.Fail("'{}' makes no sense here", line.Word());
    }
    return others;
}

/// Unlike std::hash, the same everywhere.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // Overflow simply wraps, as the type is unsigned. "ab" gives 97 * 131 + 98 = 12805.
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

Movement ReadMovement(SourceLine& line) {
    const auto rhythm = [&](BehaviourType type, float seconds, bool isToAndFro) {
        // "rest" is read only once a movement is found; on its own it stays on the line and Run
        // rejects it.
        return BehaviourBaseInfo{type, seconds, line.NumberOption("rest", 0),
                                 isToAndFro ? Curve::EaseInOut() : Curve::Linear(), isToAndFro};
    };

    if (std::optional<SourceLine> move = line.Option("move", 2)) {
        // Adding zero clears the negative zero that mirroring makes of an x of 0.
        const Vector2 distance = move->Point() + 0.0f;
        const BehaviourMoveInfo info{rhythm(BehaviourType::Move, move->Size(), true), distance};
        return {info.behaviourType, JsonConvert::SerializeObject(info)};
    }
    // The first movement found wins. A second one stays on the line and fails there.
    for (const std::string_view name : {"turn", "swing"}) {
        std::optional<SourceLine> turn = line.Option(name, 2);
        if (!turn) continue;
        const float angle = turn->Number() * line.Handedness();
        const BehaviourRotateInfo info{rhythm(BehaviourType::Rotate, turn->Size(), name == "swing"), angle};
        return {info.behaviourType, JsonConvert::SerializeObject(info)};
    }
    return {};
}

StageSketch ReadStageSource(std::string_view text, std::string_view name) {
    Draft draft;
    const std::vector<SourceLine> propLines = Run(LinesOf(text, fmt::format("{}.stage", name)), WallCommands(), draft);
    // Comes after all wall lines, which may set the top and the faces in any order, and before
    // anything asks what is exposed.
    RaiseSideWalls(draft);
    GrowSpikes(draft.sketch);
    for (SourceLine& unknown : Run(propLines, PropCommands(), draft)) unknown.Fail("unknown word '{}'", unknown.Word());

    Dress(draft.sketch, SeedOf(name));
    return std::move(draft.sketch);
}
