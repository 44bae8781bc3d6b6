/*
 * Checks how the programs find, read and replace files, and what remains when a run is refused,
 * runs out of room or is killed. A test fills a GameFolder, runs a program in it and compares the
 * folder with what it held before or should hold now. The interrupted runs depend on timing, so
 * pipes hold the program at a known point: a full output pipe stops it in mid-picture, and an
 * empty input pipe keeps it waiting until the signal is armed.
 */
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "platform/descriptor.h"
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

namespace fs = std::filesystem;

Snapshot PanelFiles() {
  return {{"P.BMP", Bitmap(NoisyImage(320, 55, 1))}, {"A.BMP", Bitmap(NoisyImage(64, 186, 2))}};
}

bool IsNewPanel(const Data& archive) {
  return Unpack(archive).front().starts_with(NoisyImage(320, 55, 1).pixels);
}

Command InShell(const std::string& script, const std::string& program) {
  // The word after the script becomes $0 inside it, which is how the script runs the program.
  return {"sh", "-c", script, Program(program).front()};
}

Snapshot LevelFiles() {
  return {{"L.001", Level(Repeat(32768, 0))},
          {"BLOCKS.001", TileSet({Noise(1024, 1)})},
          {"output.bmp", "old"}};
}

// Has the kernel signal the process from within the very call that creates a file in the folder.
bool SignalOnCreation(const Descriptor& watch, const GameFolder& folder, pid_t process,
                      int signal_number) {
  // O_ASYNC comes last, when the owner and the signal are already set. F_SETSIG puts the chosen
  // signal in place of the default SIGIO.
  return inotify_add_watch(watch.number(), folder.path().c_str(), IN_CREATE) >= 0 &&
         fcntl(watch.number(), F_SETOWN, process) == 0 &&
         fcntl(watch.number(), F_SETSIG, signal_number) == 0 &&
         fcntl(watch.number(), F_SETFL, O_ASYNC) == 0;
}

TEST(Files, RefusesInputsThatCannotBeReadAndCreatesNone) {
  const GameFolder folder({{"EMPTY", ""}, {"DIR/X", "x"}});

  ExpectRefusal(folder, "tiledump", {"NONE"}, kNotFound, "NONE");
  ExpectRefusal(folder, "tiledump", {"E*"}, kNotFound, "E*");
  ExpectRefusal(folder, "tiledump", {"NONE/X"}, "Path not found", "NONE/X");
  ExpectRefusal(folder, "tiledump", {"EMPTY"}, kPastEnd, "EMPTY");
  ExpectRefusal(folder, "tiledump", {"DIR"}, "Path/File access error", "DIR");
  ExpectRefusal(folder, "tiledump", {""}, "Bad file name or number", "not a file name");
  // The explicit length 7 keeps the zero byte, which would otherwise end the literal; the message
  // shows it as a question mark.
  ExpectRefusal(folder, "tiledump", {Data("EMPTY\0X", 7)}, "Bad file name or number", "EMPTY?X");
}

TEST(Files, MatchesNamesWithoutRegardToCaseAndTheExactSpellingFirst) {
  const Snapshot good = PanelFiles();
  const GameFolder folder({{"Art/Panel.Bmp", good.at("P.BMP")},
                           {"A.BMP", "not this one"},
                           {"a.bmp", good.at("A.BMP")},
                           {"panel.000", "old"}});

  // a.bmp must win over A.BMP, whose contents are no bitmap, while aRT/./PANEL.BMP has no exact
  // match and is found regardless of case.
  Succeed(folder, "hudpack", {folder.path() / "aRT/./PANEL.BMP", "a.bmp"});

  EXPECT_THAT(folder.Names(), ElementsAre("A.BMP", "Art/Panel.Bmp", "a.bmp", "panel.000"));
  EXPECT_TRUE(IsNewPanel(folder.Read("panel.000")));
}

TEST(Files, ReplacesThroughLinksAndKeepsPermissions) {
  const GameFolder folder(PanelFiles());
  folder.Write("game/REAL", "old");
  // A usual umask strips write permission from others, so 0662 survives if the mode is carried
  // over explicitly, but not if a new file just gets its default.
  fs::permissions(folder.path() / "game/REAL", fs::perms(0662));
  fs::create_symlink("REAL", folder.path() / "game/LINK");
  fs::create_symlink("game/LINK", folder.path() / "PANEL.000");

  Succeed(folder, "hudpack", {"P.BMP", "A.BMP"});

  EXPECT_TRUE(fs::is_symlink(folder.path() / "PANEL.000"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "game/LINK"));
  EXPECT_TRUE(IsNewPanel(folder.Read("game/REAL")));
  EXPECT_EQ(fs::status(folder.path() / "game/REAL").permissions(), fs::perms(0662));
}

