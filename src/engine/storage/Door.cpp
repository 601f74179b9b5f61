#include "engine/storage/Door.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/FolderRules.h"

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
    enum Code { NotRegular = 1, Link, OthersMayWrite };

    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        return code == Link             ? "A link, not a file"
               : code == OthersMayWrite ? "Others may write it"
                                        : "Not a regular file";
    }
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

[[noreturn]] void RefuseFolder(const fs::path& path, std::string_view why, std::string_view mend) {
    throw std::runtime_error(
        fmt::format("The user folder {} {}, so the game will not keep your progress in it. {}, or "
                    "choose another folder with --user-dir.",
                    path.string(), why, mend));
}

/// What stands in the way of a walk, phrased as it ends "The user folder PATH ...".
struct WalkRefusal {
    FolderRules::Refusal refusal;
};

/// A folder on the way that was missing and could not be made.
struct CannotMake {
    fs::path path;
    std::error_code error;
};

/// One folder on the way, held by a handle that may only look.
struct Step {
    FileDescriptor handle{-1};
    struct stat status {};
    fs::path path;
    bool isJudged = false;

    FolderRules::Held Held() const { return {handle.Get(), status, path}; }
};

/// The end of a walk: the folders that lead to it, from the top folder down, the last of them the folder reached or
/// the one that holds the file reached.
struct Walked {
    std::vector<Step> chain;
    bool isMissing = false;
    std::string file;  ///< The file's name in the last folder, when a file was asked for.
};

/// As many as the system's own walk of a path follows.
constexpr int MostLinks = 40;

/// Judges a folder that the walk goes on from, once.
void JudgeOnTheWay(Step& step) {
    if (step.isJudged) return;
    for (const auto rule : {FolderRules::IsThePlayersOrTheMachines, FolderRules::NoOneElseMayMoveItsEntries}) {
        if (auto refusal = rule(step.Held())) {
            throw WalkRefusal{{fmt::format("lies in {}, which {}", step.path.string(), refusal->why), refusal->mend}};
        }
    }
    step.isJudged = true;
}

void PutInFront(std::deque<std::string>& names, const fs::path& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : path.relative_path()) parts.push_back(part.string());
    names.insert(names.begin(), parts.begin(), parts.end());
}

