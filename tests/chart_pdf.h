// A program's report printed into a spool folder of its own, its PDF beside the spool file as
// the suite writes it, and that PDF read against the spool file's own pages drawn without
// charts: the report's pages come first and read the same, then the chart page, if any.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/printer.h"
#include "console/report_pdf.h"
#include "tests/chart_check.h"
#include "tests/support/headless.h"

namespace chart_check {

struct SpooledPdf {
    std::string spool;      // the spool file's bytes
    int report_pages = -1;  // the pages of the spool file's PDF without charts
    int pages = -1;         // the pages of the PDF beside the spool file
    std::string chart;      // the text of the page after the report's, when there is one
};

// Runs `print` (true when the run finished) with the printer on a spool folder made at
// `folder` and TAVLOR_CHARTS set to `charts` (nullptr: unset), and reads the one report it
// printed. Every report page of the PDF is checked against its page without charts.
template <class Print>
SpooledPdf spooled_pdf(const std::filesystem::path& folder, const char* charts, Print&& print) {
    std::filesystem::create_directories(folder);
    setenv("TAVLOR_PRINTER", folder.c_str(), 1);
    if (charts) setenv("TAVLOR_CHARTS", charts, 1);
    else unsetenv("TAVLOR_CHARTS");
    tavlor::reset_printer();
    tavlor::HeadlessPrinter.real_spool = true;
    const bool ran = print();
    const std::vector<tavlor::WrittenReport> written = tavlor::Printer.written;
    unsetenv("TAVLOR_PRINTER");
    unsetenv("TAVLOR_CHARTS");

    SpooledPdf got;
    EXPECT_TRUE(ran) << "the run did not finish";
    if (written.size() != 1 || !written[0].with_pdf) {
        ADD_FAILURE() << written.size() << " reports written; one with its PDF expected";
        return got;
    }
    const std::string prn = written[0].path, pdf = tavlor::pdf_path_for(prn);
    std::ifstream in(prn, std::ios::binary);
    got.spool.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::filesystem::path plain = folder / "plain.pdf";
    EXPECT_EQ(tavlor::write_report_pdf(prn, plain.string()), "");
    got.report_pages = page_count(plain);
    got.pages = page_count(pdf);
    EXPECT_GT(got.report_pages, 0);
    for (int page = 1; page <= std::min(got.report_pages, got.pages); ++page)
        EXPECT_EQ(page_text(pdf, page), page_text(plain, page)) << "page " << page;
    if (got.report_pages > 0 && got.pages > got.report_pages) got.chart = page_text(pdf, got.report_pages + 1);
    return got;
}

// A PDF of the report's pages, then, with `chart`, one chart page holding each of these texts.
inline void expect_pages(const SpooledPdf& pdf, bool chart, const std::vector<std::string>& texts) {
    if (!chart) {
        EXPECT_EQ(pdf.pages, pdf.report_pages) << "the report's pages alone";
        return;
    }
    EXPECT_EQ(pdf.pages, pdf.report_pages + 1) << "the report's pages and one chart page";
    for (const std::string& text : texts) EXPECT_NE(pdf.chart.find(text), std::string::npos) << text << "\n" << pdf.chart;
}

// A spool file the same byte for byte as the first of its run: `first` keeps that one's bytes.
inline void expect_same_spool(std::string& first, const SpooledPdf& pdf) {
    if (first.empty()) first = pdf.spool;
    EXPECT_EQ(pdf.spool, first);
}

}  // namespace chart_check
