/*
 * Opens the player store on a folder whose prefs.json is the input, changes one value, closes the
 * store and compares the saved file with what the input itself parses to.
 */
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "fuzz/Fuzzer.h"
#include "support/TemporaryFolder.h"

void Fuzz(std::string_view input) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "prefs.json") << input;
    PlayerStore::Open(folder.Path());
    // The complement of a number never equals it, so there is a change to save.
    PlayerStore::SetInt("written", ~PlayerStore::GetInt("written"));
    const int written = PlayerStore::GetInt("written");
    PlayerStore::Close();

    // Input that does not parse counts as an empty store, so then only "written" is expected.
    StoredValues expected = ParseStoredValues(input).value_or(StoredValues());
    expected["written"] = written;
    Require(ParseStoredValues(AtomicFile::Read(folder.Path() / "prefs.json").value()) == expected,
            "whatever was loaded is saved again unchanged");
    Require(ParseStoredValues(input) || AtomicFile::Read(folder.Path() / "prefs.damaged-1.json") == input,
            "a damaged save is kept");
}
