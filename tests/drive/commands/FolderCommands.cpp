/*
 * Commands that harm the user folder at a chosen trace line. Each arms the one FolderMishap with a
 * text and two actions; the mishap listens to the trace, strikes at the first line with the text,
 * and runs the second action at the line "app quit". A kill is thus played by taking a copy at the
 * strike and putting it back at the end, while the game itself runs on.
 */
#include <map>

#include "drive/Command.h"
#include "engine/host/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"

namespace fs = std::filesystem;

namespace {

/// Something done to the user folder at a trace line, and undone or completed when this launch ends. One a launch.
class FolderMishap final : public Object {
public:
    static FolderMishap& Instance() {
        static FolderMishap mishap;
        return mishap;
    }

    void Arm(std::string text, std::function<void(const fs::path&)> strike, std::function<void()> atQuit) {
        // `onQuit` also tells whether a mishap is armed: it is set from here until the line "app
        // quit".
        if (onQuit) throw std::runtime_error("one mishap at a launch");
        trigger = std::move(text);
        onStrike = std::move(strike);
        onQuit = std::move(atQuit);
        Trace::OnLine.Add(this, &FolderMishap::Hear);
    }

private:
    void Hear(const std::string& line) {
        // Tested before the trigger, so a text that first turns up in this line no longer strikes.
        if (line == "app quit") {
            Trace::OnLine.RemoveAll(this);
            // The trigger is emptied by the strike, so one that is still set means that the text
            // never came.
            const bool hasStruck = !std::exchange(trigger, std::nullopt);
            // Cleared before it is called, so the mishap counts as unarmed even if the action
            // throws.
            const auto atQuit = std::exchange(onQuit, nullptr);
            // Without a strike there is nothing to undo, and KillAt would have no folder to put
            // back.
            if (hasStruck) atQuit();
        } else if (trigger && line.find(*trigger) != std::string::npos) {
            // Emptied first, so that a line traced during the strike cannot set it off again.
            trigger.reset();
            onStrike(Application::UserFolder());
        }
    }

    std::optional<std::string> trigger;  ///< Until it strikes.
    std::function<void(const fs::path&)> onStrike;
    std::function<void()> onQuit;
};

/// The regular files of the folder, or only the one named.
std::map<fs::path, std::string> Contents(const fs::path& folder, const std::string& only) {
    std::map<fs::path, std::string> contents;
    // Does not go down into subfolders, so their files are neither copied nor put back.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const bool isWanted = only.empty() || entry.path().filename() == only;
        if (!isWanted || !entry.is_regular_file()) continue;
        if (const auto text = AtomicFile::Read(entry.path())) contents[entry.path()] = *text;
    }
    return contents;
}

// Makes the folder match the copy again. If the copy has only a.txt, and the game has since
// changed it and added b.txt, then b.txt is removed and a.txt gets its old text. With `only` set,
// other files are left alone.
void PutBack(const fs::path& folder, const std::string& only, const std::map<fs::path, std::string>& contents) {
    for (const auto& [file, text] : Contents(folder, only)) {
        if (!contents.contains(file)) fs::remove(file);
    }
    for (const auto& [file, text] : contents) {
        if (const std::error_code error = AtomicFile::Write(file, text)) throw std::system_error(error, file.string());
    }
}

void KillAt(SimulatedGame&, const Arguments& args) {
    const std::string only = args.Count() > 1 ? args.Text(1) : "";
    // Both actions capture by value, so they share the copy through this pointer: the strike fills
    // it and the end of the launch reads it.
    auto taken = std::make_shared<std::pair<fs::path, std::map<fs::path, std::string>>>();
    FolderMishap::Instance().Arm(
        args.Text(0),
        [=](const fs::path& folder) {
            *taken = {folder, Contents(folder, only)};
        },
        [=] { PutBack(taken->first, only, taken->second); });
}
const Registered<Command> killAt({"kill at \"TEXT\" [FILE]",
                                  "From the next launch on, the user folder, or that file of it, is as it was at the "
                                  "first trace line with TEXT: as if the game had been killed there",
                                  KillAt});

// Every write of the game's to the folder fails from then on, as on a full disk.
void DiskFailsAt(SimulatedGame&, const Arguments& args) {
    FolderMishap::Instance().Arm(
        args.Text(0),
        [](const fs::path&) { Door::SetStrike({.at = 1, .isFromThenOn = true, .fault = Door::Fault::NoSpace}); },
        [] { Door::ClearStrike(); });
}
const Registered<Command> diskFailsAt({"disk fails at \"TEXT\"",
                                       "From the first trace line with TEXT until this launch ends, nothing can be "
                                       "written to the user folder",
                                       DiskFailsAt});

}  // namespace
