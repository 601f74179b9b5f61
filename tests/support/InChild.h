#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

/// The status of `run` in a process of its own, as the shell tells it: its exit code, or 128 and the signal that ended
/// it.
inline int InChild(const std::function<int()>& run) {
    const pid_t child = fork();
    if (child == 0) _exit(run());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
