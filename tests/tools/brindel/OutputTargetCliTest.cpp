// Where -o FILE writes, through the real executable: devices, FIFOs and the
// process's own descriptors are written as they are (never replaced by a
// file), a symbolic link keeps being a link while its target is replaced
// whole, and a directory is refused. The same as an ordinary user where
// the machine lets the test become one.
#include "BrindelCliFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace brtest {
namespace {

using OutputTargetCliTest = BrindelCliTest;

// The arguments of a GIMP palette run, ending at "-o" so that PaletteTo can append the target as
// its value.
const std::vector<std::string> kPalette = {"palette", "--base",   "#A0522D", "--depth",
                                           "0",       "--format", "gpl",     "-o"};

// Copies kPalette and appends the target, so every run writes the same .gpl text, which starts
// with "GIMP Palette\n".
std::vector<std::string> PaletteTo(const std::string& target) {
    std::vector<std::string> args = kPalette;
    args.push_back(target);
    return args;
}

// Returns only the S_IFMT type bits, taken with stat (following links) or lstat (the link itself);
// a failed call, such as a missing path or a link loop, gives 0, which matches no S_IF* type.
mode_t TypeOf(const std::filesystem::path& path, bool followLinks = true) {
    struct stat info {};
    const int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    return result == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The superuser could always rename over a device; that is the fault this pins.
TEST_F(OutputTargetCliTest, DevicesAreWrittenNotReplaced) {
    // /dev/full opens, but every write to it fails with ENOSPC, so the run must exit 1 with that
    // message; the type check then shows the device was not renamed over.
    const BrindelRun full = RunBrindel(PaletteTo("/dev/full"));
    EXPECT_EQ(full.exitCode, 1);
    ExpectOneLineError(full);
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
    EXPECT_EQ(TypeOf("/dev/full"), static_cast<mode_t>(S_IFCHR));

    // /dev/null takes the whole write, so the same run succeeds and the node stays a character
    // device.
    const BrindelRun null = RunBrindel(PaletteTo("/dev/null"));
    EXPECT_EQ(null.exitCode, 0) << null.err;
    EXPECT_EQ(TypeOf("/dev/null"), static_cast<mode_t>(S_IFCHR));
}

TEST_F(OutputTargetCliTest, TheProcesssOwnDescriptorsAreWrittenAsTheyStand) {
    // "-" is the tool's own name for standard output; the three paths name descriptor 1 through
    // the system, so in each case the palette lands in run.out.
    for (const char* target : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "-"}) {
        SCOPED_TRACE(target);
        const BrindelRun run = RunBrindel(PaletteTo(target));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("GIMP Palette\n")) << run.out.substr(0, 40);
    }
    // Here the palette goes to standard error, so err is not printed as a diagnostic.
    const BrindelRun err = RunBrindel(PaletteTo("/dev/stderr"));
    EXPECT_EQ(err.exitCode, 0);
    EXPECT_TRUE(err.err.starts_with("GIMP Palette\n"));
    // None of these runs may leave a file or temporary behind.
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(OutputTargetCliTest, AFifoIsWrittenToItsReader) {
    const auto fifo = dir_ / "pipe.gpl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer starts first because opening a FIFO for reading blocks until a writer opens it,
    // and the writer's open blocks until a reader arrives.
    ChildProcess writer(BRINDEL_PATH, PaletteTo(fifo.string()));
    ASSERT_TRUE(writer.started());
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string read;
    char buffer[4096];
    // Reads until read returns 0, which is end of file once the writer closes, or -1 on error.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, n);
    ::close(fd);
    // The child is collected only after the pipe is drained; a writer left blocked on a full pipe
    // would otherwise never finish.
    const BrindelRun run = writer.finish(20000);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(read.starts_with("GIMP Palette\n"));
    EXPECT_EQ(TypeOf(fifo), static_cast<mode_t>(S_IFIFO));
    // The FIFO is the only entry, so nothing was written beside it or renamed over it.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"pipe.gpl"});
}

// The link stays; its target is replaced whole and keeps its rights. A
// dangling link creates its target; a relative one is read from the
// link's folder.
TEST_F(OutputTargetCliTest, ASymbolicLinkKeepsBeingALinkToTheNewFile) {
    const auto real = dir_ / "real";
    const auto links = dir_ / "links";
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(links);
    // The target starts with 0640 rights so the test can later check that the replacement keeps
    // them.
    std::ofstream(real / "old.gpl") << "old";
    ::chmod((real / "old.gpl").c_str(), 0640);
    std::filesystem::create_symlink(real / "old.gpl", links / "absolute.gpl");
    std::filesystem::create_symlink("../real/old.gpl", links / "relative.gpl");
    // A link to a link, resolved through relative.gpl inside the links folder.
    std::filesystem::create_symlink("relative.gpl", links / "chained.gpl");
    // new.gpl does not exist yet, so the run through this link must create it in the real folder.
    std::filesystem::create_symlink(real / "new.gpl", links / "dangling.gpl");

    for (const char* link : {"absolute.gpl", "relative.gpl", "chained.gpl", "dangling.gpl"}) {
        SCOPED_TRACE(link);
        // Restores old.gpl before each run, so every link has an existing target to replace.
        std::ofstream(real / "old.gpl") << "old";
        const BrindelRun run = RunBrindel(PaletteTo((links / link).string()));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // lstat, through followLinks false, shows that the path itself is still a symbolic link.
        EXPECT_EQ(TypeOf(links / link, false), static_cast<mode_t>(S_IFLNK));
        EXPECT_TRUE(ReadFile(links / link).starts_with("GIMP Palette\n"));
    }
    struct stat info {};
    ASSERT_EQ(::stat((real / "old.gpl").c_str(), &info), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits, which must still be
    // 0640 after the replacement.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(TypeOf(real / "new.gpl", false), static_cast<mode_t>(S_IFREG));
    std::vector<std::string> inReal;
    for (const auto& entry : std::filesystem::directory_iterator(real))
        inReal.push_back(entry.path().filename());
    std::sort(inReal.begin(), inReal.end());
    // Exactly two entries: a temporary left by the replacement would appear here.
    EXPECT_EQ(inReal, (std::vector<std::string>{"new.gpl", "old.gpl"})) << "no temporary left";
}

TEST_F(OutputTargetCliTest, ADirectoryOrALinkLoopIsRefused) {
    std::filesystem::create_directory(dir_ / "folder");
    // A link to a directory is refused even though its name ends in .gpl.
    std::filesystem::create_symlink(dir_ / "folder", dir_ / "to-folder.gpl");
    // loop-a and loop-b point at each other, so opening either one fails with ELOOP.
    std::filesystem::create_symlink(dir_ / "loop-b", dir_ / "loop-a");
    std::filesystem::create_symlink(dir_ / "loop-a", dir_ / "loop-b");
    struct Case {
        std::string target;
        const char* says;
    };
    const std::array<Case, 4> cases = {{
        {(dir_ / "folder").string(), "Is a directory"},
        {(dir_ / "to-folder.gpl").string(), "Is a directory"},
        {(dir_ / "folder/").string(), "Is a directory"},
        {(dir_ / "loop-a").string(), "Too many levels of symbolic links"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const BrindelRun run = RunBrindel(PaletteTo(c.target));
        EXPECT_EQ(run.exitCode, 1);
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The refused runs wrote nothing into the directory and left the link a link.
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "folder"));
    EXPECT_EQ(TypeOf(dir_ / "to-folder.gpl", false), static_cast<mode_t>(S_IFLNK));
}

// An ordinary user cannot create files in /dev: the process's own
// descriptors and the devices still work, and so does a folder it may write.
TEST_F(OutputTargetCliTest, AnOrdinaryUserWritesToDevicesAndDescriptorsToo) {
    constexpr const char* kSetpriv = "/usr/bin/setpriv";
    if (::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "no setpriv to become another user";
    // Runs the tool under setpriv with real and effective uid and gid 65534 and no supplementary
    // groups.
    const auto asNobody = [](const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                        BRINDEL_PATH};
        all.insert(all.end(), args.begin(), args.end());
        return ChildProcess(kSetpriv, all).finish(60000);
    };
    // --help writes no file, so if it fails the switch of user itself is denied, and the test is
    // skipped rather than failed.
    if (asNobody({"--help"}).exitCode != 0)
        GTEST_SKIP() << "this machine does not let the test run brindel as another user";

    const BrindelRun toStdout = asNobody(PaletteTo("/dev/stdout"));
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_TRUE(toStdout.out.starts_with("GIMP Palette\n"));

    const BrindelRun full = asNobody(PaletteTo("/dev/full"));
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;

    ::chmod(dir_.c_str(), 0777);
    const BrindelRun file = asNobody(PaletteTo((dir_ / "mine.gpl").string()));
    EXPECT_EQ(file.exitCode, 0) << file.err;
    EXPECT_TRUE(ReadFile(dir_ / "mine.gpl").starts_with("GIMP Palette\n"));
}

} // namespace
} // namespace brtest
