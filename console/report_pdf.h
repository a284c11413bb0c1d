// A report as a PDF, laid out as the line printer prints its spool file: real text in a
// monospaced font, every character at its print column, one page per sheet.
#pragma once
#include <cstddef>
#include <string>

namespace tavlor {

// Writes the spool file as a PDF at pdf_path, on the paper TAVLOR_PAPER names. Returns an
// empty text, or a short reason when the PDF could not be made. The PDF is written under a
// temporary name in its own folder and renamed into place when complete, so a failure leaves
// no partial PDF behind; the spool file is only read.
std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path);

// The PDF beside a spool file: its name with .pdf in place of .prn, or with .pdf appended.
std::string pdf_path_for(const std::string& spool_path);

// Makes the PDF's writes fail on purpose, for the tests: once this many bytes of the PDF
// have been written, the next write fails as a full disk would.
struct PdfWriteFault {
    bool active = false;
    std::size_t bytes_through = 0;
};
inline PdfWriteFault PdfFault;

}  // namespace tavlor
