// The job header: client, contract number and description, asked at the start of every
// program and printed on every report; the answers are offered again for the whole run.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

// Empty at the suite's start and never reset: neither the menu, F1 nor a restart clears it.
struct JobHeaderRecord {
    std::string client;
    std::string contract_number;  // any text: it is never read as a number
    std::string description;
};
// Each answer's field holds this many characters.
inline constexpr std::size_t JobHeaderFieldWidth = 32;

// The client and contract data dialog over the run's job header, which every field offers
// again; `label` is the calling program's description prompt (at most 22 characters). F1 in a
// field returns to the menu, keeping the answers accepted. A shell screen: its errors go to the
// shell's trap.
void enter_job_header(JobHeaderRecord& job, std::string_view label);

}  // namespace tavlor
