/*
 * Checks how the programs talk to a console: how numbers are printed, which answers are accepted,
 * and what changes when there is a terminal. Number printing is called directly, while the other
 * tests run whole programs in a GameFolder and judge their output and files. For the last test,
 * Terminal opens a pseudo-terminal pair, gives one end to the program as its three standard
 * streams and plays keyboard and screen on the other.
 */
#include "platform/console.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

// A pseudo-terminal, with the test at the keyboard.
class Terminal {
 public:
  Terminal() : user_(posix_openpt(O_RDWR | O_NOCTTY)) {
    // The program's end cannot be opened until both grantpt and unlockpt have been called on this
    // one.
    grantpt(user_);
    unlockpt(user_);
    program_ = open(ptsname(user_), O_RDWR | O_NOCTTY);
  }
  ~Terminal() {
    close(program_);
    close(user_);
  }

  int program() const { return program_; }

  void Type(const std::string& keys) const {
    ASSERT_EQ(write(user_, keys.data(), keys.size()), std::ssize(keys));
  }

  // What has been shown up to and including `text`; less, if nothing more comes.
  std::string ReadUntil(const std::string& text) const {
    std::string shown;
    pollfd ready{user_, POLLIN, 0};
    char next = 0;
    // Reading one byte at a time leaves whatever follows `text` for the next call. A wait of 30
    // seconds without a byte, or a failed read, ends the loop.
    while (!shown.ends_with(text) && poll(&ready, 1, 30'000) == 1 && read(user_, &next, 1) == 1) {
      shown += next;
    }
    return shown;
  }

  tcflag_t Modes() const {
    termios settings{};
    tcgetattr(program_, &settings);
    return settings.c_lflag;
  }

 private:
  int user_;
  int program_;
};

TEST(Console, PrintsNumbersWithBlanksAndSevenDigits) {
  // Seven significant digits are kept: 16777215 rounds to 1.677722E+07, and 99999999 carries over
  // to 1E+08.
  const std::map<std::int64_t, std::string> cases = {
      {0, " 0 "},
      {-1, "-1 "},
      {9'999'999, " 9999999 "},
      {10'000'000, " 1E+07 "},
      {12'000'004, " 1.2E+07 "},
      {16'777'215, " 1.677722E+07 "},
      {99'999'999, " 1E+08 "},
  };
  for (const auto& [number, printed] : cases) {
    EXPECT_EQ(Printed(number), printed);
  }
}

TEST(Console, TrimsAndUnquotesTextAnswers) {
  // Quotes protect blanks and commas, but an unclosed quote still loses the blank at its end.
  const std::map<std::string, std::string> cases = {
      {"  a b  ", "a b"}, {"ab\r", "ab"},       {R"( " a,b " x)", " a,b "},
      {R"("a, )", "a,"},  {R"(a"b)", R"(a"b)"},
  };
  for (const auto& [typed, name] : cases) {
    const GameFolder folder;
    Succeed(folder, "fameedit", {"1", typed, "1", "s"});
    const Data table = folder.Read("HISCORES");
    EXPECT_EQ(table.substr(1, table[0]), name);
  }
}

TEST(Console, AsksAgainUntilAnAnswerIsWellFormed) {
  const GameFolder folder;
  const std::string output = Succeed(
      folder, "fameedit",
      {"1", "a,b", R"("a",b)", "ok", "2x", "0x10", "inf", "1,5", ".", "4E38", " +1.5e2 ", "s"});

  const std::string name = "Name (No more than 7 characters):? ";
  // Two names fail over their commas, then five scores, from 2x to the lone point. 4E38 exceeds
  // the largest float, about 3.4E38, and gets a message of its own.
  const std::string redo = "Score:? Redo from start\n";
  EXPECT_THAT(output, HasSubstr(name + "Redo from start\n" + name + "Redo from start\n" + name +
                                redo + redo + redo + redo + redo +
                                "Score:? Overflow\nRedo from start\nScore:? EPISODE:"));
  EXPECT_EQ(U32At(folder.Read("HISCORES"), 8), 150);
}

TEST(Console, ReportsTheEndOfInputAndNeitherClearsNorWaitsWithoutATerminal) {
  const Outcome run = ExpectFailure(GameFolder(), "tiledump", {});

  EXPECT_THAT(run.output, testing::MatchesRegex(
                              "File to extract\\? \nInput past end of file in module tiledump "
                              "at address platform/console\\.cpp:[0-9]+\n"));
  EXPECT_THAT(run.errors, HasSubstr("File to extract"));
}

TEST(Console, OnATerminalClearsTheScreenAndWaitsForAFreshKey) {
  const GameFolder folder;
  const Terminal terminal;
  const tcflag_t modes = terminal.Modes();
  const int stream = terminal.program();
  const pid_t process = folder.Start(Program("tiledump"), {stream, stream, stream});

  const std::string question = terminal.ReadUntil("File to extract? ");
  EXPECT_THAT(question, StartsWith("\x1B[H"));
  EXPECT_THAT(question, Not(testing::ContainsRegex("\x1B\\[[23]J")));
  // The second line arrives before the wait begins and must not count as the key.
  terminal.Type("NONE\ntyped ahead\n");
  EXPECT_THAT(terminal.ReadUntil("Hit any key to return to system"),
              EndsWith("NONE: there is no such file\r\n\r\nHit any key to return to system"));
  EXPECT_EQ(terminal.Modes() & ICANON, 0);

  terminal.Type("\x03");
  // Status 1 is an ordinary exit; for a death by signal, Wait would give 128 + SIGINT.
  EXPECT_EQ(Wait(process), 1);
  EXPECT_EQ(terminal.Modes(), modes);
}

}  // namespace
}  // namespace vornkit::test
