#include "engine/storage/Door.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

enum class Operation { Open, Read, Create, Write, Sync, Rename, Link, Unlink };

constexpr std::array OperationNames{"open", "read", "create", "write", "sync", "rename", "link", "unlink"};

/// Shared by all threads, and set only between runs of a test.
struct Seam {
    std::atomic<std::uint64_t> count = 0;
    std::atomic<std::uint64_t> at = 0;
    std::atomic<bool> isFromThenOn = false;
    std::atomic<bool> countsReads = false;
    std::atomic<Door::Fault> fault = Door::Fault::Kill;
    std::atomic<int> log = -1;
    std::atomic<bool> refusesLinks = false;
    std::string only;  ///< Set only while no other thread counts.
} seam;

std::mutex tellMutex;
std::function<void(const std::string&)> tellListener;

void AppendToLog(const std::string& line) {
    if (const int log = seam.log; log >= 0) [[maybe_unused]]
        const ssize_t ignored = write(log, line.data(), line.size());
}

/// Counts an operation on the user folder, and gives the fault that strikes it, if one does. Does not return if it is
/// killed.
std::optional<Door::Fault> Count(bool isUser, Operation operation, std::string_view name) {
    if (!isUser || ((operation == Operation::Open || operation == Operation::Read) && !seam.countsReads)) return {};
    if (!seam.only.empty() && !name.starts_with(seam.only)) return {};
    const std::uint64_t number = ++seam.count;
    const std::uint64_t at = seam.at;
    if (seam.log >= 0) {
        AppendToLog(fmt::format("{} {} {}\n", number, OperationNames[static_cast<std::size_t>(operation)], name));
    }
    if (at == 0 || (number != at && !(seam.isFromThenOn && number > at))) return {};
    AppendToLog("struck\n");
    const Door::Fault fault = seam.fault;
    if (fault == Door::Fault::Kill) kill(getpid(), SIGKILL);
    return fault;
}

int ErrorOf(Door::Fault fault) {
    switch (fault) {
        case Door::Fault::InputOutput: return EIO;
        case Door::Fault::Denied: return EACCES;
        default: return ENOSPC;
    }
}

std::error_code SystemError(int number) {
    return {number, std::generic_category()};
}

std::error_code LastError() {
    return SystemError(errno);
}

/// The ways in which a file is not one that we may read, for which the system has no number.
class RefusalCategory final : public std::error_category {
public:
    enum Code { NotRegular = 1, Link };

    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override { return code == Link ? "A link, not a file" : "Not a regular file"; }
};

const RefusalCategory refusalCategory;

std::error_code Refused(RefusalCategory::Code code) {
    return {code, refusalCategory};
}

std::optional<std::string> Failure(std::error_code& error, std::error_code why) {
    error = why;
    return std::nullopt;
}

std::error_code Refusal(const struct stat& status, std::size_t limit) {
    if (S_ISLNK(status.st_mode)) return Refused(RefusalCategory::Link);
    if (!S_ISREG(status.st_mode)) return Refused(RefusalCategory::NotRegular);
    if (static_cast<std::size_t>(status.st_size) > limit) return make_error_code(std::errc::file_too_large);
    return {};
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::string UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry ? fmt::format("{} ({})", entry->pw_name, user) : fmt::format("number {}", user);
}

std::string GroupName(gid_t number) {
    const struct group* entry = getgrgid(number);
    return entry ? fmt::format("{} ({})", entry->gr_name, number) : fmt::format("number {}", number);
}

/// A group of the player's own, as many systems give every user, lets no one else write: one that bears the player's
/// name, lists no members, and is no other account's primary group.
bool IsPrivateGroup(gid_t number) {
    if (number != getegid()) return false;
    const struct group* entry = getgrgid(number);
    const passwd* user = getpwuid(geteuid());
    if (!entry || !user || (entry->gr_mem && entry->gr_mem[0]) || std::string_view(entry->gr_name) != user->pw_name) {
        return false;
    }
    // Only at the start, on the main thread, so the system's one walk through the accounts is ours.
    bool isShared = false;
    setpwent();
    while (const passwd* other = getpwent()) isShared |= other->pw_gid == number && other->pw_uid != geteuid();
    endpwent();
    return !isShared;
}

