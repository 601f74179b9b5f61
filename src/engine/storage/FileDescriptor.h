/*
 * Ties closing a descriptor to the lifetime of one object: a move leaves -1 behind, which is never
 * closed, and copies are deleted so that no two objects close the same number.
 */
#pragma once

#include <utility>

#include <unistd.h>

/// Owns a POSIX file descriptor, or the -1 of a call that failed to open one.
class FileDescriptor final {
public:
    explicit FileDescriptor(int initialDescriptor) : descriptor(initialDescriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // Without this check, a self-move would close the descriptor and then keep its stale
        // number.
        if (this != &other) {
            if (*this) close(descriptor);
            descriptor = std::exchange(other.descriptor, -1);
        }
        return *this;
    }
    ~FileDescriptor() {
        if (*this) close(descriptor);
    }

    // 0 is a valid descriptor, so it counts as owned.
    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};
