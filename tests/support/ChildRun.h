// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a test in a child process of its own, so that a crash, a hang or a
// change of the process (its privileges, its working folder) stays there; the child is
// killed when it has not ended within its time limit.
#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct ChildRun {
    enum class End { Exited, Signalled, TimedOut, NotStarted };
    End end = End::NotStarted;
    int code = 0;       // the exit code, or the signal that ended it
    std::string output; // what the work returned, as the child sent it
    std::string error;  // why it could not start

    bool ok() const { return end == End::Exited && code == 0; }
    // How it ended, for a failure message.
    std::string describe(int limitMs) const {
        switch (end) {
        case End::Exited:
            return "the child ended with exit code " + std::to_string(code);
        case End::Signalled:
            return "the child was ended by signal " + std::to_string(code);
        case End::TimedOut:
            return "the child did not end within " + std::to_string(limitMs / 1000) +
                   " s and was killed";
        case End::NotStarted:
            break;
        }
        return "the child could not start: " + error;
    }
};

// Runs `work` in a forked child and hands back the text it returns. The child ends with
// exit code 3 when `work` throws and 4 when its text cannot be sent.
inline ChildRun RunInChildWithLimit(const std::function<std::string()>& work, int limitMs) {
    ChildRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        run.error = std::string("pipe2: ") + std::strerror(errno);
        return run;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        run.error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    if (pid == 0) {
        close(fds[0]);
        int code = 0;
        try {
            const std::string result = work();
            for (std::size_t done = 0; done < result.size();) {
                const ssize_t n = write(fds[1], result.data() + done, result.size() - done);
                if (n <= 0) {
                    _exit(4);
                }
                done += static_cast<std::size_t>(n);
            }
        } catch (...) {
            code = 3;
        }
        close(fds[1]);
        _exit(code);
    }
    close(fds[1]);
    bool hung = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (std::chrono::steady_clock::now() >= deadline) {
            hung = true;
            break;
        }
        if (ready == 0) {
            continue;
        }
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        char buffer[65536];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (hung) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (hung) {
        run.end = ChildRun::End::TimedOut;
    } else if (WIFSIGNALED(status)) {
        run.end = ChildRun::End::Signalled;
        run.code = WTERMSIG(status);
    } else {
        run.end = ChildRun::End::Exited;
        run.code = WEXITSTATUS(status);
    }
    return run;
}
