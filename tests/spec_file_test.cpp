// The SPEC1.DAT reader: the layouts a pipe specification file may have, the files it refuses
// with their error codes, and loading the file into the run's pipe list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_fixture.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/run.h"
#include "programs/kelsumo_run.h"
#include "raised.h"
#include "rules/errors.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

// A file of 27 sizes as one quoted pair per line: "S1",1.5 ... "S27",27.5.
std::string pairs_file(int pairs, const std::string& after = "") {
    // The title holds a comma on purpose: the first line is passed over whole, not split into
    // items. The text in after follows the last line end directly, so it begins a new line.
    std::string text = "TITLE LINE, NOT USED\r\n.00015\r\n";
    // Halves are exact in binary, so the diameters can be compared for equality.
    for (int k = 1; k <= pairs; ++k) text += "\"S" + std::to_string(k) + "\"," + std::to_string(k) + ".5\r\n";
    return text + after;
}

// A file's text and what must be read from it. The expected lists count from 0, the parsed ones
// from 1.
struct Layout {
    const char* what;
    std::string text;
    float roughness;
    std::vector<std::string> labels;
    std::vector<float> diameters;
};

TEST(SpecFile, ReadsEveryLayoutOfItems) {
    // Commas and line ends both separate items, so label and diameter may share a line or stand on
    // two. Blanks before an unquoted label are dropped but those before its comma belong to it: "
    // 1 1/4 ,1.38" gives "1 1/4 ". After Ctrl-Z nothing counts, not even the line end that follows
    // it.
    const Layout layouts[] = {
        {"quoted labels, CR LF", "Title\r\n.00015\r\n\"1/2\",.622\r\n\"1 1/4\",1.38\r\n", 0.00015f,
         {"1/2", "1 1/4"}, {0.622f, 1.38f}},
        {"unquoted labels run to the comma, blanks after it kept", "T\n0.0002\n 1 1/4 ,1.38\n8,7.981\n",
         0.0002f, {"1 1/4 ", "8"}, {1.38f, 7.981f}},
        {"items separated by line ends only", "T\r\n1E-4\r\n\"2\"\r\n2.067\r\n3\r\n3.068\r\n", 1e-4f,
         {"2", "3"}, {2.067f, 3.068f}},
        {"several pairs on a line, blanks around items", "T\r\n .00015 , \"1\" , 1.049 , \"2\",2.067\r\n",
         0.00015f, {"1", "2"}, {1.049f, 2.067f}},
        {"a comma in a quoted label; no line end at the end", "T\r\n.00015\r\n\"10, STD\",10.02", 0.00015f,
         {"10, STD"}, {10.02f}},
        {"empty lines between items; CR line ends", "T\r.00015\r\r\"4\",4.026\r\r\"6\",6.065\r", 0.00015f,
         {"4", "6"}, {4.026f, 6.065f}},
        {"Ctrl-Z ends the file", "T\r\n.00015\r\n\"4\",4.026\r\n\x1A\r\ngarbage", 0.00015f, {"4"}, {4.026f}},
        {"no pairs at all", "T\r\n.00015\r\n", 0.00015f, {}, {}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const PipeSpecFile file = parse_pipe_spec(layout.text);
        EXPECT_EQ(file.roughness, layout.roughness);
        // Asserted, not just expected, because the loop below indexes by this count.
        ASSERT_EQ(file.pairs, static_cast<std::int16_t>(layout.labels.size()));
        // Entry 0 belongs to no pair and stays empty; the first pair is entry 1.
        EXPECT_EQ(file.labels[0], "");
        EXPECT_EQ(file.diameters[0], 0.0f);
        for (std::size_t k = 0; k < layout.labels.size(); ++k) {
            EXPECT_EQ(file.labels[k + 1], layout.labels[k]) << k + 1;
            EXPECT_EQ(file.diameters[k + 1], layout.diameters[k]) << k + 1;
        }
    }
}

// The largest list that fits; 28 pairs are refused in the next test.
TEST(SpecFile, ExactlyTwentySevenPairsLoad) {
    const PipeSpecFile file = parse_pipe_spec(pairs_file(27));
    EXPECT_EQ(file.pairs, 27);
    EXPECT_EQ(file.labels[27], "S27");
    EXPECT_EQ(file.diameters[27], 27.5f);
}

TEST(SpecFile, RefusesWhatTheLayoutDoesNotAllow) {
    struct Refused {
        const char* what;
        std::string text;
        int code;
    };
    // Anything left after the last pair, even an empty line or blanks, is taken as the start of
    // another pair. After 3 pairs the input then runs out, giving InputPastEnd. After 27 the same
    // empty line gives SubscriptOutOfRange, because the lack of a 28th place is met before the end
    // of the input. Empty lines between pairs do no harm, as the layouts above show. Code 13 is
    // expected where an item is present but malformed. The C library's own conversions accept nan
    // and inf, so these have a case of their own, and 1E39 lies above the largest float, about
    // 3.4E38.
    const Refused files[] = {
        {"28 pairs", pairs_file(28), SubscriptOutOfRange},
        {"27 pairs and a trailing empty line", pairs_file(27, "\r\n"), SubscriptOutOfRange},
        {"a trailing empty line", pairs_file(3, "\r\n"), InputPastEnd},
        {"a lone label after the last pair", pairs_file(3, "\"S4\"\r\n"), InputPastEnd},
        {"blanks after the last line end", pairs_file(3, "   "), InputPastEnd},
        {"an empty file", "", InputPastEnd},
        {"the title line alone", "TITLE\r\n", InputPastEnd},
        {"a diameter that is no number", pairs_file(2, "\"S3\",3 in\r\n"), 13},
        {"an empty diameter", pairs_file(2, "\"S3\",\r\n\"S4\",4\r\n"), 13},
        {"a roughness that is no number", "T\r\nsmooth\r\n\"1\",1.049\r\n", 13},
        {"nan and inf are no numbers", "T\r\n.00015\r\n\"1\",nan\r\n\"2\",inf\r\n", 13},
        {"a number beyond single precision", "T\r\n.00015\r\n\"1\",1E39\r\n", 13},
        {"a quote not closed on its line", "T\r\n.00015\r\n\"1/2,.622\r\n\"3/4\",.824\r\n", 13},
        {"more after the closing quote", "T\r\n.00015\r\n\"1/2\" SCH 40,.622\r\n", 13},
    };
    for (const Refused& file : files) {
        SCOPED_TRACE(file.what);
        EXPECT_EQ(raised_code([&] { parse_pipe_spec(file.text); }), file.code);
    }
}

// The engineering reads no file itself: the caller's reader is asked for one byte more than the
// longest file, and what the reader raises reaches the caller as it was raised.
TEST(SpecFileRead, AsksTheReaderForOneByteBeyondTheLongestFileAndPassesItsErrorOn) {
    // Starts at 0 so that a reader that was not called fails the check below.
    std::size_t asked = 0;
    const PipeSpecFile file = read_pipe_spec_file([&asked](std::size_t limit) {
        asked = limit;
        return std::string("T\r\n.0002\r\n\"A\",1.5\r\n");
    });
    // The extra byte lets a file of exactly the longest length be told from a longer one without
    // reading the rest of it.
    EXPECT_EQ(asked, LongestSpecFile + 1);
    EXPECT_EQ(file.pairs, 1);
    EXPECT_EQ(file.diameters[1], 1.5f);
    // The return type is written out because a lambda that only throws would otherwise be deduced
    // to return void.
    const SpecFileRead unreadable = [](std::size_t) -> std::string { throw RunTimeError{PathFileAccessError}; };
    EXPECT_EQ(raised_code([&] { read_pipe_spec_file(unreadable); }), PathFileAccessError);
}

// The file as the program reads it: SPEC1.DAT of the data folders.
class SpecFileLoad : public scenario::SuiteTest {
protected:
    // One file fills three parts of the run: the roughness goes to run.pipe, the diameters to
    // run.sizes, and the labels with their count to run.steam_pipe_labels.
    void load() { load_pipe_spec_file(read_data_folder_spec_file, run.pipe, run.sizes, run.steam_pipe_labels); }
    scenario::DataFolder data;
    RunRecord run;
};

TEST_F(SpecFileLoad, FillsTheRunsPipeListAndLeavesTheSizeTablesLabels) {
    // Entry 1 will be covered by the file's two pairs and entry 3 will not. Loading must change
    // entry 1 from 0.622 to 1.5 but keep its label, and must not touch the 9.0 of entry 3.
    run.sizes[1] = {"1/2", 0.622f};
    run.sizes[3] = {"1", 9.0f};
    data.write("SPEC1.DAT", "MILL\r\n.0002\r\n\"A\",1.5\r\n\"B\",2.5\r\n");
    load();
    EXPECT_EQ(run.pipe.Roughness, 0.0002f);
    EXPECT_EQ(run.steam_pipe_labels.count, 2);
    EXPECT_EQ(run.steam_pipe_labels.labels[1], "A");
    EXPECT_EQ(run.steam_pipe_labels.labels[2], "B");
    EXPECT_EQ(run.sizes[0].inside_diameter, 0.0f);
    EXPECT_EQ(run.sizes[1].inside_diameter, 1.5f);
    EXPECT_EQ(run.sizes[1].label, "1/2") << "program 1 keeps its labels apart";
    EXPECT_EQ(run.sizes[2].inside_diameter, 2.5f);
    EXPECT_EQ(run.sizes[3].inside_diameter, 9.0f) << "entries past the file's pairs are left alone";
}

TEST_F(SpecFileLoad, MissingRefusedOrTooLargeChangesNothing) {
    // A good load first, so that the failed ones have values they could spoil.
    data.write("SPEC1.DAT", "MILL\r\n.0002\r\n\"A\",1.5\r\n");
    load();

    data.remove("SPEC1.DAT");
    EXPECT_EQ(raised_code([this] { load(); }), FileNotFound);
    data.write("SPEC1.DAT", pairs_file(28));
    EXPECT_EQ(raised_code([this] { load(); }), SubscriptOutOfRange);
    // A file far larger than any specification is refused unread beyond its limit.
    data.write("SPEC1.DAT", pairs_file(1) + std::string(LongestSpecFile, ' '));
    EXPECT_EQ(raised_code([this] { load(); }), InputPastEnd);

    // Both refused files give the roughness as .00015, so .0002 still standing shows that nothing
    // was stored before the error was raised. A file must be accepted as a whole before the run is
    // changed.
    EXPECT_EQ(run.pipe.Roughness, 0.0002f);
    EXPECT_EQ(run.steam_pipe_labels.count, 1);
    EXPECT_EQ(run.sizes[1].inside_diameter, 1.5f);
}

}  // namespace