/// An entry of a POSIX access list as the system keeps it in the folder's extended attribute: little-endian, after a
/// 4-byte version, which is 2.
struct AccessEntry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
};

constexpr std::uint32_t AccessListVersion = 2;
constexpr std::uint16_t NamedUser = 0x02;
constexpr std::uint16_t OwningGroup = 0x04;
constexpr std::uint16_t NamedGroup = 0x08;
constexpr std::uint16_t Mask = 0x10;
constexpr std::uint16_t Writes = 0x02;

/// The entries of the folder's access list; none if it has none, or the system has no access lists. Nothing if it
/// cannot be told.
std::optional<std::vector<AccessEntry>> AccessList(const fs::path& folder) {
    const ssize_t size = lgetxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0);
    if (size < 0) {
        return errno == ENODATA || errno == ENOTSUP ? std::optional(std::vector<AccessEntry>()) : std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t read = lgetxattr(folder.c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
    std::uint32_t version = 0;
    if (read < 4 || (read - 4) % 8 != 0 || (std::memcpy(&version, bytes.data(), 4), version != AccessListVersion)) {
        return std::nullopt;
    }
    std::vector<AccessEntry> entries(static_cast<std::size_t>(read - 4) / 8);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const char* at = bytes.data() + 4 + index * 8;
        std::memcpy(&entries[index].tag, at, 2);
        std::memcpy(&entries[index].rights, at + 2, 2);
        std::memcpy(&entries[index].id, at + 4, 4);
    }
    return entries;
}

/// Why someone other than the player may write in a folder, and how to mend that; nothing if no one may. `modeMend`
/// says how to mend the folder's mode.
struct Exposure {
    std::string why;
    std::string mend;
};

std::optional<Exposure> WhoElseMayWrite(const fs::path& folder, const struct stat& status,
                                        const std::string& modeMend) {
    const std::string path = folder.string();
    const auto list = AccessList(folder);
    if (!list) {
        return Exposure{"has an access list that the game cannot read", fmt::format("Remove it (setfacl -b {})", path)};
    }
    // With an access list, the mode's group bits are its mask, which bounds every entry but the owner's and others'.
    std::uint16_t mask = 07;
    bool isGroupWriting = status.st_mode & S_IWGRP;
    for (const AccessEntry& entry : *list) {
        if (entry.tag == Mask) mask = entry.rights;
    }
    for (const AccessEntry& entry : *list) {
        if (!(entry.rights & mask & Writes)) {
            if (entry.tag == OwningGroup) isGroupWriting = false;
            continue;
        }
        if (entry.tag == OwningGroup) isGroupWriting = true;
        const bool isSomeoneElse =
            (entry.tag == NamedUser && entry.id != geteuid()) || (entry.tag == NamedGroup && !IsPrivateGroup(entry.id));
        if (!isSomeoneElse) continue;
        const bool isUser = entry.tag == NamedUser;
        return Exposure{fmt::format("has an access list that lets {} {} write in it", isUser ? "user" : "group",
                                    isUser ? UserName(entry.id) : GroupName(entry.id)),
                        fmt::format("Take that entry away (setfacl -x {}:{} {})", isUser ? 'u' : 'g', entry.id, path)};
    }
    const mode_t mode = status.st_mode & 07777;
    if (status.st_mode & S_IWOTH)
        return Exposure{fmt::format("can be written by others (mode {:04o})", mode), modeMend};
    if (isGroupWriting && !IsPrivateGroup(status.st_gid)) {
        return Exposure{fmt::format("can be written by its group {}, which is not yours alone (mode {:04o})",
                                    GroupName(status.st_gid), mode),
                        modeMend};
    }
    return std::nullopt;
}

