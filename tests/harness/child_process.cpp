/*
 * Runs a program under posix_spawn with its output and errors on pipes and its input on a pipe or
 * /dev/null. finish() polls all three together, kills the child at an optional deadline, reaps it
 * and checks its errors for sanitizer reports. Polling lets a child with full output pipes keep
 * running while its input is still being fed. If a pipe or the spawn fails, pid_ stays -1,
 * started() is false and finish() returns a run with exit code -1.
 */
#include "child_process.h"

#include "child_reports.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brtest {

namespace {

// Copies this process's environment into a map, then applies env: an empty value removes the
// variable and any other value sets it. Entries without '=' are dropped.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : env) {
        if (v.empty()) {
            vars.erase(k);
        } else {
            vars[k] = v;
        }
    }
    std::vector<std::string> text;
    for (const auto& [k, v] : vars) text.push_back(k + "=" + v);
    return text;
}

// The pointers point into the buffers of texts, so texts must outlive their use by posix_spawn;
// the trailing null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

void CloseAll(std::initializer_list<int> fds) {
    for (int fd : fds) ::close(fd);
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env,
                           std::optional<std::string> input)
    : name_(program.substr(program.rfind('/') + 1)) {
    std::vector<std::string> envText = MergedEnvironment(env);
    std::vector<std::string> argText = {program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> envp = Pointers(envText);
    std::vector<char*> argv = Pointers(argText);

    int inPipe[2] = {-1, -1}, outPipe[2], errPipe[2];
    if (input && ::pipe2(inPipe, O_CLOEXEC) != 0) return;
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        if (input) CloseAll({inPipe[0], inPipe[1]});
        return;
    }
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        if (input) CloseAll({inPipe[0], inPipe[1]});
        CloseAll({outPipe[0], outPipe[1]});
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copies of the child's write ends at once; otherwise reads would not
    // reach end of file when the child exits.
    CloseAll({outPipe[1], errPipe[1]});
    if (input) ::close(inPipe[0]);
    if (spawned != 0) {
        CloseAll({outPipe[0], errPipe[0]});
        if (input) ::close(inPipe[1]);
        return;
    }
    pid_ = pid;
    out_ = outPipe[0];
    err_ = errPipe[0];
    if (!input) return;
    // The child may stop reading early: a closed pipe must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (input->empty()) {
        ::close(inPipe[1]);
        return;
    }
    ::fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    in_ = inPipe[1];
    input_ = std::move(*input);
}

ChildProcess::~ChildProcess() {
    if (started()) finish();
}

ChildRun ChildProcess::finish(int limitMs) {
    ChildRun run;
    if (!started()) return run;
    pollfd fds[3] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}, {in_, POLLOUT, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    std::size_t written = 0;
    // open counts only the output and error pipes. The input pipe is not counted, and poll skips
    // its entry while in_ is -1.
    int open = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (open > 0) {
        int wait = -1;
        if (limitMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 && !run.timedOut) {
                // The pipes close when the child dies; reading goes on to their end.
                ::kill(pid_, SIGKILL);
                run.timedOut = true;
            }
            // Before the deadline poll waits at most the time left, so it wakes up in time to kill
            // the child. After the kill it waits without limit for the pipes to close.
            wait = run.timedOut ? -1 : int(std::max<long long>(1, left.count()));
        }
        const int ready = ::poll(fds, 3, wait);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready == 0) continue;
        for (int i = 0; i < 2; ++i) {
            // HUP and ERR are handled by reading too: a read of 0, or an error other than EINTR,
            // closes the pipe and counts it off.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(fds[2].fd, input_.data() + written, input_.size() - written);
            if (n > 0) written += std::size_t(n);
            // A write error other than EAGAIN, such as EPIPE once the child stops reading, gives
            // up the rest of the input by treating it as written.
            if (n < 0 && errno != EAGAIN) written = input_.size();
            if (written == input_.size()) {
                ::close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    // A child killed with SIGKILL (9) gives 128 + 9 = 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ExpectNoSanitizerReport(name_, run.err);
    // Resetting pid_ makes started() false, so the destructor does not finish the child a second
    // time.
    pid_ = -1;
    in_ = out_ = err_ = -1;
    return run;
}

} // namespace brtest
