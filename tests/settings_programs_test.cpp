// The settings file as the programs read it at their start: tavlor --settings shows what is in
// force, a line the suite cannot take stops it with status 2, tavlor-pdf lays its pages out on
// the paper the settings or the system name, and tavlor-calc takes its steam model from them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/process_run.h"

using namespace scenario;
namespace fs = std::filesystem;

namespace {

const fs::path Build = fs::path(TAVLOR_DATA_DIR).parent_path();

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the test's own with a settings file in its configuration folder; each program
// runs there with that folder as XDG_CONFIG_HOME and no system paper size but the test's.
class SettingsProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tavlor-settings-run-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        fs::create_directories(folder / "config/tavlor");
        settings = folder / "config/tavlor/settings";
        std::ofstream(folder / "report.prn", std::ios::binary) << "\x12  PAGE NO. 1\r\n\x0c\r\n";
    }
    void TearDown() override { fs::remove_all(folder); }
    void write_settings(const std::string& text) { std::ofstream(settings) << text; }
    // Runs the program under env with these settings in the environment first.
    ChildRun run(const fs::path& program, std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        std::vector<std::string> all{"XDG_CONFIG_HOME=" + (folder / "config").string(), "PAPERSIZE=",
                                     "PAPERCONF=" + (folder / "papersize").string()};
        all.insert(all.end(), environment.begin(), environment.end());
        all.push_back(program.string());
        all.insert(all.end(), arguments.begin(), arguments.end());
        return run_child("/usr/bin/env", all, folder, (folder / "out").string());
    }
    std::string out() const { return read_file(folder / "out"); }
    // The page size of the PDF as pdfinfo tells it.
    std::string page_size(const fs::path& pdf) const {
        std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null", text;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return "";
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
        const std::size_t at = text.find("Page size:");
        if (at == std::string::npos) return "";
        const std::size_t start = text.find_first_not_of(' ', at + 10);
        return text.substr(start, text.find('\n', start) - start);
    }
    fs::path folder, settings;
};

