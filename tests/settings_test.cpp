// The settings: the environment over the settings file over the defaults, the system's paper
// size, the lines of the file the suite cannot take, each named by file and line, the values
// a setting refuses, and what --settings shows.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/print_sheets.h"
#include "console/settings.h"
#include "engineering/steam_model.h"

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

// The variables the settings read, set for a test and put back as they were after it.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"TAVLOR_PRINTER", "TAVLOR_PAPER", "TAVLOR_STEAM", "TAVLOR_SOUND", "TAVLOR_CHARTS",
                                 "PAPERSIZE", "PAPERCONF", "XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
            if (std::string(name) != "HOME") unsetenv(name);
        }
        char name[] = "/tmp/tavlor-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        file = (folder / "settings").string();
        setenv("PAPERCONF", (folder / "no-papersize").c_str(), 1);
    }
    void TearDown() override {
        read_settings_file("");
        for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::vector<std::string> read(const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
        return read_settings_file(file);
    }
    std::map<std::string, std::optional<std::string>> saved;
    fs::path folder;
    std::string file;
};

std::string in_force(Setting setting) {
    const SettingInForce s = setting_in_force(setting);
    return s.value + " <- " + (s.source == SettingSource::Default ? std::string("default") : s.where);
}

// Each line of a settings file, taken or named with why not; the lines that can be taken
// are, whatever the others hold.
TEST_F(SettingsTest, FileLinesAreTakenOrNamedByFileAndLine) {
    struct Case {
        const char* name;
        std::string contents;
        std::vector<std::string> problems;  // "@" stands for the file's path
        std::string paper, sound;           // in force afterwards
    };
    const std::vector<Case> cases{
        {"comments, blanks and spaces", "# my settings\n\n   # indented comment\n  paper   =   A4  \n\tsound=off\n", {},
         "a4 <- @, line 4", "off <- @, line 5"},
        {"CR LF line ends and a byte order mark", "\xEF\xBB\xBFpaper = legal\r\nsound = OFF\r\n", {}, "legal <- @, line 1",
         "off <- @, line 2"},
        {"an empty value leaves the default", "paper =\nsound = on", {}, "letter <- default", "on <- @, line 2"},
        {"no equals sign", "paper a4\nsound = off\n", {"@, line 1: \"paper a4\" is no setting: write name = value"},
         "letter <- default", "off <- @, line 2"},
        {"a misspelt name", "sond = off\n", {"@, line 1: there is no setting \"sond\"; did you mean sound?"},
         "letter <- default", "on <- default"},
        {"the variable's name", "TAVLOR_PAPER = a4\n",
         {"@, line 1: there is no setting \"TAVLOR_PAPER\"; did you mean paper?"}, "letter <- default", "on <- default"},
        {"a name in capitals", "Paper = a4\n", {"@, line 1: there is no setting \"Paper\"; did you mean paper?"},
         "letter <- default", "on <- default"},
        {"a name nothing is close to", "colour = blue\n", {"@, line 1: there is no setting \"colour\""}, "letter <- default",
         "on <- default"},
        {"no name", " = a4\n", {"@, line 1: no setting is named before the ="}, "letter <- default", "on <- default"},
        {"set twice", "paper = a4\n\npaper = a3\n", {"@, line 3: paper is set already, on line 1"}, "a4 <- @, line 1",
         "on <- default"},
        {"control bytes", "\x1b[2J = 1\n", {"@, line 1: there is no setting \"\\x1b[2J\""}, "letter <- default",
         "on <- default"},
        {"a NUL byte", std::string("paper = a4\0x\n", 13), {"@, line 1: a NUL byte, which no setting holds"},
         "letter <- default", "on <- default"},
        {"no line end at the end", "sound = off", {}, "letter <- default", "off <- @, line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        for (std::string problem : c.problems) expected.push_back(problem.replace(0, 1, file));
        EXPECT_EQ(read(c.contents), expected);
        EXPECT_EQ(settings_refusals({}), expected);
        const auto with_file = [&](std::string text) {
            if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, file);
            return text;
        };
        EXPECT_EQ(in_force(Setting::Paper), with_file(c.paper));
        EXPECT_EQ(in_force(Setting::Sound), with_file(c.sound));
    }
}

