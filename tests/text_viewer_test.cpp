// The text-file viewer: the box sized to the longest line, the body rows and columns, the
// lines it has no room for, and files far larger than anything it can show.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/text_viewer.h"
#include "kit/messages.h"
#include "kit/text_screen.h"
#include "tests/data_fixture.h"
#include "tests/scenario.h"

using namespace tavlor;
using scenario::Colour;

namespace {

struct TextViewer : ::testing::Test {
    void SetUp() override {
        headless_start({"x"});
        load_message_list(false);
    }
    // Lines: the title, then body lines of the given lengths.
    void show(const std::vector<std::size_t>& body_lengths, int body_offset = 2) {
        std::vector<std::string> lines = {"T I T L E"};
        for (std::size_t i = 0; i < body_lengths.size(); ++i) lines.push_back(std::string(body_lengths[i], 'a' + i % 26));
        data.write_lines("HELPA.TXT", lines);
        show_text_file("HELPA.TXT", body_offset);
    }
    scenario::DataFolder data;
};

// Where the top frame row starts and ends.
std::pair<int, int> frame_columns() {
    std::string row = scenario::text_at(1, 1, 80);
    return {static_cast<int>(row.find('\xC9')) + 1, static_cast<int>(row.find('\xBB')) + 1};
}

}  // namespace

TEST_F(TextViewer, BoxIsSevenWiderThanTheLongestLineAndAtLeastTheSuiteTitle) {
    struct Case {
        std::size_t longest;
        int left, right;
    };
    const Case cases[] = {{70, 2, 78}, {73, 1, 80}, {40, 17, 63}, {5, 26, 53}, {0, 26, 53}};
    for (const Case& c : cases) {
        if (&c != cases) SetUp();  // a fresh screen, and a key for this case
        show({3, c.longest});
        EXPECT_EQ(frame_columns(), std::make_pair(c.left, c.right)) << "longest line " << c.longest;
        EXPECT_EQ(TextLineCount, 3);
    }
}

TEST_F(TextViewer, BodyLinesStartInColumnSixOnRowLinePlusOffset) {
    show({5, 70});
    EXPECT_EQ(scenario::text_at(2, 35, 9), "T I T L E");
    EXPECT_EQ(scenario::text_at(4, 6, 5), "aaaaa");
    EXPECT_EQ(scenario::text_at(5, 6, 70), std::string(70, 'b'));
    EXPECT_EQ(scenario::colour_at(4, 6), (Colour{11, 1}));
    EXPECT_EQ(MessageList[29], "T I T L E");
    EXPECT_EQ(scenario::text_at(23, 27, 25), "Press Any Key to Continue");

    SetUp();
    show({5}, 3);  // the disclaimer's offset
    EXPECT_EQ(scenario::text_at(5, 6, 5), "aaaaa");
}

TEST_F(TextViewer, NineteenLinesFillTheBodyAndLaterOnesAreNotPrinted) {
    show(std::vector<std::size_t>(18, 10));
    EXPECT_EQ(scenario::text_at(21, 6, 10), std::string(10, 'r'));  // line 19 on row 21
    SetUp();
    show(std::vector<std::size_t>(24, 10));
    EXPECT_EQ(scenario::text_at(21, 6, 10), std::string(10, 'r'));
    EXPECT_EQ(scenario::text_at(22, 6, 10), std::string(10, ' ')) << "line 20 printed below the body";
    EXPECT_EQ(TextLineCount, 25);
}

TEST_F(TextViewer, LongLinesAreCutAndHugeFilesAreReadOnlyAsFarAsTheyCanBeShown) {
    show({100});
    EXPECT_EQ(TextLines[2], std::string(73, 'a'));

    // A sparse file of 4 GB, one line of zero bytes: read to its end it would take minutes and
    // more memory than the machine has.
    SetUp();
    data.write("HELPB.TXT", "BIG\r\n");
    int file = ::open((data.path() / "HELPB.TXT").c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::ftruncate(file, 4LL << 30), 0);
    ::close(file);
    show_text_file("HELPB.TXT", 2);
    EXPECT_EQ(TextLineCount, 2);
    EXPECT_EQ(TextLines[1], "BIG");
    EXPECT_EQ(TextLines[2], std::string(73, '\0'));
}
