// The real line printer: each report is one new spool file, or goes to the device or file
// that TAVLOR_PRINTER names; its failures raise the printer error codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tavlor {

// The printer error code of a failed write: out of paper (27) for a full disk, a quota or the
// file-size limit, device I/O error (57) for anything else.
std::int16_t spool_write_error(int error);

// Sends the rest of a piece from `through` on, counting what got through. The destination is
// opened by the first write of a report.
void spool_print(std::string_view piece, std::size_t& through);
// The report reached its end: a spool file is synced and takes its final name.
void spool_finish();
// The report stopped short: a spool file keeps the name that says it is incomplete.
void spool_abandon();

// What each report finished into a spool folder keeps beside it as NAME.csv: the text the
// function gives once the report is whole (no function, or an empty text: nothing). A report
// that stops short keeps none, nor does one sent to a device or a file the user named.
void keep_report_inputs(std::function<std::string()> inputs);

// The inputs file beside a spool file: NAME.csv for NAME.prn.
std::string inputs_path_for(const std::string& spool_path);

}  // namespace tavlor