/// Walks to a folder (or, if `wantsFile`, a file) from the top folder down, one name at a time, and never by a path
/// that could lead elsewhere between two calls: each name is looked up from the handle of the folder that holds it,
/// without following a link, and each folder that the walk goes on from is judged from its handle. A link is followed
/// only from a folder that passes, and if no one else could change it; what it points at is walked the same way.
/// Missing folders are made, for the player alone, if `makes`.
Walked Walk(const fs::path& path, bool makes, bool wantsFile) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) throw WalkRefusal{{fmt::format("cannot be found ({})", error.message()), "Name it in full"}};
    std::deque<std::string> names;
    PutInFront(names, absolute);
    Walked walked;
    Step& top = walked.chain.emplace_back();
    top.handle = FileDescriptor(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    top.path = "/";
    if (!top.handle || fstat(top.handle.Get(), &top.status) != 0) {
        throw WalkRefusal{{fmt::format("cannot be reached ({})", LastError().message()), "Mend the system's folders"}};
    }
    for (int links = 0; !names.empty();) {
        const std::string name = std::move(names.front());
        names.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (walked.chain.size() > 1) walked.chain.pop_back();
            continue;
        }
        Step& holder = walked.chain.back();
        Step step;
        step.path = holder.path / name;
        constexpr int flags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
        step.handle = FileDescriptor(openat(holder.handle.Get(), name.c_str(), flags));
        if (!step.handle && errno == ENOENT && makes && !wantsFile) {
            // Made from the handle of the folder that will hold it, and for the player alone, whatever the umask.
            JudgeOnTheWay(holder);
            if (mkdirat(holder.handle.Get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
                throw CannotMake{step.path, LastError()};
            }
            step.handle = FileDescriptor(openat(holder.handle.Get(), name.c_str(), flags));
        }
        if (!step.handle && (errno == ENOENT || errno == ENOTDIR)) {
            walked.isMissing = true;
            return walked;
        }
        if (!step.handle || fstat(step.handle.Get(), &step.status) != 0) {
            throw WalkRefusal{{fmt::format("cannot be reached: {} cannot be looked at ({})", step.path.string(),
                                           LastError().message()),
                               "Mend its owner and mode"}};
        }
        JudgeOnTheWay(holder);
        if (S_ISLNK(step.status.st_mode)) {
            if (++links > MostLinks) {
                throw WalkRefusal{{fmt::format("is reached through more than {} links", MostLinks),
                                   fmt::format("Mend the link {}", step.path.string())}};
            }
            if (auto refusal = FolderRules::MayFollow(holder.Held(), step.Held())) {
                throw WalkRefusal{
                    {fmt::format("is reached through the link {}, which {}", step.path.string(), refusal->why),
                     refusal->mend}};
            }
            std::array<char, PATH_MAX> target{};
            const ssize_t length = readlinkat(step.handle.Get(), "", target.data(), target.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
                throw WalkRefusal{{fmt::format("is reached through the link {}, which cannot be read ({})",
                                               step.path.string(), LastError().message()),
                                   "Mend that link"}};
            }
            const fs::path to(std::string(target.data(), static_cast<std::size_t>(length)));
            PutInFront(names, to);
            if (to.is_absolute()) walked.chain.erase(walked.chain.begin() + 1, walked.chain.end());
            continue;
        }
        if (S_ISDIR(step.status.st_mode)) {
            walked.chain.push_back(std::move(step));
            continue;
        }
        if (wantsFile && names.empty()) {
            walked.file = name;
            return walked;
        }
        // A file in the way of a folder that is to be made, as the system's own walk would find it.
        if (makes && !wantsFile) throw CannotMake{absolute, SystemError(ENOTDIR)};
        throw WalkRefusal{
            {fmt::format("lies in {}, which is not a folder", step.path.string()), "Move that file away"}};
    }
    if (wantsFile) throw WalkRefusal{{"is a folder, not a file", "Name a file"}};
    return walked;
}