TEST(Files, RefusesAReadOnlyOutputAndKeepsTheOnesBeforeIt) {
  const GameFolder folder({{"PANEL.000", Block(Noise(46272, 1))}, {"SPACE.BMP", "mine"}});
  fs::permissions(folder.path() / "SPACE.BMP", fs::perms(0444));

  const Outcome run = folder.Run("huddump");

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("Permission denied"));
  EXPECT_THAT(folder.Names(), ElementsAre("PANEL.000", "PANEL.BMP", "SPACE.BMP"));
  EXPECT_EQ(folder.Read("SPACE.BMP"), "mine");
}

TEST(Files, AFullDiskLeavesTheOldFileAndNoOther) {
  const GameFolder folder(PanelFiles());
  folder.Write("PANEL.000", "old");
  const Snapshot before = folder.Contents();

  // The limit of four blocks is far below the 320 x 55 = 17600 pixels of P.BMP alone, so the write
  // fails as it would on a full disk.
  const Outcome run = folder.Execute(InShell("ulimit -f 4; $0", "hudpack"), {"P.BMP", "A.BMP"});

  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("\nDisk full in module hudpack"));
  EXPECT_THAT(run.errors, HasSubstr("PANEL.000"));
  EXPECT_TRUE(Same(folder.Contents(), before));
}

TEST(Files, AKillWhileWritingLeavesTheOldFile) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal_number);
    const GameFolder folder(LevelFiles());
    std::array<int, 2> progress{};
    ASSERT_EQ(pipe(progress.data()), 0);
    const pid_t process =
        folder.Start(Program("stagedraw"), {OpenAnswers({"L.001", "8"}), progress[1], progress[1]});
    // With the test's own copy closed, a program that ends early gives end of file below, instead
    // of a read that waits for ever.
    close(progress[1]);

    // Its progress lines overfill the pipe, which holds the program halfway through its picture.
    for (std::string output; output.find("Drawing tile") == std::string::npos;) {
      ASSERT_EQ(read(progress[0], &output.append(" ").back(), 1), 1);
    }
    // LevelFiles gives three names; the fourth is the draft of the new picture.
    ASSERT_EQ(folder.Names().size(), 4);
    kill(process, signal_number);

    EXPECT_EQ(Wait(process), 128 + signal_number);
    EXPECT_EQ(folder.Read("output.bmp"), "old");
    // SIGKILL cannot be caught, so the draft stays behind; after the other two signals it must be
    // gone.
    EXPECT_EQ(folder.Names().size(), signal_number == SIGKILL ? 4 : 3);
    close(progress[0]);
  }
}

TEST(Files, ASignalWhileADraftIsCreatedRemovesItAndNoOtherFile) {
  // SIGQUIT dumps core by default, and a core file could upset the comparison of the folders.
  constexpr rlimit kNoCoreFile{0, 0};
  for (const int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    std::signal(signal_number, SIG_DFL);  // the program would go on ignoring an ignored one
    const GameFolder folder(PanelFiles());
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    const Descriptor input(ends[0]);
    const Descriptor keyboard(ends[1]);
    const Descriptor screen(open("/dev/null", O_WRONLY));
    const pid_t process =
        folder.Start(Program("hudpack"), {input.number(), screen.number(), screen.number()});
    prlimit(process, RLIMIT_CORE, &kNoCoreFile, nullptr);
    // This occupies a draft name made from the program's own process number, and the program must
    // neither overwrite nor delete it. It is written before the watch is set, as its creation
    // would otherwise send the signal.
    folder.Write(".vornkit-" + std::to_string(process) + "-0.tmp", "not this run's");
    const Snapshot before = folder.Contents();
    const Descriptor watch(inotify_init());
    ASSERT_TRUE(SignalOnCreation(watch, folder, process, signal_number));

    dprintf(keyboard.number(), "P.BMP\nA.BMP\n");

    EXPECT_EQ(Wait(process), 128 + signal_number);
    EXPECT_TRUE(Same(folder.Contents(), before));
  }
}

TEST(Files, AreWrittenWholeWhateverBecomesOfTheProgressLines) {
  // With descriptor 1 closed, the picture could be opened under that number and take in the
  // progress lines; with true, the reader soon leaves and further output can raise SIGPIPE.
  for (const char* script : {"$0 >&-", "$0 | true"}) {
    SCOPED_TRACE(script);
    const GameFolder folder(LevelFiles());
    folder.Execute(InShell(script, "stagedraw"), {"L.001", "32"});
    EXPECT_TRUE(Same(PixelsOf(folder.Read("output.bmp")), Solid(256, 64, Noise(1024, 1)[0])));
  }
}

}  // namespace
}  // namespace vornkit::test
