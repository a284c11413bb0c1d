// The settings: their table, the settings file, the system's paper, and where each value in
// force came from.
#include "console/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/shown_text.h"

namespace tavlor {
namespace {

// No settings file comes near this; a larger one is some other file.
constexpr std::size_t LongestSettingsFile = 64 * 1024;
// Debian's papersize file holds one word; more than this is not one.
constexpr std::size_t LongestPapersizeFile = 4096;

// Built from paper_sizes(), so the sizes a refusal lists are the sizes the settings accept.
std::vector<SettingValue> paper_values() {
    std::vector<SettingValue> values;
    for (const PaperSize& size : paper_sizes()) values.push_back({size.name, size.words});
    return values;
}

// The order of the rows is the order of settings_report and of the search for a near name. An
// empty list of values, as the printer has, means that takes accepts any text.
std::vector<SettingRule> make_rules() {
    return {
        {Setting::Printer, "printer", "TAVLOR_PRINTER", "printer", {}, ""},
        {Setting::Paper, "paper", "TAVLOR_PAPER", "paper size the PDFs know", paper_values(), "letter"},
        {Setting::Steam, "steam", "TAVLOR_STEAM", "steam model",
         {{"classic", "the suite's own formulas, as when unset"}, {"if97", "IAPWS-IF97"}}, "classic"},
        {Setting::Sound, "sound", "TAVLOR_SOUND", "sound setting",
         {{"on", "the tones through the sound device, as when unset"}, {"off", "the sound device kept closed"}}, "on"},
        {Setting::Charts, "charts", "TAVLOR_CHARTS", "charts setting",
         {{"on", "a chart page at the end of each report's PDF, as when unset"}, {"off", "the PDFs without it"}},
         "on"},
    };
}

// One line of the settings file that set a setting.
struct FileEntry {
    std::string name, value;
    int line = 0;
};

// The settings file read last: what it set, and what in it could not be taken.
struct SettingsFile {
    // Kept even when no such file exists, since settings_report names the place where one would be
    // read.
    std::string path;
    bool found = false;
    // At most one entry for each name, as take_line refuses a second; an entry may hold an empty
    // value.
    std::vector<FileEntry> entries;
    std::vector<std::string> problems;
};
// Shared by the functions below and replaced as a whole by each read_settings_file. Until the
// first read it is empty, and the settings come from the environment, the system's paper or the
// defaults.
SettingsFile File;

bool same_text(std::string_view a, std::string_view b) {
    // The sizes are compared first, so that strncasecmp reads no further than either view, neither
    // of which need end in a NUL.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string trimmed(std::string_view text) {
    // The carriage return is among the trimmed characters so that a file with CRLF line ends reads
    // like any other; the newline is already gone when a line gets here.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::string environment(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    // An unset variable and an empty one give the same empty text, and the callers take both as
    // not given.
    return value ? value : "";
}

// How many single-character edits turn one text into the other, letters of either case alike.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    // One row of the usual edit distance table is kept and overwritten: row[j] is the cost of
    // turning the letters of a taken so far into the first j letters of b. "papr" against "paper"
    // ends at 1, for the one missing letter.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, as it is the diagonal neighbour of
            // the next column.
            const std::size_t above = row[j];
            const bool same = ::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              ::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The setting a name that is none was likely meant to be: its environment variable's name,
// or one within two edits.
std::string nearest_name(std::string_view name) {
    std::string nearest;
    // Starting at 3 lets through distances of 0 to 2 only: "papre" is 2 from "paper" and gets the
    // hint. An empty name is at least 5 from every name and gets none. On a tie the earlier rule
    // stays.
    std::size_t best = 3;
    for (const SettingRule& rule : setting_rules()) {
        const std::size_t distance = same_text(name, rule.variable) ? 0 : edit_distance(name, rule.name);
        if (distance < best) best = distance, nearest = rule.name;
    }
    return nearest;
}

const SettingRule* rule_named(std::string_view name) {
    // Names are matched in their exact case, so "Paper" is no setting, but nearest_name ignores
    // case and suggests paper for it. The pointer stays good, as the table lasts as long as the
    // program.
    for (const SettingRule& rule : setting_rules())
        if (rule.name == name) return &rule;
    return nullptr;
}

std::string at_line(const std::string& path, int line) { return path + ", line " + std::to_string(line); }

// Takes one line of the settings file, or says why not.
void take_line(std::string_view text, int line) {
    // The path and whatever else is quoted from the file go through shown_text before they enter a
    // message; File.path must therefore be set before the first line is taken.
    const std::string where = shown_text(at_line(File.path, line)) + ": ";
    const std::string content = trimmed(text);
    if (content.empty() || content.front() == '#') return;
    if (content.find('\0') != std::string::npos) {
        File.problems.push_back(where + "a NUL byte, which no setting holds");
        return;
    }
    // The first = divides the line, so a value may hold further ones.
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) {
        File.problems.push_back(where + "\"" + shown_text(content) + "\" is no setting: write name = value");
        return;
    }
    const std::string name = trimmed(std::string_view(content).substr(0, equals));
    const SettingRule* rule = rule_named(name);
    if (!rule) {
        const std::string nearest = nearest_name(name);
        File.problems.push_back(where + (name.empty() ? std::string("no setting is named before the =")
                                                      : "there is no setting \"" + shown_text(name) + "\"") +
                                (nearest.empty() ? "" : "; did you mean " + nearest + "?"));
        return;
    }
    // The first line that sets a name keeps it, and a later one is reported with the earlier
    // line's number. A line with an empty value counts here too, although setting_in_force passes
    // over it.
    for (const FileEntry& entry : File.entries)
        if (entry.name == name) {
            File.problems.push_back(where + name + " is set already, on line " + std::to_string(entry.line));
            return;
        }
    File.entries.push_back({name, trimmed(std::string_view(content).substr(equals + 1)), line});
}

// The whole of a file of at most `longest` bytes; an empty text, or why it cannot be had.
// A FIFO or a device is refused before it is read, so that none can hold the program.
std::string read_whole(const std::string& path, std::size_t longest, std::string& contents, bool& found) {
    found = false;
    int descriptor;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; O_NOCTTY keeps
    // a terminal from becoming the program's own. An open interrupted by a signal is tried again.
    do descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    // A file that does not exist is no problem: the answer is an empty text with found false, and
    // the caller must look at both.
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return "";
    if (descriptor < 0) return std::string("cannot be read: ") + std::strerror(errno);
    found = true;
    struct stat status {};
    std::string problem;
    // The open descriptor is examined, not the path, so what is checked is what is then read, even
    // if the path is given to another file in between.
    if (::fstat(descriptor, &status) != 0) problem = std::string("cannot be read: ") + std::strerror(errno);
    else if (!S_ISREG(status.st_mode)) problem = S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file";
    char buffer[8192];
    while (problem.empty()) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = std::string("cannot be read: ") + std::strerror(errno);
        if (got <= 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
        // Checked after each piece, so at most one buffer more than the limit is ever held; a file
        // of exactly `longest` bytes is accepted. After a problem contents may hold a part of the
        // file, which callers must not use.
        if (contents.size() > longest)
            problem = "is larger than a settings file can be (" + std::to_string(longest / 1024) + " KiB)";
    }
    ::close(descriptor);
    return problem;
}

// The system's paper as Debian's programs take it: PAPERSIZE, else the first word of the
// papersize file (PAPERCONF names it, /etc/papersize by default) that is not a comment.
SettingInForce system_paper() {
    if (std::string size = environment("PAPERSIZE"); !size.empty()) return {size, SettingSource::System, "PAPERSIZE", size};
    std::string path = environment("PAPERCONF");
    if (path.empty()) path = "/etc/papersize";
    std::string contents;
    bool found = false;
    // A papersize file that cannot be read counts as none, without a message, since the paper then
    // falls back to the default.
    if (!read_whole(path, LongestPapersizeFile, contents, found).empty() || !found) return {};
    for (std::size_t start = 0; start < contents.size();) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        const std::string line = trimmed(std::string_view(contents).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        // Only the first word counts, so "a4 # office" gives a4; without a blank the search gives
        // npos and the whole line is the word.
        const std::string word = line.substr(0, line.find_first_of(" \t"));
        return {word, SettingSource::System, path, word};
    }
    return {};
}

// The value as the setting knows it: a listed value by its own name.
std::string settled(const SettingRule& rule, const std::string& given) {
    // Case is ignored here and only here, so that takes and the code using the value can compare
    // exactly: "IF97" becomes "if97". A text that matches nothing is returned unchanged, to be
    // refused later as it was written.
    for (const SettingValue& value : rule.values)
        if (same_text(given, value.name)) return value.name;
    return given;
}

bool takes(const SettingRule& rule, const std::string& value) {
    // The comparison is exact, so the value must have been through settled first, as
    // setting_in_force sees to.
    if (rule.values.empty()) return true;
    return std::any_of(rule.values.begin(), rule.values.end(), [&](const SettingValue& v) { return v.name == value; });
}

// "classic (the suite's own formulas, as when unset) or if97 (IAPWS-IF97)"
std::string listed_values(const SettingRule& rule) {
    std::string list;
    for (std::size_t k = 0; k < rule.values.size(); ++k) {
        const SettingValue& value = rule.values[k];
        // The separator goes before every value but the first: three values read "a, b or c", two
        // "a or b".
        if (k > 0) list += k + 1 == rule.values.size() ? " or " : ", ";
        list += value.name + " (" + value.words + ")";
    }
    return list;
}

// The value as its source gives it: TAVLOR_STEAM=x, "FILE, line 3: steam = x", PAPERSIZE=x
// or "/etc/papersize: x".
std::string given_at(const SettingRule& rule, const SettingInForce& in_force) {
    // Quotes the text as given, not the settled value, so that users find in the message what they
    // wrote.
    const std::string value = shown_text(in_force.given);
    const std::string where = shown_text(in_force.where);
    if (in_force.source == SettingSource::File) return where + ": " + rule.name + " = " + value;
    // Apart from PAPERSIZE, the system's source is a file, written with a colon; variables are
    // written with an equals sign.
    if (in_force.source == SettingSource::System && in_force.where != "PAPERSIZE") return where + ": " + value;
    return where + "=" + value;
}

// "cups" or "cups-raw" without its colon names no queue, and would print into a file of
// that name.
std::optional<std::string> printer_refusal(const std::string& value) {
    // Only the bare words are refused: with a colon they name a queue, and any other text passes.
    if (value != "cups" && value != "cups-raw") return std::nullopt;
    return "names no print queue: write " + value + ":QUEUE, or " + value + ": for the default one (./" + value +
           " is a file of that name)";
}

// The text in lines of at most 78 characters, broken between words.
std::string wrapped(const std::string& text) {
    std::string lines, line;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank before the word: 70 characters and a word of 7 make 78 and fit, a
        // word of 8 starts a new line. A word longer than 78 is not cut but gets a line of its
        // own.
        if (!line.empty() && line.size() + 1 + word.size() > 78) lines += line + "\n", line.clear();
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines + line + "\n";
}

}  // namespace

