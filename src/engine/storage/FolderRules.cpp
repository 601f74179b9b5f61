#include "engine/storage/FolderRules.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace FolderRules {

namespace {

std::string GroupName(gid_t number) {
    const struct group* entry = getgrgid(number);
    return entry ? fmt::format("{} ({})", entry->gr_name, number) : fmt::format("number {}", number);
}

/// A group of the player's own, as many systems give every user, lets no one else write: one that bears the player's
/// name, and that no other account has, as a member or as its primary group. The system may list a number more than
/// once (`groupadd -o`), and its first entry is not all of it.
bool IsPrivateGroup(gid_t number) {
    if (number != getegid()) return false;
    const struct group* entry = getgrgid(number);
    const passwd* user = getpwuid(geteuid());
    if (!entry || !user || std::string_view(entry->gr_name) != user->pw_name) return false;
    // Only at the start, on the main thread, so the system's walks through the accounts are ours.
    bool isShared = false;
    setgrent();
    while (const struct group* other = getgrent()) {
        isShared |= other->gr_gid == number && other->gr_mem && other->gr_mem[0];
    }
    endgrent();
    setpwent();
    while (const passwd* other = getpwent()) isShared |= other->pw_gid == number && other->pw_uid != geteuid();
    endpwent();
    return !isShared;
}

/// Whether no user of the game's user namespace has this number. Sandboxes and rootless containers run the game in a
/// namespace that maps the player alone, or a range around them, and the system shows whatever belongs to anyone else
/// of the machine, root first of all, as owned by the overflow user (nobody, 65534). No process in the namespace can
/// act as that owner, the player's own included. Outside a namespace every number is mapped, and nobody is an account
/// like any other.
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

/// An entry of a POSIX access list as the system keeps it in an extended attribute: little-endian, after a 4-byte
/// version, which is 2.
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
constexpr const char* AccessListName = "system.posix_acl_access";

/// The access list's attribute of what the handle holds. A handle that may only look cannot be asked, and then the
/// system's view of that very handle is.
ssize_t AccessListBytes(int descriptor, void* bytes, std::size_t size) {
    const ssize_t read = fgetxattr(descriptor, AccessListName, bytes, size);
    if (read >= 0 || errno != EBADF) return read;
    return getxattr(fmt::format("/proc/self/fd/{}", descriptor).c_str(), AccessListName, bytes, size);
}

/// The entries of the access list; none if it has none, or the system has no access lists. Nothing if it cannot be
/// told.
std::optional<std::vector<AccessEntry>> AccessList(int descriptor) {
    const ssize_t size = AccessListBytes(descriptor, nullptr, 0);
    if (size < 0) {
        return errno == ENODATA || errno == ENOTSUP ? std::optional(std::vector<AccessEntry>()) : std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t read = AccessListBytes(descriptor, bytes.data(), bytes.size());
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

bool IsRootOrThePlayer(uid_t owner) {
    return owner == geteuid() || owner == 0;
}

/// Why someone other than the player may write in what is held, and how to mend that; nothing if no one may.
/// `modeMend` says how to mend its mode.
std::optional<Refusal> WhoElseMayWrite(const Held& held, const std::string& modeMend) {
    const std::string path = held.path.string();
    const auto list = AccessList(held.descriptor);
    if (!list) {
        return Refusal{"has an access list that the game cannot read", fmt::format("Remove it (setfacl -b {})", path)};
    }
    // With an access list, the mode's group bits are its mask, which bounds every entry but the owner's and others'.
    std::uint16_t mask = 07;
    bool isGroupWriting = held.status.st_mode & S_IWGRP;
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
        return Refusal{fmt::format("has an access list that lets {} {} write in it", isUser ? "user" : "group",
                                   isUser ? UserName(entry.id) : GroupName(entry.id)),
                       fmt::format("Take that entry away (setfacl -x {}:{} {})", isUser ? 'u' : 'g', entry.id, path)};
    }
    const mode_t mode = held.status.st_mode & 07777;
    if (held.status.st_mode & S_IWOTH) {
        return Refusal{fmt::format("can be written by others (mode {:04o})", mode), modeMend};
    }
    if (isGroupWriting && !IsPrivateGroup(held.status.st_gid)) {
        return Refusal{fmt::format("can be written by its group {}, which is not yours alone (mode {:04o})",
                                   GroupName(held.status.st_gid), mode),
                       modeMend};
    }
    return std::nullopt;
}

}  // namespace

std::string UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry ? fmt::format("{} ({})", entry->pw_name, user) : fmt::format("number {}", user);
}

