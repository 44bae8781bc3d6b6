#pragma once

#include <string_view>

namespace vornkit {

// Runs a program's main routine, reports its failure if it has one, and gives the exit status.
int RunProgram(std::string_view name, void (&main_routine)());

}  // namespace vornkit
