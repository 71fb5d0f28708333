#include "host_process.h"

#include "child_reports.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brtest {

namespace {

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

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

long HostRun::JsonNumber(const std::string& key, long fallback) const {
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return fallback;
    return std::strtol(out.c_str() + at + marker.size(), nullptr, 10);
}

long HostRun::JsonArrayItem(const std::string& key, int i) const {
    const std::string marker = "\"" + key + "\":[";
    std::size_t at = out.find(marker);
    if (at == std::string::npos) return -99999;
    const char* p = out.c_str() + at + marker.size();
    for (int k = 0; k < i; ++k) {
        while (*p != ',' && *p != ']' && *p != '\0') ++p;
        if (*p != ',') return -99999;
        ++p;
    }
    return std::strtol(p, nullptr, 10);
}

std::string HostRun::JsonText(const std::string& key) const {
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t end = out.find('"', at + marker.size());
    return out.substr(at + marker.size(), end - at - marker.size());
}

HostChild::HostChild(const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env) {
    std::vector<std::string> envText = MergedEnvironment(env);
    std::vector<std::string> argText = {BRINDEL_HOST_PATH};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> envp = Pointers(envText);
    std::vector<char*> argv = Pointers(argText);

    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return;
    }
    pid_ = pid;
    out_ = outPipe[0];
    err_ = errPipe[0];
}

HostChild::~HostChild() {
    if (started()) finish();
}

HostRun HostChild::finish(int limitMs) {
    HostRun run;
    if (!started()) return run;
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (open > 0) {
        int wait = -1;
        if (limitMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 && !run.timedOut) {
                // The pipes close when the host dies; reading goes on to their end.
                ::kill(pid_, SIGKILL);
                run.timedOut = true;
            }
            wait = run.timedOut ? -1 : int(std::max<long long>(1, left.count()));
        }
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready == 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ExpectNoSanitizerReport("brindel-host", run.err);
    pid_ = -1;
    out_ = err_ = -1;
    return run;
}

HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env) {
    return HostChild(args, env).finish();
}

} // namespace brtest