/// Reads what the handle holds, up to `wanted` bytes; fails if it holds more than `limit`.
std::error_code ReadInto(std::string& contents, int input, std::size_t wanted, std::size_t limit) {
    std::array<char, 16384> block;
    while (contents.size() < wanted) {
        const ssize_t count = read(input, block.data(), std::min(block.size(), wanted - contents.size()));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) contents.append(block.data(), static_cast<size_t>(count));
        // It may grow while it is read.
        if (contents.size() > limit) return make_error_code(std::errc::file_too_large);
    }
    return {};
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
    auto descriptor = std::make_shared<FileDescriptor>(-1);
    try {
        const Walked walked = Walk(path, makes, false);
        if (walked.isMissing) return {};
        // Judged from the handle that the walk reached, and opened for reading through it: nothing after the walk
        // goes by the folder's name.
        const Step& reached = walked.chain.back();
        for (const auto rule : {FolderRules::IsFolder, FolderRules::IsThePlayers, FolderRules::NoOneElseMayWrite}) {
            if (const auto refusal = rule({reached.handle.Get(), reached.status, path})) {
                RefuseFolder(path, refusal->why, refusal->mend);
            }
        }
        *descriptor = FileDescriptor(openat(reached.handle.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } catch (const WalkRefusal& refused) {
        RefuseFolder(path, refused.refusal.why, refused.refusal.mend);
    } catch (const CannotMake& failure) {
        Door::Tell(fmt::format("Cannot make {} ({}), so nothing will be saved", failure.path.string(),
                               failure.error.message()));
        return {};
    }
    if (!*descriptor) {
        RefuseFolder(path, fmt::format("cannot be opened ({})", LastError().message()), "Mend its owner and mode");
    }
    Folder folder;
    folder.descriptor = std::move(descriptor);
    folder.path = path;
    folder.isUser = true;
    folder.guard = std::make_shared<FolderGuard>();
    return folder;
}

std::optional<std::string> Door::ReadNamed(const fs::path& path, std::size_t limit, std::string& why) {
    const auto refuse = [&](std::string reason) {
        why = fmt::format("{} {}", path.string(), reason);
        return std::nullopt;
    };
    if (!path.is_absolute()) return refuse("is not named in full, from the top folder down");
    try {
        const Walked walked = Walk(path, false, true);
        if (walked.isMissing) return refuse("cannot be found");
        const FileDescriptor input(openat(walked.chain.back().handle.Get(), walked.file.c_str(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status {};
        if (!input || fstat(input.Get(), &status) != 0) {
            return refuse(fmt::format("cannot be read ({})", LastError().message()));
        }
        if (const auto refusal = FolderRules::IsTheirsAlone({input.Get(), status, path})) {
            return refuse(fmt::format("{}. {}", refusal->why, refusal->mend));
        }
        if (static_cast<std::size_t>(status.st_size) > limit) {
            return refuse(fmt::format("holds more than the {} bytes that the game reads of it", limit));
        }
        std::string contents;
        if (const std::error_code error = ReadInto(contents, input.Get(), limit + 1, limit)) {
            return refuse(fmt::format("cannot be read ({})", error.message()));
        }
        why.clear();
        return contents;
    } catch (const WalkRefusal& refused) {
        return refuse(fmt::format("{}. {}", refused.refusal.why, refused.refusal.mend));
    }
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
    // Nor what another user may write, through this name or another link to the same file, whatever the folders say.
    if (isUser && FolderRules::IsThePlayersAlone({input.Get(), status, PathOf(name)})) {
        return Failure(error, Refused(RefusalCategory::OthersMayWrite));
    }

    std::size_t wanted = limit + 1;
    if (const auto fault = Count(isUser, Operation::Read, name)) {
        if (fault != Door::Fault::Short) return Failure(error, SystemError(ErrorOf(*fault)));
        wanted = static_cast<std::size_t>(status.st_size) / 2;
    }
    std::string contents;
    contents.reserve(std::min(static_cast<std::size_t>(status.st_size), wanted));
    if (const std::error_code why = ReadInto(contents, input.Get(), wanted, limit)) return Failure(error, why);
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
    if (guard) {
        if (const std::error_code error = guard->MayWrite(*this)) return error;
    }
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
        file, error.message(), FolderRules::UserName(status.st_uid), status.st_mode & 07777,
        isOurs ? "" : ", as after a run of the game as another user", mend);
}

std::string Lowered(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

/// What the player is told of a file of theirs that someone else may write: what it holds is not used, and it is not
/// written over, since the player may want to look at it first.
std::string OpenToOthersMessage(const Folder& folder, std::string_view which) {
    const std::string file = folder.PathOf(which);
    const FileDescriptor input(openat(folder.Descriptor(), std::string(which).c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    const fs::path path(file);
    std::optional<FolderRules::Refusal> refusal;
    if (input && fstat(input.Get(), &status) == 0)
        refusal = FolderRules::IsThePlayersAlone({input.Get(), status, path});
    if (!refusal) refusal = {"can be written by others", fmt::format("Make it yours alone (chmod 600 {})", file)};
    return fmt::format(
        "{} {}, so the game does not trust what it holds. It is left as it is, and nothing is saved in its place "
        "until it is mended: {}, then start the game again.",
        file, refusal->why, Lowered(refusal->mend));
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
    if (!read && error == Refused(RefusalCategory::OthersMayWrite)) {
        Door::Tell(OpenToOthersMessage(folder, which));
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
        why = fmt::format("it belongs to user {}", FolderRules::UserName(status->st_uid));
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
        if (std::optional<std::string> unfinished = folder.Read(temporary, ignored, longest);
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
