/*
 * Implements the picker-host test helpers. HostTest makes a scratch folder for each test. Run
 * writes the script there and builds one shell command that starts the host on the plug-in module
 * with its own config folder and the offscreen platform. That command sends output to files, and
 * Run turns the wait status into an exit code. The HostRun readers then pick values out of the
 * captured output by plain text search for "key": markers rather than by parsing JSON.
 */
#include "host_command.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace picker_host {

namespace {

// Wraps text in single quotes for the shell and turns each embedded quote into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

long HostRun::JsonNumber(const std::string& key, long fallback) const {
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return fallback;
    // Only the first occurrence of the marker counts. strtol stops at the first non-digit, so a
    // marker followed by no number gives 0, not fallback.
    return std::strtol(out.c_str() + at + marker.size(), nullptr, 10);
}

long HostRun::JsonArrayItem(const std::string& key, int i) const {
    const std::string marker = "\"" + key + "\":[";
    std::size_t at = out.find(marker);
    if (at == std::string::npos) return -99999;
    const char* p = out.c_str() + at + marker.size();
    // Skips i commas to reach item i: for "k":[4,-7,9] and i = 2 it passes two commas and reads 9.
    // Reaching ] or the end of the text first gives -99999.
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
    // Without a closing quote, end is npos and substr clamps the length, returning the rest of the
    // output.
    const std::size_t end = out.find('"', at + marker.size());
    return out.substr(at + marker.size(), end - at - marker.size());
}

void HostTest::SetUp() {
    char name[] = "/tmp/brindel-picker-host-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
}

void HostTest::TearDown() { std::filesystem::remove_all(folder_); }

HostRun HostTest::Run(const std::string& command, const std::vector<std::string>& args,
                      const std::string& script) {
    const std::filesystem::path scriptFile = folder_ / "script.txt";
    // The script file is written even when the script is empty, but --script is passed only when
    // it is not.
    std::ofstream(scriptFile) << script;
    std::string line = "env XDG_CONFIG_HOME=" + Quoted((folder_ / "config").string()) +
                       " QT_QPA_PLATFORM=offscreen " + Quoted(BRINDEL_HOST_PATH) + " " + command +
                       " --plugin " + Quoted(BRINDEL_MODULE_PATH) + " --offscreen --report-leaks";
    if (!script.empty()) line += " --script " + Quoted(scriptFile.string());
    // Appended in two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on
    // " " + Quoted(arg).
    for (const std::string& arg : args) line.append(" ").append(Quoted(arg));
    // stdin comes from /dev/null so the host never waits on input; stdout and stderr go to files
    // that are read back below.
    line += " < /dev/null > " + Quoted((folder_ / "out").string()) + " 2> " +
            Quoted((folder_ / "err").string());
    const int status = std::system(line.c_str());
    HostRun run;
    // system answers -1 when no shell could run, and exitCode then stays -1. A child killed by a
    // signal reports 128 plus the signal number, as shells do.
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (status != -1 && WIFSIGNALED(status)) run.exitCode = 128 + WTERMSIG(status);
    run.out = ReadFile(folder_ / "out");
    run.err = ReadFile(folder_ / "err");
    return run;
}

} // namespace picker_host
