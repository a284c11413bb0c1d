// The job header: client, contract number and description, asked at the start of every
// program and printed on every report; the answers are offered again for the whole run.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

struct JobHeaderRecord {
    std::string client;
    std::string contract_number;  // any text: it is never read as a number
    std::string description;
};
// Each answer's field holds this many characters.
inline constexpr std::size_t JobHeaderFieldWidth = 32;

// Empty at start-up and never reset: neither the menu, F1 nor a restart clears it.
inline JobHeaderRecord JobHeader;

// The client and contract data dialog; `label` is the calling program's description prompt
// (at most 22 characters). F1 in a field returns to the menu, keeping the answers accepted.
void enter_job_header(std::string_view label);

}  // namespace tavlor