[[noreturn]] void RefuseFolder(const fs::path& path, std::string_view why, std::string_view mend) {
    throw std::runtime_error(
        fmt::format("The user folder {} {}, so the game will not keep your progress in it. {}, or "
                    "choose another folder with --user-dir.",
                    path.string(), why, mend));
}

/// Whether no user of the game's user namespace has this number. Sandboxes and rootless containers run the game in a
/// namespace that maps the player alone, or a range around them, and the system shows whatever belongs to anyone else
/// of the machine, root first of all, as owned by the overflow user (nobody, 65534). No process in the namespace can
/// act as that owner, the player's own included, so its folders are the machine's, as root's are outside. Outside a
/// namespace every number is mapped, and nobody is an account like any other.
bool IsUnmapped(uid_t user) {
    // Each line is a range: its first number inside, its first outside, and its length.
    std::ifstream map("/proc/self/uid_map");
    bool isRead = false;
    for (std::uint64_t inside = 0, outside = 0, count = 0; map >> inside >> outside >> count;) {
        if (user >= inside && user - inside < count) return false;
        isRead = true;
    }
    // Without the map the answer is unknown, and the stricter one holds.
    return isRead;
}

/// Whoever may rename a folder's entries may put another folder in the user folder's place. So each folder above it
/// must be the player's or root's (or, in a sandbox, an owner's that it does not map), and writable by no one else
/// unless it is sticky, as /tmp is: then no one but its owner may move an entry of the player's.
void CheckParents(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) RefuseFolder(path, fmt::format("cannot be found ({})", error.message()), "Mend its owner and mode");
    for (fs::path parent = real.parent_path();; parent = parent.parent_path()) {
        struct stat status {};
        if (lstat(parent.c_str(), &status) != 0) {
            RefuseFolder(
                path, fmt::format("lies in {}, which cannot be looked at ({})", parent.string(), LastError().message()),
                "Mend its owner and mode");
        }
        if (status.st_uid != geteuid() && status.st_uid != 0 && !IsUnmapped(status.st_uid)) {
            RefuseFolder(path,
                         fmt::format("lies in {}, which belongs to user {}", parent.string(), UserName(status.st_uid)),
                         fmt::format("Give it to yourself or to root (chown {} {})", geteuid(), parent.string()));
        }
        if (!(status.st_mode & S_ISVTX)) {
            const std::string mend = fmt::format("Let only its owner write in it (chmod go-w {})", parent.string());
            if (const auto exposure = WhoElseMayWrite(parent, status, mend)) {
                RefuseFolder(path, fmt::format("lies in {}, which {}", parent.string(), exposure->why), exposure->mend);
            }
        }
        if (parent == parent.parent_path()) break;
    }
}

/// NAME.STEM.EXT of "NAME.EXT"; the extension is the last one, as a file manager shows it.
std::string WithInfix(std::string_view name, std::string_view infix) {
    const fs::path path(name);
    return fmt::format("{}.{}{}", path.stem().string(), infix, path.extension().string());
}

}  // namespace