// The environment wins over the file, the file over the default; an empty variable is no
// setting, so the file's line holds.
TEST_F(SettingsTest, EnvironmentOverFileOverDefault) {
    EXPECT_EQ(read("paper = a4\nsteam = if97\nprinter = cups:office\n"), std::vector<std::string>{});
    setenv("TAVLOR_PAPER", "legal", 1);
    setenv("TAVLOR_STEAM", "", 1);
    EXPECT_EQ(in_force(Setting::Paper), "legal <- TAVLOR_PAPER");
    EXPECT_EQ(in_force(Setting::Steam), "if97 <- " + file + ", line 2");
    EXPECT_EQ(in_force(Setting::Printer), "cups:office <- " + file + ", line 3");
    EXPECT_EQ(in_force(Setting::Sound), "on <- default");
    EXPECT_EQ(in_force(Setting::Charts), "on <- default");
    EXPECT_STREQ(paper_in_force().name, "legal");
    // A file read again replaces what the last one set; one that is not there sets nothing.
    EXPECT_EQ(read_settings_file((folder / "none").string()), std::vector<std::string>{});
    EXPECT_FALSE(settings_file_found());
    EXPECT_EQ(in_force(Setting::Steam), "classic <- default");
    EXPECT_EQ(in_force(Setting::Printer), " <- default");
}

