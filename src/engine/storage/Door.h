#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"

/// The one door to files. A `Folder` is a folder held open, and its files are reached through that handle by name,
/// never by a path that could lead elsewhere between two calls.
///
/// The user folder is held strictly, and judged from the handles that the game then uses, never by its name: it is
/// walked to from the top folder down, one name at a time, and each folder on the way is judged as it is opened
/// (FolderRules.h, in this order):
/// - the user folder is a folder, of the player's, that no one else may write in, by mode, access list or group;
/// - every folder on the way to it is the player's or root's (or, in a sandbox, an owner's that the sandbox does not
///   know, unless it is sticky), and no one else may write in it unless it is sticky;
/// - a link on the way is followed only from such a folder, and only if no one else could put another in its place,
///   and what it points at is walked the same way;
/// - a missing folder is made from the handle of the one that holds it, for the player alone.
/// Nothing in the user folder is ever reached through a symbolic link. Whatever stands at one of the game's names that
/// is not a regular file of the player's (a link, a pipe, a folder) is never read, copied or written through: it is set
/// aside as NAME.damaged-N.EXT, and the player is told. A regular file of the player's is read however many hard links
/// it has, as backups and tools that save room leave them: the game never writes into a file, it renames a new one into
/// place. It is read only if no one else may write it, by mode, access list or group, judged from the handle read,
/// since another link to it may lie anywhere: otherwise the player is told how to mend it, and it is not written over.
///
/// Every operation of the door on the user folder is counted, over all threads, so that a test can strike any one of
/// them. Writes always count: create, write (all of a file's bytes), sync, rename, link and unlink. Reads count only
/// when asked for: open and read. The driver takes its strike from the environment:
///
///   FLOE_FAULT_AT     the operation to strike, from 1, or N+ for that one and all after it; none if missing or 0
///   FLOE_FAULT        kill (SIGKILL to itself just before it), ENOSPC, EIO, EACCES, or short (a write stores half its
///                     bytes and then fails with ENOSPC; a read gets half the file)
///   FLOE_FAULT_LOG    a file that gets a line "NUMBER OPERATION NAME" for each counted operation, "struck" after one
///   FLOE_FAULT_READS  1 to count reads as well
///   FLOE_NO_LINKS     1 to refuse every hard link, as a filesystem without them does
namespace Door {

/// Far more than anything the game keeps, and still little enough to hold in memory. Held by writes as well as reads,
/// so that nothing is written that could not be read back.
constexpr std::size_t MaxSize = std::size_t(64) << 20;

enum class Fault { Kill, NoSpace, InputOutput, Denied, Short };

struct Strike {
    std::uint64_t at = 0;  ///< The operation to strike, from 1; none if 0.
    bool isFromThenOn = false;
    Fault fault = Fault::Kill;
    bool countsReads = false;
    std::filesystem::path log;  ///< Appended to, if given.
    std::string only;           ///< If given, only operations on names that start with it count.
    bool refusesLinks = false;  ///< Every link fails, as on a filesystem without them.
};

/// Starts counting again from zero.
void SetStrike(const Strike& strike);
/// Nothing is struck or logged from then on; counting goes on.
inline void ClearStrike() {
    SetStrike({});
}
/// The operations counted since the last `SetStrike`.
std::uint64_t OperationCount();
/// Reads the variables above. Whether any was set.
bool StrikeFromEnvironment();

/// Who may read what a write leaves. The player's files are theirs alone. The game's content, such as a stage that the
/// editor saves, is read by the build and by others who work on it: it keeps the permissions of the file that it
/// replaces, and a new one gets the usual 0644 (less the umask).
enum class Sharing { Private, Content };

/// Whether the error of a read says that there is no such file, rather than one that cannot be read.
bool IsMissing(const std::error_code& error);
/// Whether the system refused us the file: someone else owns it, or took our rights to it.
bool IsRefused(const std::error_code& error);

/// A file that the player names outside the user folder, as certificates to trust, read once: named in full, reached
/// by the user folder's walk, and the player's or the machine's alone, so that no one else can change what the game
/// trusts. Nothing if not, and then `why` names it and says why.
std::optional<std::string> ReadNamed(const std::filesystem::path& path, std::size_t limit, std::string& why);

/// Called with what the player must be told about a file of theirs: something set aside, or a file that cannot be
/// read. The game shows it in a box. Messages go to the log as well.
void SetTellListener(std::function<void(const std::string& message)> listener);
void Tell(const std::string& message);

}  // namespace Door

class FolderGuard;

class Folder final {
public:
    /// None: every read finds nothing, and every write fails.
    Folder() = default;

    /// Any folder, as tools and tests use one: links are followed and nothing is counted.
    static Folder Open(const std::filesystem::path& path, std::error_code& error);
    /// The user folder, made (0700) if it is missing and `makes`; none if it is missing all the same. Throws
    /// `std::runtime_error`, with a message for the player that names it and says why, if it is a link or is not the
    /// player's alone.
    static Folder OpenUser(const std::filesystem::path& path, bool makes = true);