TEST_F(SettingsProgramsTest, SuiteShowsTheSettingsInForce) {
    write_settings("# the office's\npaper = A4\nsound = off\n");
    const ChildRun shown = run(Build / "tavlor", {"--settings"}, {"TAVLOR_STEAM=if97"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    const std::string text = out();
    EXPECT_TRUE(text.starts_with("Settings file: " + settings.string() + "\n")) << text;
    for (const std::string& line : std::vector<std::string>{"paper   = a4         from " + settings.string() + ", line 2",
                                                            "steam   = if97       from TAVLOR_STEAM",
                                                            "sound   = off        from " + settings.string() + ", line 3",
                                                            "charts  = on         the default"})
        EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
}

// What the suite cannot take stops it before its screen, named, with status 2; --settings
// shows the settings all the same, with the same status.
TEST_F(SettingsProgramsTest, SuiteStopsOnWhatItCannotTake) {
    const std::string file = settings.string();
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> environment;
        std::string told;
    };
    const std::vector<Case> cases{
        {"a misspelt name", "paper = a4\nsond = off\n", {},
         "tavlor: " + file + ", line 2: there is no setting \"sond\"; did you mean sound?\n"},
        {"a value the file gives", "steam = tables\n", {},
         "tavlor: " + file + ", line 1: steam = tables is no steam model: use classic (the suite's own formulas, as "
                             "when unset) or if97 (IAPWS-IF97)\n"},
        {"the system's paper", "", {"PAPERSIZE=b5"}, "tavlor: PAPERSIZE=b5 is no paper size the PDFs know: use letter"},
        {"a sound setting", "", {"TAVLOR_SOUND=loud"}, "tavlor: TAVLOR_SOUND=loud is no sound setting"},
        {"two at once", "printer = cups\n", {"TAVLOR_CHARTS=\x1b[2J"},
         "tavlor: " + file + ", line 1: printer = cups names no print queue: write cups:QUEUE, or cups: for the "
                             "default one (./cups is a file of that name)\n"
                             "tavlor: TAVLOR_CHARTS=\\x1b[2J is no charts setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings(c.settings);
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--settings"}}) {
            const ChildRun run_ = run(Build / "tavlor", arguments, c.environment);
            EXPECT_EQ(run_.status, 2) << run_.err;
            EXPECT_TRUE(run_.err.starts_with(c.told)) << run_.err;
            EXPECT_EQ(run_.err.find('\x1b'), std::string::npos);
        }
        EXPECT_TRUE(out().starts_with("Settings file: ")) << "--settings shows them all the same";
    }
    // What it can take: the suite goes on to look for its terminal.
    write_settings("paper = legal\nprinter = cups:office\n");
    EXPECT_EQ(run(Build / "tavlor", {}).status, 1);
}

// tavlor-pdf's paper: the environment, else the settings file, else the system's, else Letter.
TEST_F(SettingsProgramsTest, PdfTakesThePaperOfTheSettingsOrTheSystem) {
    const fs::path pdf = folder / "report.pdf";
    struct Case {
        const char* name;
        std::string settings, papersize;
        std::vector<std::string> environment;
        std::string size;
    };
    const std::vector<Case> cases{
        {"nothing set", "", "", {}, "612 x 792 pts (letter)"},
        {"the system's papersize file", "", "# the site's paper\na4\n", {}, "595.276 x 841.89 pts (A4)"},
        {"PAPERSIZE over the file", "", "a4\n", {"PAPERSIZE=legal"}, "612 x 1008 pts"},
        {"the settings file over the system", "paper = a5\n", "a4\n", {"PAPERSIZE=legal"}, "419.528 x 595.276 pts"},
        {"TAVLOR_PAPER over them all", "paper = a5\n", "a4\n", {"TAVLOR_PAPER=Ledger"}, "1224 x 792 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings(c.settings);
        std::ofstream(folder / "papersize") << c.papersize;
        fs::remove(pdf);
        const ChildRun made = run(Build / "tavlor-pdf", {"report.prn"}, c.environment);
        EXPECT_EQ(made.status, 0) << made.err;
        EXPECT_TRUE(page_size(pdf).starts_with(c.size)) << page_size(pdf);
    }
    // A paper it does not know, or a line it cannot take, stops it with status 2 and no PDF.
    fs::remove(pdf);
    write_settings("");
    ChildRun refused = run(Build / "tavlor-pdf", {"report.prn"}, {"TAVLOR_PAPER=b5"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.starts_with("tavlor-pdf: TAVLOR_PAPER=b5 is no paper size the PDFs know: use letter"))
        << refused.err;
    write_settings("papper = a4\n");
    refused = run(Build / "tavlor-pdf", {"report.prn"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "tavlor-pdf: " + settings.string() + ", line 1: there is no setting \"papper\"; did you mean paper?\n");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(run(Build / "tavlor-pdf", {"--help"}).status, 0) << "--help answers whatever the settings say";
}

// tavlor-calc's steam model without --steam-model is the settings'; a file it cannot take
// stops the runs that would read it, named, and leaves the others and the option alone.
TEST_F(SettingsProgramsTest, CalcTakesTheSteamModelOfTheSettings) {
    const std::vector<std::string> steam = {"steam-properties", "--pressure", "125", "--temperature", "400", "--csv"};
    write_settings("steam = IF97\n");
    ChildRun calc = run(Build / "tavlor-calc", steam);
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(out().find(",if97,"), std::string::npos) << out();
    calc = run(Build / "tavlor-calc", steam, {"TAVLOR_STEAM=classic"});
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(out().find(",classic,"), std::string::npos) << out();

    write_settings("stem = if97\n");
    calc = run(Build / "tavlor-calc", steam);
    EXPECT_EQ(calc.status, 2);
    EXPECT_EQ(calc.err, "tavlor-calc: steam-properties: " + settings.string() +
                            ", line 1: there is no setting \"stem\"; did you mean steam?, or give --steam-model\n");
    std::vector<std::string> with_option = steam;
    with_option.insert(with_option.end(), {"--steam-model", "classic"});
    EXPECT_EQ(run(Build / "tavlor-calc", with_option).status, 0);
    EXPECT_EQ(run(Build / "tavlor-calc", {"friction-factor", "--reynolds", "100000", "--roughness", ".00015",
                                          "--inside-diameter", "6"}).status, 0);
}

}  // namespace
