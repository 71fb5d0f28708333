/*
 * Runs the host binary at BRINDEL_HOST_PATH with the given arguments and an environment built from
 * this process's own, then collects its standard output and error through two pipes and waits for
 * it to exit. The environment is copied from environ into a sorted map, and the entries of env
 * then override it, with an empty value removing the variable. Both pipes are drained together
 * with poll until each reaches end of file, so a child that fills one pipe does not stall while
 * the other is read. If a pipe or the spawn fails, the result has exitCode -1 and empty output.
 */
#include "host_process.h"

#include <cerrno>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brtest {

HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> vars;
    // Entries without '=' are dropped; a later duplicate name overwrites the earlier value.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : env) {
        // An empty value means remove, so a variable can never be passed set to the empty string.
        if (v.empty()) {
            vars.erase(k);
        } else {
            vars[k] = v;
        }
    }
    std::vector<std::string> envText;
    for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    // envp and argv point into envText and argText, which must stay alive and unmodified until
    // posix_spawn has returned.
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv[0] is also the path posix_spawn executes.
    std::vector<std::string> argText = {BRINDEL_HOST_PATH};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the write ends become stdout and stderr, and the read ends are closed so the
    // child holds no reader of its own output.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent must close its write ends, or read would never return 0 and the loop below would
    // not end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    HostRun run;
    if (spawned != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }

    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is accepted too, so a closed pipe is read once more, returns 0 and is
            // counted as finished; fd -1 marks a stream already closed, which poll ignores.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, size_t(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A child killed by signal 9 reports 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace brtest
