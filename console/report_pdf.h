// A report as a PDF, laid out as the line printer prints its spool file: real text in a
// monospaced font, every character at its print column, one page per sheet.
#pragma once
#include <cstddef>
#include <string>

namespace tavlor {

// Writes the spool file as a PDF at pdf_path, on the paper TAVLOR_PAPER names. Returns an
// empty text, or a short reason when the PDF could not be made. The PDF is written through a
// temporary of its own beside pdf_path that no other name reaches, and put in place only when
// complete, so a failure leaves no partial PDF behind; the spool file is only read, a piece at
// a time, each sheet drawn as it comes out, so that a report of any length takes the memory of
// one sheet.
std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path);

// The PDF beside a spool file: its name with .pdf in place of .prn, or with .pdf appended.
std::string pdf_path_for(const std::string& spool_path);

}  // namespace tavlor