std::optional<Refusal> IsFolder(const Held& folder) {
    if (S_ISDIR(folder.status.st_mode)) return std::nullopt;
    return Refusal{"is not a folder", "Move that file away"};
}

std::optional<Refusal> IsThePlayers(const Held& folder) {
    if (folder.status.st_uid == geteuid()) return std::nullopt;
    return Refusal{
        fmt::format("belongs to user {}, not to you ({})", UserName(folder.status.st_uid), UserName(geteuid())),
        fmt::format("Give it to yourself (chown -R {} {})", geteuid(), folder.path.string())};
}

std::optional<Refusal> NoOneElseMayWrite(const Held& folder) {
    return WhoElseMayWrite(folder, fmt::format("Make it yours alone (chmod 700 {})", folder.path.string()));
}

std::optional<Refusal> IsThePlayersOrTheMachines(const Held& folder) {
    const uid_t owner = folder.status.st_uid;
    if (IsRootOrThePlayer(owner)) return std::nullopt;
    if (!IsUnmapped(owner)) {
        return Refusal{fmt::format("belongs to user {}", UserName(owner)),
                       fmt::format("Give it to yourself or to root (chown {} {})", geteuid(), folder.path.string())};
    }
    if (!(folder.status.st_mode & S_ISVTX)) return std::nullopt;
    return Refusal{fmt::format("is sticky and belongs to {}, whom this sandbox does not know and who may move anything "
                               "in it",
                               UserName(owner)),
                   fmt::format("Keep the folder outside {}", folder.path.string())};
}

std::optional<Refusal> NoOneElseMayMoveItsEntries(const Held& folder) {
    if (folder.status.st_mode & S_ISVTX) return std::nullopt;
    return WhoElseMayWrite(folder, fmt::format("Let only its owner write in it (chmod go-w {})", folder.path.string()));
}

std::optional<Refusal> MayFollow(const Held& holder, const Held& link) {
    if (!(holder.status.st_mode & S_ISVTX) || IsRootOrThePlayer(link.status.st_uid)) return std::nullopt;
    return Refusal{fmt::format("belongs to user {}, who may point it elsewhere, in {}", UserName(link.status.st_uid),
                               holder.path.string()),
                   fmt::format("Put a link or a folder of your own in its place (rm {})", link.path.string())};
}

std::optional<Refusal> IsTheirsAlone(const Held& file) {
    if (!S_ISREG(file.status.st_mode)) return Refusal{"is not a file", "Name a file"};
    if (!IsRootOrThePlayer(file.status.st_uid) && !IsUnmapped(file.status.st_uid)) {
        return Refusal{fmt::format("belongs to user {}", UserName(file.status.st_uid)),
                       fmt::format("Give it to yourself or to root (chown {} {})", geteuid(), file.path.string())};
    }
    return WhoElseMayWrite(file, fmt::format("Let only its owner write it (chmod go-w {})", file.path.string()));
}

std::optional<Refusal> IsThePlayersAlone(const Held& file) {
    if (!S_ISREG(file.status.st_mode)) return Refusal{"is not a file", "Move it away"};
    if (file.status.st_uid != geteuid()) {
        return Refusal{fmt::format("belongs to user {}", UserName(file.status.st_uid)),
                       fmt::format("Give it back to yourself (chown {} {})", geteuid(), file.path.string())};
    }
    return WhoElseMayWrite(file, fmt::format("Make it yours alone (chmod 600 {})", file.path.string()));
}

}  // namespace FolderRules
