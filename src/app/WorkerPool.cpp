/*
 * Runs copies of this program side by side and feeds their output to a callback line by line.
 * RunWorkers spawns each copy with its stdout on a pipe, polls all the pipes from one thread until
 * each has closed, then collects the exit codes. Lines of one worker keep their order, while those
 * of different workers interleave. Success means that all copies started and all exited with 0.
 */
#include "app/WorkerPool.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace hexpop::app {
namespace {

// An out of -1 marks a pipe not opened or already closed; pending holds the start of a line whose
// end has not arrived.
struct Worker {
    pid_t pid = -1;
    int out = -1;
    std::string pending;
};

std::string selfPath() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminating zero, so the length it returns sets the string's end.
    if (n <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

bool spawn(const std::string& program, const std::vector<std::string>& args, int index, Worker& worker,
           std::string& error) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("--worker");
    all.push_back(std::to_string(index));
    // These pointers reach into the strings of all, which must stay unchanged until the spawn call
    // returns.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = posix_spawn(&worker.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its copy of the write end, or the read end would never report end of
    // file after the worker exits.
    close(pipeFds[1]);
    // posix_spawn returns its error number directly, so errno is not consulted.
    if (rc != 0) {
        close(pipeFds[0]);
        error = "cannot start " + program + ": " + std::strerror(rc);
        return false;
    }
    worker.out = pipeFds[0];
    return true;
}

}  // namespace

bool RunWorkers(int jobs, const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& onLine, std::string& error) {
    const std::string program = selfPath();
    if (program.empty()) {
        error = "cannot tell where this program is";
        return false;
    }
    std::vector<Worker> workers(static_cast<std::size_t>(std::max(jobs, 1)));
    bool ok = true;
    // Stops at the first failure. Workers already started are still read to the end and waited for
    // below.
    for (std::size_t i = 0; i < workers.size() && ok; ++i)
        ok = spawn(program, args, static_cast<int>(i), workers[i], error);

    std::size_t open = 0;
    for (const Worker& w : workers)
        open += w.out >= 0;
    while (open > 0) {
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers) {
            if (w.out < 0) continue;
            fds.push_back({w.out, POLLIN, 0});
            owners.push_back(&w);
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = std::string("waiting for the workers failed: ") + std::strerror(errno);
            ok = false;
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A closed pipe may report POLLHUP without POLLIN; it must still be read, since the
            // read returning 0 is what retires the worker.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = *owners[i];
            char buffer[8192];
            ssize_t n = read(w.out, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Delivers a last line that had no newline.
                if (!w.pending.empty()) onLine(w.pending);
                w.pending.clear();
                close(w.out);
                w.out = -1;
                --open;
                continue;
            }
            w.pending.append(buffer, static_cast<std::size_t>(n));
            // A read can end anywhere in a line. From "ab\ncd" the callback gets "ab", and "cd"
            // waits for the next read.
            for (std::size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
                onLine(w.pending.substr(0, end));
                w.pending.erase(0, end + 1);
            }
        }
    }
    for (std::size_t i = 0; i < workers.size(); ++i) {
        Worker& w = workers[i];
        // Still open only if polling failed. Closing before the wait keeps a worker from blocking
        // forever on a full pipe that nobody reads.
        if (w.out >= 0) close(w.out);
        if (w.pid <= 0) continue;
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // An earlier error message is kept rather than overwritten.
            if (ok) error = "worker " + std::to_string(i) + " failed";
            ok = false;
        }
    }
    return ok;
}

}  // namespace hexpop::app
