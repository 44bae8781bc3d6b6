#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/failure.h"

namespace vornkit {
namespace {

// Erases the top line, then all below it. Asked to erase the whole screen in one go, many
// terminals first copy it to their scrollback, which a progress counter would flood.
constexpr std::string_view kEraseScreen = "\x1B[H\x1B[2K\x1B[B\x1B[J\x1B[H";

constexpr std::string_view kRedo = "Redo from start";
constexpr size_t kSignificantDigits = 7;

bool OutputIsTerminal() {
  static const bool is_terminal = isatty(STDOUT_FILENO) == 1;
  return is_terminal;
}

void Flush() { std::fflush(stdout); }

// "16777215" gives "1.677722E+07".
std::string ExponentForm(const std::string& digits) {
  const int round_up = digits[kSignificantDigits] >= '5' ? 1 : 0;
  std::string mantissa = Text(std::stoi(digits.substr(0, kSignificantDigits)) + round_up);
  const size_t exponent = digits.size() - 1 + (mantissa.size() - kSignificantDigits);
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa.size() > 1) {
    mantissa.insert(1, 1, '.');
  }
  return Text(mantissa, exponent < 10 ? "E+0" : "E+", exponent);
}

std::optional<std::string> ReadLine() {
  std::clearerr(stdin);  // on a terminal, Ctrl-D at a pause does not end the input for good
  int next = std::getchar();
  if (next == EOF) {
    return std::nullopt;
  }
  std::string line;
  for (; next != EOF && next != '\n'; next = std::getchar()) {
    line += static_cast<char>(next);
  }
  if (line.ends_with('\r')) {
    line.pop_back();
  }
  return line;
}

// Nothing when the line holds a comma outside quotes.
std::optional<std::string> ParseAnswer(std::string_view line) {
  std::string_view answer = TrimBlanks(line);
  std::string_view unquoted = answer;
  if (answer.starts_with('"')) {
    const size_t closing_quote = std::min(answer.find('"', 1), answer.size());
    unquoted = answer.substr(closing_quote);
    answer = answer.substr(1, closing_quote - 1);
  }
  if (unquoted.find(',') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(answer);
}

// Nothing at the end of the input.
std::optional<std::string> Ask(std::string_view prompt) {
  for (;; PrintLine(kRedo)) {
    Print(Text(prompt, "? "));
    Flush();
    const std::optional<std::string> line = ReadLine();
    if (!line) {
      return std::nullopt;
    }
    if (std::optional<std::string> answer = ParseAnswer(*line)) {
      return answer;
    }
  }
}

}  // namespace

void OpenConsole() { std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ); }

void ClearScreen() {
  if (OutputIsTerminal()) {
    Print(kEraseScreen);
  }
}

void Print(std::string_view text) {
  if (!text.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
}

void PrintLine(std::string_view text) {
  Print(text);
  Print("\n");
  if (OutputIsTerminal()) {
    Flush();
  }
}

void ShowProgress(std::string_view label, size_t count) {
  ClearScreen();
  Print(label);
  Print(Printed(count) + '\n');
}

void Warn(std::string_view line) {
  std::string shown(line);
  std::ranges::replace_if(shown, IsControlCharacter, '?');
  Flush();
  std::fprintf(stderr, "%s\n", shown.c_str());
}

std::string Printed(std::int64_t number) {
  const std::string digits = std::to_string(std::abs(number));
  return Text(number < 0 ? "-" : " ",
              digits.size() > kSignificantDigits ? ExponentForm(digits) : digits, " ");
}

std::string AskText(std::string_view prompt) {
  std::optional<std::string> answer = Ask(prompt);
  if (!answer) {
    Fail(Error::kInputPastEnd, "standard input",
         Text("it ended before the answer to \"", prompt, "? \""));
  }
  return *std::move(answer);
}

double AskNumber(std::string_view prompt) {
  for (;; PrintLine(kRedo)) {
    const std::string answer = AskText(prompt);
    const LeadingNumber number = ParseLeadingNumber(answer);
    if (number.length != answer.size()) {
      continue;
    }
    if (std::abs(number.value) <= double{std::numeric_limits<float>::max()}) {
      return number.value;
    }
    PrintLine("Overflow");
  }
}

void Pause(std::string_view prompt) { Ask(prompt); }

bool IsInteractive() { return OutputIsTerminal() && isatty(STDIN_FILENO) == 1; }

void WaitForKey(std::string_view prompt) {
  termios found{};
  if (tcgetattr(STDIN_FILENO, &found) != 0) {
    return;
  }
  // Without ISIG, Ctrl-C is a key like any other and cannot skip the restoring below.
  termios single_key = found;
  single_key.c_lflag &= ~tcflag_t{ICANON | ECHO | ISIG};
  single_key.c_cc[VMIN] = 1;
  single_key.c_cc[VTIME] = 0;

  // TCSAFLUSH drops what was typed ahead, and later the rest of a key that sends several bytes.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &single_key);
  Print(prompt);
  Flush();
  char key = 0;
  [[maybe_unused]] const ssize_t ignored = read(STDIN_FILENO, &key, 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &found);
}

}  // namespace vornkit