// Values a setting does not take are refused naming where they came from and what it takes;
// listed values are taken in either case.
TEST_F(SettingsTest, ValuesRefusedWithWhereTheyCameFrom) {
    ASSERT_EQ(read("steam = steam tables\ncharts = maybe\n"), std::vector<std::string>{});
    EXPECT_EQ(setting_refusal(Setting::Steam),
              file + ", line 1: steam = steam tables is no steam model: use classic (the suite's own formulas, as when "
                     "unset) or if97 (IAPWS-IF97)");
    EXPECT_EQ(setting_refusal(Setting::Charts),
              file + ", line 2: charts = maybe is no charts setting: use on (a chart page at the end of each report's "
                     "PDF, as when unset) or off (the PDFs without it)");
    struct Case {
        const char* variable;
        const char* value;
        Setting setting;
        std::optional<std::string> refusal;
    };
    const std::vector<Case> cases{
        {"TAVLOR_STEAM", "IF97", Setting::Steam, std::nullopt},
        {"TAVLOR_STEAM", "\x1b]0;x\x07", Setting::Steam,
         "TAVLOR_STEAM=\\x1b]0;x\\x07 is no steam model: use classic (the suite's own formulas, as when unset) or if97 "
         "(IAPWS-IF97)"},
        {"TAVLOR_SOUND", "Off", Setting::Sound, std::nullopt},
        {"TAVLOR_SOUND", "loud", Setting::Sound,
         "TAVLOR_SOUND=loud is no sound setting: use on (the tones through the sound device, as when unset) or off (the "
         "sound device kept closed)"},
        {"TAVLOR_PAPER", "Tabloid", Setting::Paper, std::nullopt},
        {"TAVLOR_PAPER", "b5", Setting::Paper,
         "TAVLOR_PAPER=b5 is no paper size the PDFs know: use letter (8.5 x 11 in), legal (8.5 x 14 in), executive "
         "(7.25 x 10.5 in), tabloid (11 x 17 in), ledger (17 x 11 in), a3 (297 x 420 mm), a4 (210 x 297 mm) or a5 "
         "(148 x 210 mm)"},
        {"TAVLOR_PRINTER", "cups", Setting::Printer,
         "TAVLOR_PRINTER=cups names no print queue: write cups:QUEUE, or cups: for the default one (./cups is a file "
         "of that name)"},
        {"TAVLOR_PRINTER", "/dev/usb/lp0", Setting::Printer, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        setenv(c.variable, c.value, 1);
        EXPECT_EQ(setting_refusal(c.setting), c.refusal);
        unsetenv(c.variable);
    }
    setenv("TAVLOR_SOUND", "OFF", 1);
    EXPECT_EQ(setting_value(Setting::Sound), "off") << "a listed value is given by its own name";
    EXPECT_EQ(settings_refusals({Setting::Sound, Setting::Steam, Setting::Charts}).size(), 2u);
    // Every steam model the table lists is one the engineering knows.
    for (const SettingValue& value : setting_rule(Setting::Steam).values)
        EXPECT_TRUE(steam_model_named(value.name)) << value.name;
}

// Without the paper setting the PDFs take the system's paper size, as Debian's programs do:
// PAPERSIZE, else the first word of the papersize file that is not a comment; else Letter.
TEST_F(SettingsTest, SystemPaperSizeWhenThePaperIsNotSet) {
    const std::string papersize = (folder / "papersize").string();
    setenv("PAPERCONF", papersize.c_str(), 1);
    EXPECT_EQ(in_force(Setting::Paper), "letter <- default") << "no papersize file";
    std::ofstream(papersize) << "# the system's paper\n\n   A4   extra words\nlegal\n";
    EXPECT_EQ(in_force(Setting::Paper), "a4 <- " + papersize);
    EXPECT_STREQ(paper_in_force().name, "a4");
    setenv("PAPERSIZE", "legal", 1);
    EXPECT_EQ(in_force(Setting::Paper), "legal <- PAPERSIZE");
    ASSERT_EQ(read("paper = a3\n"), std::vector<std::string>{});
    EXPECT_EQ(in_force(Setting::Paper), "a3 <- " + file + ", line 1") << "the file wins over the system";
    setenv("TAVLOR_PAPER", "a5", 1);
    EXPECT_EQ(in_force(Setting::Paper), "a5 <- TAVLOR_PAPER");

    // A size the PDFs do not know, from the system too, is refused with where to set another.
    read_settings_file("");
    unsetenv("TAVLOR_PAPER");
    setenv("PAPERSIZE", "b5", 1);
    EXPECT_TRUE(setting_refusal(Setting::Paper).value_or("").starts_with("PAPERSIZE=b5 is no paper size the PDFs know"));
    EXPECT_TRUE(setting_refusal(Setting::Paper)->ends_with("; or set paper in the settings file, or TAVLOR_PAPER"));
    unsetenv("PAPERSIZE");
    std::ofstream(papersize) << "halfletter\n";
    EXPECT_TRUE(setting_refusal(Setting::Paper).value_or("").starts_with(papersize + ": halfletter is no paper size"));
    std::ofstream(papersize) << "# only a comment\n";
    EXPECT_EQ(in_force(Setting::Paper), "letter <- default");
}

// A settings file that is no file of settings says so, naming it; a FIFO is not waited on.
TEST_F(SettingsTest, FileThatCannotBeTakenIsNamed) {
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::ofstream(folder / "huge") << std::string(64 * 1024, '#') << "\n";
    std::ofstream(folder / "plain") << "sound = off\n";
    struct Case {
        std::string path, problem;
    };
    std::vector<Case> cases{
        {(folder / "folder").string(), " is a folder, not a file"},
        {(folder / "fifo").string(), " is not a regular file"},
        {(folder / "huge").string(), " is larger than a settings file can be (64 KiB)"},
        {(folder / "missing").string(), ""},
        {(folder / "plain" / "settings").string(), ""},  // under a file: there is none
    };
    if (::geteuid() != 0) {
        std::ofstream(folder / "locked") << "sound = off\n";
        fs::permissions(folder / "locked", fs::perms::none);
        cases.push_back({(folder / "locked").string(), " cannot be read: Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<std::string> problems = read_settings_file(c.path);
        EXPECT_EQ(problems, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.path + c.problem});
        EXPECT_EQ(in_force(Setting::Sound), "on <- default");
    }
}

TEST_F(SettingsTest, FileIsTheUsersConfigurationFolders) {
    setenv("HOME", "/home/engineer", 1);
    EXPECT_EQ(settings_file_path(), "/home/engineer/.config/tavlor/settings");
    setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(settings_file_path(), "/srv/config/tavlor/settings");
    for (const char* ignored : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", ignored, 1);
        EXPECT_EQ(settings_file_path(), "/home/engineer/.config/tavlor/settings") << ignored;
    }
}

// Each setting in force with where it came from, the file named; values from outside escaped.
TEST_F(SettingsTest, ReportShowsEachSettingAndItsSource) {
    ASSERT_EQ(read("# office\nsound = off\nprinter = /srv/reports\x1b[2J\n"), std::vector<std::string>{});
    setenv("TAVLOR_STEAM", "if97", 1);
    EXPECT_EQ(settings_report(), "Settings file: " + file + "\n" +
                                     "printer = /srv/reports\\x1b[2J  from " + file + ", line 3\n" +
                                     "paper   = letter               the default\n"
                                     "steam   = if97                 from TAVLOR_STEAM\n"
                                     "sound   = off                  from " + file + ", line 2\n" +
                                     "charts  = on                   the default\n"
                                     "The environment variables TAVLOR_PRINTER, TAVLOR_PAPER, TAVLOR_STEAM,\n"
                                     "TAVLOR_SOUND and TAVLOR_CHARTS override the file.\n");
    read_settings_file((folder / "none").string());
    unsetenv("TAVLOR_STEAM");
    const std::string report = settings_report();
    EXPECT_TRUE(report.starts_with("Settings file: " + (folder / "none").string() + " (there is none)\n")) << report;
    EXPECT_NE(report.find("printer = printout/  the default\n"), std::string::npos) << report;
}

// The manual pages list every paper the PDFs know, each in bold on a line of its own.
TEST(SettingsManual, PagesListEveryPaperSize) {
    for (const char* page : {"tavlor.1", "tavlor-pdf.1"}) {
        std::ifstream in(fs::path(TAVLOR_SOURCE_DIR) / "man" / page);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty()) << page;
        for (const PaperSize& size : paper_sizes()) {
            const std::string name = size.name;
            const bool listed = text.find("\n.B " + name + "\n") != std::string::npos ||
                                text.find("\n.B " + name + " ") != std::string::npos ||
                                text.find("\n.BR " + name + " ") != std::string::npos;
            EXPECT_TRUE(listed) << page << " does not list " << name;
        }
    }
}

}  // namespace