const std::vector<SettingRule>& setting_rules() {
    // Built at the first call, so no other file's start-up order matters. There must be just this
    // one table: rule_named hands out pointers into it, and settings_report compares addresses to
    // find its first and last rule.
    static const std::vector<SettingRule> rules = make_rules();
    return rules;
}

const SettingRule& setting_rule(Setting setting) {
    for (const SettingRule& rule : setting_rules())
        if (rule.setting == setting) return rule;
    return setting_rules().front();  // every setting has its rule
}

// The first source with a value that is not empty wins: the variable, the settings file, for the
// paper alone the system, then the default. TAVLOR_STEAM=IF97 beats a line steam = classic and
// gives "if97", with "IF97" kept as given. The value is not checked here; setting_refusal does
// that. The environment is read anew at each call.
SettingInForce setting_in_force(Setting setting) {
    const SettingRule& rule = setting_rule(setting);
    SettingInForce in_force;
    if (std::string value = environment(rule.variable); !value.empty()) {
        in_force = {value, SettingSource::Environment, rule.variable, value};
    } else {
        for (const FileEntry& entry : File.entries)
            if (entry.name == rule.name && !entry.value.empty())
                in_force = {entry.value, SettingSource::File, at_line(File.path, entry.line), entry.value};
        // The system is asked only when neither the variable nor the file gave a paper, so most
        // settings never touch the papersize file.
        if (in_force.source == SettingSource::Default && setting == Setting::Paper) in_force = system_paper();
    }
    // Reached with source Default also when system_paper found nothing; the default needs no
    // settling, as the table spells it in its own form.
    if (in_force.source == SettingSource::Default) return {rule.default_value, SettingSource::Default, "", rule.default_value};
    in_force.value = settled(rule, in_force.given);
    return in_force;
}