void Door::SetStrike(const Strike& strike) {
    if (const int old = seam.log.exchange(-1); old >= 0) close(old);
    seam.count = 0;
    seam.at = strike.at;
    seam.isFromThenOn = strike.isFromThenOn;
    seam.fault = strike.fault;
    seam.countsReads = strike.countsReads;
    seam.only = strike.only;
    seam.refusesLinks = strike.refusesLinks;
    if (!strike.log.empty()) seam.log = open(strike.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

std::uint64_t Door::OperationCount() {
    return seam.count;
}

bool Door::StrikeFromEnvironment() {
    const char* at = getenv("FLOE_FAULT_AT");
    const char* fault = getenv("FLOE_FAULT");
    const char* log = getenv("FLOE_FAULT_LOG");
    const char* reads = getenv("FLOE_FAULT_READS");
    const char* noLinks = getenv("FLOE_NO_LINKS");
    if (!at && !fault && !log && !reads && !noLinks) return false;
    Strike strike;
    if (at) {
        char* end = nullptr;
        strike.at = std::strtoull(at, &end, 10);
        strike.isFromThenOn = *end == '+';
    }
    const std::string_view name = fault ? fault : "kill";
    strike.fault = name == "ENOSPC"   ? Fault::NoSpace
                   : name == "EIO"    ? Fault::InputOutput
                   : name == "EACCES" ? Fault::Denied
                   : name == "short"  ? Fault::Short
                                      : Fault::Kill;
    strike.countsReads = reads && std::string_view(reads) == "1";
    if (log) strike.log = log;
    strike.refusesLinks = noLinks && std::string_view(noLinks) == "1";
    SetStrike(strike);
    return true;
}

bool Door::IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

bool Door::IsRefused(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

void Door::SetTellListener(std::function<void(const std::string&)> listener) {
    const std::lock_guard lock(tellMutex);
    tellListener = std::move(listener);
}

void Door::Tell(const std::string& message) {
    Log::Error("{}", message);
    std::function<void(const std::string&)> listener;
    {
        const std::lock_guard lock(tellMutex);
        listener = tellListener;
    }
    if (listener) listener(message);
}

Folder Folder::Open(const fs::path& path, std::error_code& error) {
    Folder folder;
    const fs::path opened = path.empty() ? fs::path(".") : path;
    auto descriptor = std::make_shared<FileDescriptor>(open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!*descriptor) {
        error = LastError();
        return folder;
    }
    error.clear();
    folder.descriptor = std::move(descriptor);
    folder.path = opened;
    return folder;
}

Folder Folder::OpenUser(const fs::path& path, bool makes) {
    // An over-large write is to fail, and take the failed save's path, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    if (makes) fs::create_directories(path.parent_path(), error);
    if (makes && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        Door::Tell(fmt::format("Cannot make {} ({}), so nothing will be saved", path.string(), LastError().message()));
        return {};
    }
    // Looked at, then opened without following a link, then looked at again through the handle: what is checked is
    // what is used.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (!makes && errno == ENOENT) return {};
        RefuseFolder(path, fmt::format("cannot be opened ({})", LastError().message()), "Mend its owner and mode");
    }
    auto descriptor = std::make_shared<FileDescriptor>(-1);
    for (int look = 0; look < 2; ++look) {
        if (S_ISLNK(status.st_mode)) {
            std::error_code ignored;
            RefuseFolder(path, fmt::format("is a link to {}", fs::read_symlink(path, ignored).string()),
                         "Put a folder of your own in its place");
        }
        if (!S_ISDIR(status.st_mode)) RefuseFolder(path, "is not a folder", "Move that file away");
        if (status.st_uid != geteuid()) {
            RefuseFolder(
                path, fmt::format("belongs to user {}, not to you ({})", UserName(status.st_uid), UserName(geteuid())),
                fmt::format("Give it to yourself (chown -R {} {})", geteuid(), path.string()));
        }
        const std::string mend = fmt::format("Make it yours alone (chmod 700 {})", path.string());
        if (const auto exposure = WhoElseMayWrite(path, status, mend))
            RefuseFolder(path, exposure->why, exposure->mend);
        if (look == 1) break;
        *descriptor = FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!*descriptor) {
            RefuseFolder(path, fmt::format("cannot be opened ({})", LastError().message()), "Mend its owner and mode");
        }
        fstat(descriptor->Get(), &status);
    }
    CheckParents(path);
    Folder folder;
    folder.descriptor = std::move(descriptor);
    folder.path = path;
    folder.isUser = true;
    return folder;
}

std::optional<std::string> Folder::Read(std::string_view name, std::error_code& error, std::size_t limit) const {
    if (!descriptor) return Failure(error, make_error_code(std::errc::no_such_file_or_directory));
    const std::string file(name);
    if (const auto fault = Count(isUser, Operation::Open, name); fault && fault != Door::Fault::Short) {
        return Failure(error, SystemError(ErrorOf(*fault)));
    }
    // Looked at before it is opened, which is enough to start some devices; and opened without waiting, in case it
    // has turned into a pipe since.
    struct stat before {};
    if (fstatat(Descriptor(), file.c_str(), &before, isUser ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
        return Failure(error, LastError());
    }
    if (const std::error_code why = Refusal(before, limit)) return Failure(error, why);
    const int noFollow = isUser ? O_NOFOLLOW : 0;
    const FileDescriptor input(
        openat(Descriptor(), file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow));
    struct stat status {};
    if (!input) return Failure(error, errno == ELOOP && isUser ? Refused(RefusalCategory::Link) : LastError());
    if (fstat(input.Get(), &status) != 0) return Failure(error, LastError());
    if (const std::error_code why = Refusal(status, limit)) return Failure(error, why);
    // Nobody else could have put it in a folder that is the player's alone, unless as root: whatever another user
    // wrote is not trusted, whatever its mode, and is left for the player to mend.
    // Its link count does not matter: backups and tools that save room link the player's files from elsewhere, and
    // the game never writes through a link, since it only ever renames a new file into place.
    if (isUser && status.st_uid != geteuid()) return Failure(error, make_error_code(std::errc::permission_denied));

    std::size_t wanted = limit + 1;
    if (const auto fault = Count(isUser, Operation::Read, name)) {
        if (fault != Door::Fault::Short) return Failure(error, SystemError(ErrorOf(*fault)));
        wanted = static_cast<std::size_t>(status.st_size) / 2;
    }
    std::string contents;
    contents.reserve(std::min(static_cast<std::size_t>(status.st_size), wanted));
    std::array<char, 16384> block;
    while (contents.size() < wanted) {
        const ssize_t count = read(input.Get(), block.data(), std::min(block.size(), wanted - contents.size()));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return Failure(error, LastError());
        if (count > 0) contents.append(block.data(), static_cast<size_t>(count));
        // It may grow while it is read.
        if (contents.size() > limit) return Failure(error, make_error_code(std::errc::file_too_large));
    }
    error.clear();
    return contents;
}

std::optional<struct stat> Folder::Status(std::string_view name) const {
    struct stat status {};
    if (!descriptor || fstatat(Descriptor(), std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return status;
}

std::error_code Folder::Remove(std::string_view name) const {
    if (!descriptor) return make_error_code(std::errc::no_such_file_or_directory);
    if (const auto fault = Count(isUser, Operation::Unlink, name)) return SystemError(ErrorOf(*fault));
    return unlinkat(Descriptor(), std::string(name).c_str(), 0) == 0 ? std::error_code() : LastError();
}

std::optional<std::string> Folder::SetAside(std::string_view name, std::error_code& error) const {
    if (!descriptor) return Failure(error, make_error_code(std::errc::no_such_file_or_directory));
    std::string aside;
    for (int number = 1; aside.empty() || Status(aside); ++number) {
        aside = WithInfix(name, fmt::format("damaged-{}", number));
    }
    if (const auto fault = Count(isUser, Operation::Rename, aside)) return Failure(error, SystemError(ErrorOf(*fault)));
    if (renameat(Descriptor(), std::string(name).c_str(), Descriptor(), aside.c_str()) != 0) {
        return Failure(error, LastError());
    }
    error.clear();
    return aside;
}

std::string Folder::PathOf(std::string_view name) const {
    return (path / name).string();
}

std::error_code Folder::Write(std::string_view name, std::string_view contents, std::string_view backup,
                              Door::Sharing sharing) const {
    if (!descriptor) return make_error_code(std::errc::no_such_file_or_directory);
    if (contents.size() > Door::MaxSize) return make_error_code(std::errc::file_too_large);
    const int folder = Descriptor();

    // Nothing but this game writes in the folder (see FolderLock), so a regular file at the temporary's name is the
    // file of a write that a crash cut short, and goes. Anything else is left alone, and a name of our own used
    // instead.
    std::string temporary = std::string(name) + ".tmp";
    if (const auto status = Status(temporary); status && S_ISREG(status->st_mode)) {
        if (const std::error_code error = Remove(temporary)) return error;
    }
    if (const auto fault = Count(isUser, Operation::Create, temporary)) return SystemError(ErrorOf(*fault));
    std::optional<mode_t> keptMode;
    if (const auto replaced = Status(name); sharing == Door::Sharing::Content && replaced && S_ISREG(replaced->st_mode))
        keptMode = replaced->st_mode & 0777;
    // The umask is the system's to apply to a new file.
    const mode_t mode = sharing == Door::Sharing::Content && !keptMode ? 0644 : 0600;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    FileDescriptor output(openat(folder, temporary.c_str(), flags, mode));
    std::minstd_rand random(std::random_device{}());
    for (int attempt = 0; !output && errno == EEXIST && attempt < 8; ++attempt) {
        temporary = fmt::format("{}.tmp-{:06x}", name, random() & 0xffffff);
        output = FileDescriptor(openat(folder, temporary.c_str(), flags, mode));
    }
    if (!output) return LastError();

    const auto failed = [&](std::error_code error) {
        unlinkat(folder, temporary.c_str(), 0);
        return error;
    };
    // Given before a byte is written. Only the permissions of a regular file are taken over, not those of a link.
    if (keptMode && fchmod(output.Get(), *keptMode) != 0) return failed(LastError());
    std::string_view left = contents;
    if (const auto fault = Count(isUser, Operation::Write, temporary)) {
        if (fault == Door::Fault::Short) [[maybe_unused]]
            const ssize_t half = write(output.Get(), left.data(), left.size() / 2);
        return failed(SystemError(ErrorOf(*fault)));
    }
    while (!left.empty()) {
        const ssize_t count = write(output.Get(), left.data(), left.size());
        if (count < 0 && errno != EINTR) return failed(LastError());
        if (count > 0) left.remove_prefix(static_cast<size_t>(count));
    }
    if (const auto fault = Count(isUser, Operation::Sync, temporary)) return failed(SystemError(ErrorOf(*fault)));
    if (fsync(output.Get()) != 0) return failed(LastError());

    if (!backup.empty()) {
        // Only a regular file of our own becomes the backup, and never by a copy: a link rather than a rename, so that
        // there is no moment at which the file is missing, unless the system has no links.
        const std::string file(name);
        const std::string kept(backup);
        const auto current = Status(name);
        const auto old = Status(backup);
        const bool isOurs = current && S_ISREG(current->st_mode) && current->st_uid == geteuid();
        const bool isKept = isOurs && old && IsSameFile(*current, *old);
        if (isOurs && !isKept && (!old || S_ISREG(old->st_mode))) {
            if (old) {
                if (const std::error_code error = Remove(backup)) return failed(error);
            }
            if (const auto fault = Count(isUser, Operation::Link, backup)) return failed(SystemError(ErrorOf(*fault)));
            if ((isUser && seam.refusesLinks) || linkat(folder, file.c_str(), folder, kept.c_str(), 0) != 0) {
                if (const auto fault = Count(isUser, Operation::Rename, backup)) {
                    return failed(SystemError(ErrorOf(*fault)));
                }
                if (renameat(folder, file.c_str(), folder, kept.c_str()) != 0) return failed(LastError());
            }
        }
    }
    if (const auto fault = Count(isUser, Operation::Rename, name)) return failed(SystemError(ErrorOf(*fault)));
    if (renameat(folder, temporary.c_str(), folder, std::string(name).c_str()) != 0) return failed(LastError());
    // The rename is only durable once the folder is. Every reader already sees the new file, so a failure here is no
    // failure of the write.
    if (!Count(isUser, Operation::Sync, ".")) fsync(folder);
    return {};
}

KeptFile::KeptFile(Folder initialFolder, std::string initialName, bool initialHasPrevious, std::size_t initialLongest)
    : folder(std::move(initialFolder)),
      name(std::move(initialName)),
      hasPrevious(initialHasPrevious),
      longest(std::min(initialLongest, Door::MaxSize)) {}

std::string KeptFile::PreviousName() const {
    return WithInfix(name, "previous");
}

void KeptFile::Refuse(std::string why) {
    if (!isRefused) refusal = std::move(why);
    isRefused = true;
}

namespace {

std::string RefusedMessage(const Folder& folder, std::string_view which, const std::error_code& error) {
    const std::string file = folder.PathOf(which);
    struct stat status {};
    if (const auto found = folder.Status(which)) status = *found;
    // Only its owner, or root, can change the mode of another user's file: the player is told what they can do.
    const bool isOurs = status.st_uid == geteuid();
    const std::string mend =
        isOurs ? fmt::format("let yourself read and write it (chmod u+rw {})", file)
               : fmt::format("give it back to yourself, as root or as its owner (chown {} {})", geteuid(), file);
    return fmt::format(
        "{} cannot be read ({}): it belongs to user {} and has mode {:04o}{}. It is left as it is, and nothing is "
        "saved in its place until it is mended: {}, then start the game again.",
        file, error.message(), UserName(status.st_uid), status.st_mode & 07777,
        isOurs ? "" : ", as after a run of the game as another user", mend);
}

bool IsRefusedByMode(const Folder& folder, const std::string& which) {
    return faccessat(folder.Descriptor(), which.c_str(), R_OK | W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 &&
           (errno == EACCES || errno == EPERM);
}

}  // namespace

KeptFile::Read KeptFile::LoadOne(const std::string& which, const std::function<bool(std::string_view)>& isWhole) {
    std::error_code error;
    std::optional<std::string> read = folder.Read(which, error, longest);
    if (read && isWhole(*read)) {
        text = std::move(read);
        return Read::Loaded;
    }
    if (!read && Door::IsMissing(error)) return Read::Missing;
    if (!read && Door::IsRefused(error)) {
        Door::Tell(RefusedMessage(folder, which, error));
        return Read::Refused;
    }
    const std::string file = folder.PathOf(which);
    // A file larger than the game ever makes it did not come from the game: the player hears of it, as of a stranger.
    const bool isTooLarge = !read && error == std::errc::file_too_large;
    const bool isStrange = !read && (error.category() == refusalCategory || isTooLarge);
    const std::string problem = read         ? "is damaged"
                                : isTooLarge ? fmt::format("cannot be read ({}: the game keeps at most {} bytes in it)",
                                                           error.message(), longest)
                                             : fmt::format("cannot be read ({})", error.message());
    std::error_code moveError;
    if (const std::optional<std::string> aside = folder.SetAside(which, moveError)) {
        const std::string message = fmt::format("{} {}; it has been kept as {}", file, problem, *aside);
        isStrange ? Door::Tell(message) : Log::Warning("{}", message);
        return Read::Unusable;
    }
    Door::Tell(
        fmt::format("{} {} and cannot be moved ({}), so nothing will be saved", file, problem, moveError.message()));
    Refuse(fmt::format("{} {}", file, problem));
    return Read::Unusable;
}

bool KeptFile::IsStrange(const std::string& which, bool mustBeOurs) {
    const auto status = folder.Status(which);
    if (!status) return false;
    std::string why;
    if (S_ISLNK(status->st_mode)) {
        why = Refused(RefusalCategory::Link).message();
    } else if (!S_ISREG(status->st_mode)) {
        why = Refused(RefusalCategory::NotRegular).message();
    } else if (mustBeOurs && status->st_uid != geteuid()) {
        why = fmt::format("it belongs to user {}", UserName(status->st_uid));
    }
    if (why.empty()) return false;
    std::error_code error;
    if (const auto aside = folder.SetAside(which, error)) {
        Door::Tell(fmt::format("{} is not a file of the game's ({}); it has been set aside as {}", folder.PathOf(which),
                               why, *aside));
    } else {
        Door::Tell(
            fmt::format("{} is not a file of the game's ({}), and cannot be moved ({}), so nothing will be saved",
                        folder.PathOf(which), why, error.message()));
        Refuse(folder.PathOf(which) + " is in the way");
    }
    return true;
}

KeptFile::Outcome KeptFile::Load(const std::function<bool(std::string_view)>& isWhole) {
    text.reset();
    isRefused = isPreviousRefused = false;
    refusal.clear();
    const std::string previousName = hasPrevious ? PreviousName() : std::string();
    // The temporary is only ever written, and a stale one of ours is removed at the next write; anything else there
    // is in the way.
    const std::string temporary = name + ".tmp";
    IsStrange(temporary, true);
    const Read current = LoadOne(name, isWhole);
    if (current == Read::Refused) Refuse(fmt::format("{} cannot be read", folder.PathOf(name)));
    if (current == Read::Loaded) {
        // The previous copy is kept from now on: whatever is there and is not one is set aside, and one that cannot be
        // read is left alone, and not replaced.
        if (hasPrevious && !IsStrange(previousName, false) && IsRefusedByMode(folder, previousName)) {
            isPreviousRefused = true;
            Door::Tell(RefusedMessage(folder, previousName, make_error_code(std::errc::permission_denied)));
        }
        return Outcome::Loaded;
    }
    // Where the system has no links, a write renames the file to its previous copy before the temporary takes its
    // place, and a crash in between leaves the file missing. The temporary is then the newest copy there is: each
    // write removes the one before it, and a whole one was written in full and synced.
    if (hasPrevious && current != Read::Refused) {
        std::error_code ignored;
        if (std::optional<std::string> unfinished = folder.Read(temporary, ignored);
            unfinished && isWhole(*unfinished)) {
            Log::Warning(
                "The last write of {} was cut off before it took the file's place; {} is whole and the newest "
                "copy, and is used",
                folder.PathOf(name), temporary);
            text = std::move(unfinished);
            return Outcome::FromUnfinished;
        }
    }
    if (!hasPrevious) {
        return current == Read::Missing   ? Outcome::Missing
               : current == Read::Refused ? Outcome::Refused
                                          : Outcome::Unusable;
    }
    // Where the system has links, our own writes never leave the folder without the file, but the player, a tool or a
    // crash after a damaged one was set aside can; the previous copy is all that is left then, not a sign of a new
    // player.
    const Read previous = LoadOne(previousName, isWhole);
    if (previous == Read::Refused) {
        isPreviousRefused = true;
        if (current != Read::Refused) Refuse(fmt::format("{} cannot be read", folder.PathOf(previousName)));
    }
    if (current == Read::Refused || previous == Read::Refused) return Outcome::Refused;
    if (previous == Read::Loaded) return Outcome::FromPrevious;
    return current == Read::Missing && previous == Read::Missing ? Outcome::Missing : Outcome::Unusable;
}

std::error_code KeptFile::Save(std::string_view contents, bool keepsPrevious) {
    if (!folder) return make_error_code(std::errc::no_such_file_or_directory);
    if (isRefused) return make_error_code(std::errc::permission_denied);
    if (contents.size() > longest) return make_error_code(std::errc::file_too_large);
    const bool keeps = hasPrevious && keepsPrevious && !isPreviousRefused;
    return folder.Write(name, contents, keeps ? PreviousName() : std::string());
}

std::error_code KeptFile::RemoveCopies() const {
    if (!folder) return {};
    const std::string stem = fs::path(name).stem().string() + ".";
    std::error_code error;
    if (const auto status = folder.Status(PreviousName()); status && (error = folder.Remove(PreviousName()))) {
        return error;
    }
    // Both namings of what was set aside: NAME.damaged-N.EXT, and the NAME.damaged and NAME.damaged-N of old.
    const int copy = openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) close(copy);
        return LastError();
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view found = entry->d_name;
        const bool isCopy =
            (found.starts_with(stem) && found.find(".damaged-") != found.npos) || found.starts_with(name + ".damaged");
        const auto status = isCopy ? folder.Status(found) : std::nullopt;
        if (status && !S_ISDIR(status->st_mode) && (error = folder.Remove(found))) break;
    }
    closedir(listing);
    return error;
}
