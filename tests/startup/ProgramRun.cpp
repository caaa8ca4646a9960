/*
 * Forks the program under test and watches it from the parent. Both entry points share one
 * fork-and-exec helper; the captured run then alternates between emptying the output pipe and
 * polling for the child's exit until the deadline, while the plain start returns at once and
 * leaves killing and reaping to its caller.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace startup {

namespace {

// stderr and stdout go to `outFd` (-1: discarded).
pid_t spawn(const std::vector<std::string>& args, int outFd, long fileSizeLimit) {
    // Built before the fork, so the child only makes system calls before exec; execv wants
    // mutable, null-terminated pointers, hence the copies.
    std::vector<std::string> copy(args);
    std::string program = MG_PROGRAM;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = outFd >= 0 ? outFd : open("/dev/null", O_WRONLY);
        // The duplicates lack close-on-exec, so they survive exec while the pipe's own descriptors
        // close.
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        if (fileSizeLimit > 0) {
            // Ignored signals stay ignored across exec, so the write fails instead of killing.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        // Reached only when exec fails; _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }
    return pid;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, double limitSeconds, long fileSizeLimit) {
    ProgramRun run;
    // A pipe, not a file, so a file size limit does not cut the messages short.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
    const pid_t pid = spawn(args, fds[1], fileSizeLimit);
    close(fds[1]);
    // An empty pipe must end the drain instead of blocking it past the deadline.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof(buffer))) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    };
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        // A child facing a full pipe would block in write and never exit.
        drain();
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    drain();
    close(fds[0]);
    if (!run.timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

int startProgram(const std::vector<std::string>& args) { return spawn(args, -1, 0); }

}  // namespace startup
