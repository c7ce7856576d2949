// Windows command-line text <-> argument vectors. Splitting follows the rules of the Windows
// runtime: blanks separate arguments, double quotes group, 2n backslashes before a quote give n
// backslashes and a quote that groups, 2n+1 give n backslashes and a literal quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win {

std::vector<std::string> SplitCommandLine(std::string_view cmdLine);

// Joins arguments into one command line that SplitCommandLine reads back unchanged.
std::string JoinCommandLine(const std::vector<std::string>& argv);

}  // namespace win
