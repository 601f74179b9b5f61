// Strikes one chosen write to the user folder, counted over all the threads and processes of a run, so that a campaign
// can try the moment of each write in turn. The dynamic linker puts it in front of the C library (LD_PRELOAD=...):
//
//   FLOE_FAULT_FOLDER  the user folder, as an absolute path without links; writes elsewhere do not count
//   FLOE_FAULT_AT      the write to strike, from 1, or N+ for that one and all after it; none if missing or 0
//   FLOE_FAULT         "kill": SIGKILL just before it; "ENOSPC" or "EIO": it fails with that error
//   FLOE_FAULT_LOG     a file that gets a line "NUMBER CALL PATH" for each write that counts, and "struck" after one
//
// A write is anything that changes the folder: creating, writing, syncing, renaming, linking or removing a file in it.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

/// Plain data, so that no constructor of its own runs after Configure has filled it in.
struct Settings {
    std::string_view folder;
    long at = 0;
    bool isFromThenOn = false;
    int error = 0;  ///< None to kill.
    int log = -1;
    std::atomic<long>* count = nullptr;  ///< Shared with forked children, which go on counting.
} settings;

[[gnu::constructor]] void Configure() {
    const char* folder = getenv("FLOE_FAULT_FOLDER");
    if (!folder || !*folder) return;
    settings.folder = folder;
    if (const char* at = getenv("FLOE_FAULT_AT")) {
        char* end = nullptr;
        settings.at = strtol(at, &end, 10);
        settings.isFromThenOn = *end == '+';
    }
    const std::string fault = getenv("FLOE_FAULT") ? getenv("FLOE_FAULT") : "kill";
    settings.error = fault == "ENOSPC" ? ENOSPC : fault == "EIO" ? EIO : 0;
    if (const char* log = getenv("FLOE_FAULT_LOG")) {
        settings.log =
            static_cast<int>(syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    }
    void* shared = mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared != MAP_FAILED) settings.count = new (shared) std::atomic<long>(0);
}

/// The C library's function of that name.
template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string PathOf(int descriptor) {
    char path[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof(path));
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::string PathOf(int folder, const char* path) {
    if (!path) return {};
    if (path[0] == '/') return path;
    if (folder != AT_FDCWD) return PathOf(folder) + "/" + path;
    char directory[4096];
    return getcwd(directory, sizeof(directory)) ? std::string(directory) + "/" + path : std::string(path);
}

bool IsInFolder(const std::string& path) {
    const std::string_view folder = settings.folder;
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

void Log(const std::string& line) {
    if (settings.log >= 0) syscall(SYS_write, settings.log, line.data(), line.size());
}

/// Counts a write to the folder, and returns whether it is to fail. Does not return if it is to be killed.
bool Strikes(const char* call, const std::string& path, const std::string& other = {}) {
    if (!settings.count || (!IsInFolder(path) && !IsInFolder(other))) return false;
    const long number = ++*settings.count;
    Log(std::to_string(number) + " " + call + " " + (IsInFolder(path) ? path : other) + "\n");
    const bool strikes = settings.at > 0 && (number == settings.at || (settings.isFromThenOn && number > settings.at));
    if (!strikes) return false;
    Log("struck\n");
    if (!settings.error) syscall(SYS_kill, getpid(), SIGKILL);
    errno = settings.error;
    return true;
}

bool Creates(int flags) {
    return (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

/// What an open call was given after its flags, ended however the call ends.
struct Arguments {
    va_list list;
    Arguments() = default;
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() { va_end(list); }
};

/// Any of the ways to open a file, open(path) being openat(AT_FDCWD, path). Creating or emptying a file is a write.
int OpenAt(int folder, const char* path, int flags, va_list& arguments) {
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if (Creates(flags) && Strikes("create", PathOf(folder, path))) return -1;
    static auto* const next = Next<int(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (Strikes("write", PathOf(descriptor))) return -1;
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    return next(descriptor, bytes, count);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (Strikes("write", PathOf(descriptor))) return -1;
    static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
    return next(descriptor, bytes, count, offset);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (Strikes("write", PathOf(descriptor))) return -1;
    static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return next(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const iovec* vectors, int count) {
    if (Strikes("write", PathOf(descriptor))) return -1;
    static auto* const next = Next<ssize_t(int, const iovec*, int)>("writev");
    return next(descriptor, vectors, count);
}

int fsync(int descriptor) {
    if (Strikes("fsync", PathOf(descriptor))) return -1;
    static auto* const next = Next<int(int)>("fsync");
    return next(descriptor);
}

int fdatasync(int descriptor) {
    if (Strikes("fsync", PathOf(descriptor))) return -1;
    static auto* const next = Next<int(int)>("fdatasync");
    return next(descriptor);
}

int rename(const char* from, const char* to) {
    if (Strikes("rename", PathOf(AT_FDCWD, to), PathOf(AT_FDCWD, from))) return -1;
    static auto* const next = Next<int(const char*, const char*)>("rename");
    return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (Strikes("rename", PathOf(toFolder, to), PathOf(fromFolder, from))) return -1;
    static auto* const next = Next<int(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    if (Strikes("rename", PathOf(toFolder, to), PathOf(fromFolder, from))) return -1;
    static auto* const next = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) {
    if (Strikes("link", PathOf(AT_FDCWD, to), PathOf(AT_FDCWD, from))) return -1;
    static auto* const next = Next<int(const char*, const char*)>("link");
    return next(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (Strikes("link", PathOf(toFolder, to), PathOf(fromFolder, from))) return -1;
    static auto* const next = Next<int(int, const char*, int, const char*, int)>("linkat");
    return next(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) {
    if (Strikes("unlink", PathOf(AT_FDCWD, path))) return -1;
    static auto* const next = Next<int(const char*)>("unlink");
    return next(path);
}

int unlinkat(int folder, const char* path, int flags) {
    if (Strikes("unlink", PathOf(folder, path))) return -1;
    static auto* const next = Next<int(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int remove(const char* path) {
    if (Strikes("unlink", PathOf(AT_FDCWD, path))) return -1;
    static auto* const next = Next<int(const char*)>("remove");
    return next(path);
}

int rmdir(const char* path) {
    if (Strikes("unlink", PathOf(AT_FDCWD, path))) return -1;
    static auto* const next = Next<int(const char*)>("rmdir");
    return next(path);
}

int mkdir(const char* path, mode_t mode) {
    if (Strikes("mkdir", PathOf(AT_FDCWD, path))) return -1;
    static auto* const next = Next<int(const char*, mode_t)>("mkdir");
    return next(path, mode);
}

int open(const char* path, int flags, ...) {
    Arguments arguments;
    va_start(arguments.list, flags);
    return OpenAt(AT_FDCWD, path, flags, arguments.list);
}

int openat(int folder, const char* path, int flags, ...) {
    Arguments arguments;
    va_start(arguments.list, flags);
    return OpenAt(folder, path, flags, arguments.list);
}

// Files are large on this system whatever one asks for, so these are the same calls.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

}  // extern "C"
