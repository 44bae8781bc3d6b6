// The dialogue that all programs share: lines, numbers, questions and the key wait.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vornkit {

// Takes over the buffering of standard output. Called once, before anything is printed.
void OpenConsole();

// Does nothing unless standard output is a terminal.
void ClearScreen();

void Print(std::string_view text);
void PrintLine(std::string_view text = {});

// A counter on a cleared screen, cheap enough to be shown many thousand times.
void ShowProgress(std::string_view label, size_t count);

// One line on standard error, after everything printed so far.
void Warn(std::string_view line);

// A number as the dialogue shows it: a blank or "-", at most seven digits (else 1.677722E+07), and
// a blank.
std::string Printed(std::int64_t number);
inline std::string Printed(size_t count) { return Printed(static_cast<std::int64_t>(count)); }

// Each shows the prompt and "? ", and asks again until the answer is well-formed. The end of the
// input is a failure, except at a pause, whose answer nobody needs.
std::string AskText(std::string_view prompt);
double AskNumber(std::string_view prompt);
void Pause(std::string_view prompt = {});

// Whether both standard input and standard output are terminals.
bool IsInteractive();

// Shows the prompt and waits for a key pressed after that. Only for an interactive console.
void WaitForKey(std::string_view prompt);

}  // namespace vornkit
