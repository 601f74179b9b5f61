/*
 * Replaces level files with contents made here, all through LevelFiles::Replace, whose second
 * argument is the new text, or nullopt for no file.
 */
#include "drive/Command.h"
#include "frame/data/json/JsonConvert.h"
#include "harness/LevelFiles.h"
#include "levels/format/LevelDescription.h"

namespace {

// HEIGHT becomes the y of the finish: `level bare ID 50` puts it at (0, 50, 0).
void MakeBare(SimulatedGame&, const Arguments& args) {
    const ObstacleDescription finish{.position = {0, args.Number(1), 0}, .obstacleTypes = ObstacleTypes::Finish};
    LevelFiles::Replace(args.Text(0), JsonConvert::SerializeObject(LevelDescription{.obstacleDescriptions = {finish}}));
}

const Registered<Command> bare({"level bare ID HEIGHT",
                                "Swap a level file for nothing but a finish, until the game closes", MakeBare});

const Registered<Command> damaged({"level damaged ID", "Swap it for one that is cut off",
                                   [](SimulatedGame&, const Arguments& args) {
                                       // The text ends with three brackets still open, so it names
                                       // a known field but cannot be parsed as JSON.
                                       LevelFiles::Replace(args.Text(0), R"({"formInfos": [{)");
                                   }});

const Registered<Command> missing({"level missing ID", "Take it away", [](SimulatedGame&, const Arguments& args) {
                                       LevelFiles::Replace(args.Text(0), std::nullopt);
                                   }});

}  // namespace