    explicit operator bool() const { return descriptor != nullptr; }
    const std::filesystem::path& Path() const { return path; }
    int Descriptor() const { return descriptor ? descriptor->Get() : -1; }

    /// Nothing if the file is missing or cannot be read, and then `error` says why. Only a regular file of at most
    /// `limit` bytes is read: a pipe would wait for a writer that never comes, and a device would never end. In the
    /// user folder, only a file of the player's that no one else may write is read, however many links it has.
    std::optional<std::string> Read(std::string_view name, std::error_code& error,
                                    std::size_t limit = Door::MaxSize) const;
    /// Replaces the file in one step, so that a crash or a full disk leaves the old contents or the new, never a
    /// mixture. The file is readable by its owner only, unless it is `Sharing::Content`. If `backup` is given, what
    /// the file held before is kept under that name, by a link or a rename and never by a copy, and only if it is a
    /// regular file of our own.
    [[nodiscard]] std::error_code Write(std::string_view name, std::string_view contents, std::string_view backup = {},
                                        Door::Sharing sharing = Door::Sharing::Private) const;
    [[nodiscard]] std::error_code Remove(std::string_view name) const;

    /// What stands at the name, without following a link: nothing if it is missing.
    std::optional<struct stat> Status(std::string_view name) const;
    /// Moves whatever stands at the name out of the way, as NAME.damaged-N.EXT, and gives that name; nothing if it
    /// could not be moved, and then `error` says why.
    std::optional<std::string> SetAside(std::string_view name, std::error_code& error) const;
    /// The path of a name in it, for messages.
    std::string PathOf(std::string_view name) const;
    /// What the user folder's writes are held to (see FolderLock); none for any other folder.
    FolderGuard* Guard() const { return guard.get(); }

private:
    std::shared_ptr<const FileDescriptor> descriptor;
    std::shared_ptr<FolderGuard> guard;
    std::filesystem::path path;
    bool isUser = false;  ///< Counted, and held strictly.
};

/// What the player owns or has set, in one file of the user folder with a previous copy beside it (NAME.previous.EXT)
/// unless it is a file that the game never writes. One policy for all of them:
/// - a file that is missing, damaged or cut short gives way to the newest whole copy beside it: the temporary of a
///   write that a crash stopped before it took the file's place, or else the previous copy; what cannot be used is
///   set aside;
/// - a file that the system will not let us read (EACCES, EPERM) is neither set aside nor written over: the player is
///   told what is wrong and how to mend it, and the file is not written for the rest of the run, so that it comes
///   back whole once mended.
class KeptFile final {
public:
    enum class Outcome {
        Loaded,          ///< The file itself.
        FromPrevious,    ///< Its previous copy: the file was missing or could not be used.
        FromUnfinished,  ///< The whole temporary of a write that a crash cut off: the file was missing or unusable.
        Missing,         ///< Neither is there: a new player.
        Unusable,        ///< Neither could be used, and both were set aside.
        Refused,         ///< The system will not let us read one of them: nothing is written until mended.
    };

    KeptFile() = default;
    /// `longest` is the most bytes that the file may hold, read or written: a limit that fits what it holds, so that
    /// what could never be the game's own costs no more than a look at its size.
    KeptFile(Folder folder, std::string name, bool hasPrevious = true, std::size_t longest = Door::MaxSize);

    /// `isWhole` tells whether a text is whole. Tells the player of whatever is set aside or refused.
    Outcome Load(const std::function<bool(std::string_view text)>& isWhole);
    /// The text of the last `Load`, if any.
    const std::optional<std::string>& Text() const { return text; }
    void Forget() { text.reset(); }

    /// Keeps what is there as the previous copy if `keepsPrevious`. Fails at once, and writes nothing, without a
    /// folder, after a refused load, or with more than `Longest` bytes, which could not be read back.
    [[nodiscard]] std::error_code Save(std::string_view contents, bool keepsPrevious = true);
    /// Removes the previous copy and whatever was set aside of the file.
    [[nodiscard]] std::error_code RemoveCopies() const;

    const std::string& Name() const { return name; }
    std::size_t Longest() const { return longest; }
    std::string PreviousName() const;
    const Folder& In() const { return folder; }
    bool IsWritable() const { return folder && !isRefused; }
    /// Why it may not be written, for messages.
    const std::string& Refusal() const { return refusal; }

private:
    enum class Read { Loaded, Missing, Unusable, Refused };
    Read LoadOne(const std::string& which, const std::function<bool(std::string_view)>& isWhole);
    void Refuse(std::string why);
    /// Sets aside whatever stands at a name beside the file and is no regular file of the game's, and tells the
    /// player. Whether it did.
    bool IsStrange(const std::string& which, bool mustBeOurs);

    Folder folder;
    std::string name;
    bool hasPrevious = true;
    std::size_t longest = Door::MaxSize;
    bool isRefused = false;
    bool isPreviousRefused = false;  ///< It stays as it is, and nothing is kept in its place.
    std::string refusal;
    std::optional<std::string> text;
};