std::optional<std::string> setting_refusal(Setting setting) {
    const SettingRule& rule = setting_rule(setting);
    const SettingInForce in_force = setting_in_force(setting);
    // A default is never refused, so only what someone has set can stop the program.
    if (in_force.source == SettingSource::Default) return std::nullopt;
    // The printer has no list of values for takes to check, so its form is examined instead.
    if (setting == Setting::Printer) {
        const std::optional<std::string> problem = printer_refusal(in_force.value);
        if (problem) return given_at(rule, in_force) + " " + *problem;
        return std::nullopt;
    }
    if (takes(rule, in_force.value)) return std::nullopt;
    std::string refusal = given_at(rule, in_force) + " is no " + rule.noun + ": use " + listed_values(rule);
    // The system's paper serves other programs too, so the message also names the two places that
    // change it for this one alone.
    if (in_force.source == SettingSource::System)
        refusal += "; or set " + rule.name + " in the settings file, or " + rule.variable;
    return refusal;
}

std::string settings_file_path() {
    const std::string config = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over as if unset, so the file never depends on the
    // current folder.
    if (config.starts_with("/")) return config + "/tavlor/settings";
    std::string home = environment("HOME");
    if (home.empty()) {
        // Without HOME the user's entry in the password database gives the folder. Its text is
        // copied at once, as getpwuid may reuse its storage at the next call.
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir) home = user->pw_dir;
    }
    // An empty path means there is no place to look, and read_settings_file then reads nothing.
    return home.empty() ? "" : home + "/.config/tavlor/settings";
}

