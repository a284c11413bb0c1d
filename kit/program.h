// The program that is running: the version text its notice screen shows and its reports print.
#pragma once
#include <string>

namespace tavlor {

// The suite's own version, shown at start-up and kept by programs 1 to 5.
inline constexpr const char* SuiteVersion = "3.00";

// Shown on the notice screen and printed on reports; each program sets its own.
inline std::string VersionText = SuiteVersion;

}  // namespace tavlor
