#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

/// The rules that keep the user folder the player's alone, one rule a function, in the order in which the door's
/// header gives them. Each judges a folder (or a link, or a file named in the settings) from the handle that the walk
/// holds and what the system said of that handle, never by its name, which serves the messages alone.
namespace FolderRules {

/// Why something fails a rule, and how the player can mend it.
struct Refusal {
    std::string why;
    std::string mend;
};

/// What the walk holds of one thing on the way: a handle of it (which may only look, as `O_PATH` does), what `fstat`
/// said of that handle, and its path.
struct Held {
    int descriptor = -1;
    const struct stat& status;
    const std::filesystem::path& path;
};

/// The user folder itself is a folder...
std::optional<Refusal> IsFolder(const Held& folder);
/// ...of the player's...
std::optional<Refusal> IsThePlayers(const Held& folder);
/// ...that no one else may write in, by its mode, its access list or its group.
std::optional<Refusal> NoOneElseMayWrite(const Held& folder);

/// Whoever may rename a folder's entries may put another folder in the user folder's place, so every folder on the way
/// to it belongs to the player or to root, or, in a sandbox, to an owner that the sandbox does not know: that is the
/// machine's, as root's are outside, but only where the folder is not sticky. In a sticky folder its owner may move
/// anyone's entries, and inside the sandbox no one can tell root from any other account of the machine.
std::optional<Refusal> IsThePlayersOrTheMachines(const Held& folder);
/// ...and no one else may write in it, unless it is sticky, as /tmp is: then no one but its owner may move an entry of
/// the player's.
std::optional<Refusal> NoOneElseMayMoveItsEntries(const Held& folder);

/// A link on the way is followed only from a folder that passed the rules above, and then only if no one else could
/// put another in its place: in a sticky folder, the link's owner could, so it must be the player's or root's. What it
/// points at is walked in turn. `holder` is the folder that holds it.
std::optional<Refusal> MayFollow(const Held& holder, const Held& link);

/// A file that the player names in the settings, such as certificates to trust, is the player's or the machine's, and
/// no one else may write it.
std::optional<Refusal> IsTheirsAlone(const Held& file);

/// A file that the game reads from the user folder is a regular file of the player's, and no one else may write it,
/// by its mode, its access list or its group: what someone else could have written is not the player's.
std::optional<Refusal> IsThePlayersAlone(const Held& file);

/// "name (number)", or "number N" for a user that the system does not know.
std::string UserName(uid_t user);

}  // namespace FolderRules