std::vector<std::string> read_settings_file(const std::string& path) {
    // Everything from an earlier read is dropped first, so no old entry stays in force when the
    // new file is missing or cannot be read.
    File = SettingsFile{};
    File.path = path;
    if (path.empty()) return {};
    std::string contents;
    // A file with such a problem is not taken in part: the return comes before any line is parsed,
    // and the settings then come from their other sources. A missing file gives no problem and no
    // lines.
    if (const std::string problem = read_whole(path, LongestSettingsFile, contents, File.found); !problem.empty()) {
        File.problems.push_back(shown_text(path) + " " + problem);
        return File.problems;
    }
    // A file saved with a byte order mark is read as one without.
    if (contents.starts_with("\xEF\xBB\xBF")) contents.erase(0, 3);
    int line = 0;
    for (std::size_t start = 0; start < contents.size();) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        // Blank lines and comments are counted as well, so the numbers in messages match those an
        // editor shows. A last line without a newline is still taken.
        take_line(std::string_view(contents).substr(start, end - start), ++line);
        start = end + 1;
    }
    return File.problems;
}

std::string settings_file_read() { return File.path; }
bool settings_file_found() { return File.found; }

std::vector<std::string> settings_refusals(const std::vector<Setting>& used) {
    // Problems of the file come first and are told whatever the caller uses, while values are
    // checked only for the settings it names: asked about the paper alone, it says nothing of a
    // bad steam value.
    std::vector<std::string> refusals = File.problems;
    for (Setting setting : used)
        if (const std::optional<std::string> refusal = setting_refusal(setting)) refusals.push_back(*refusal);
    return refusals;
}

std::string settings_report() {
    std::string report = "Settings file: " + (File.path.empty() ? std::string("none (no home folder)") : shown_text(File.path)) +
                         (File.path.empty() || File.found ? "" : " (there is none)") + "\n";
    // The lines are collected first because the column of the sources depends on the longest of
    // them.
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t width = 0;
    for (const SettingRule& rule : setting_rules()) {
        const SettingInForce in_force = setting_in_force(rule.setting);
        std::string value = shown_text(in_force.value);
        // An empty printer value means the default spool folder, which is shown in its place.
        if (value.empty() && rule.setting == Setting::Printer) value = std::string(DefaultSpoolFolder) + "/";
        std::string padded_name = rule.name;
        // Seven is the length of "printer", the longest name; resize would cut a longer one short.
        padded_name.resize(7, ' ');
        lines.push_back({padded_name + " = " + value, in_force.source == SettingSource::Default
                                                           ? "the default"
                                                           : "from " + shown_text(in_force.where)});
        width = std::max(width, lines.back().first.size());
    }
    for (auto& [setting, source] : lines) {
        setting.resize(width, ' ');
        report += setting + "  " + source + "\n";
    }
    std::string closing = "The environment variables";
    // The rule's place in the table picks what goes before its variable: a blank for the first, "
    // and " for the last and a comma for those between.
    for (const SettingRule& rule : setting_rules())
        closing += (&rule == &setting_rules().front() ? " " : &rule == &setting_rules().back() ? " and " : ", ") +
                   rule.variable;
    return report + wrapped(closing + " override the file.");
}

// A paper name that paper_named does not know gives letter here without an error, so callers who
// want it refused must ask setting_refusal beforehand.
Paper paper_in_force() { return paper_named(setting_value(Setting::Paper)).value_or(letter_paper()); }

}  // namespace tavlor
