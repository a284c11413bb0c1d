// The user's settings: where the reports go, the PDFs' paper, the steam model, the sound and
// the PDFs' charts. Each is taken from its environment variable, else from the settings file
// ($XDG_CONFIG_HOME/tavlor/settings), else from its default; every program reads them here.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/print_sheets.h"

namespace tavlor {

enum class Setting { Printer, Paper, Steam, Sound, Charts };

// Where the reports go when the printer setting is not given: this folder of the current
// directory.
inline const char* const DefaultSpoolFolder = "printout";

// A value a setting takes, and what it does.
struct SettingValue {
    std::string name;
    std::string words;
};

// A setting as the file and the environment name it. A setting without listed values takes
// any text (the printer's folder, device, file or queue).
struct SettingRule {
    Setting setting;
    std::string name;      // in the settings file: "paper"
    std::string variable;  // in the environment: "TAVLOR_PAPER"
    std::string noun;      // what a value is, for a refusal: "paper size the PDFs know"
    std::vector<SettingValue> values;
    std::string default_value;  // in force when none is given ("" for the printer: printout/)
};
const std::vector<SettingRule>& setting_rules();
const SettingRule& setting_rule(Setting setting);

// Where a value in force came from.
enum class SettingSource {
    Default,
    Environment,  // the setting's environment variable
    File,         // a line of the settings file
    System,       // the system's own setting: the paper's PAPERSIZE or papersize file
};

// The value in force and where it came from. A listed value is given by its own name (in
// lower case), whichever case it was written in.
struct SettingInForce {
    std::string value;
    SettingSource source = SettingSource::Default;
    std::string where;  // "TAVLOR_PAPER", "FILE, line 3", "PAPERSIZE", "/etc/papersize"; empty for the default
    std::string given;  // the value as given, before its case was settled
};
SettingInForce setting_in_force(Setting setting);
inline std::string setting_value(Setting setting) { return setting_in_force(setting).value; }

// Why the value in force cannot be taken, naming where it came from and what the setting
// takes; nothing when it can. Texts from outside are shown with their control bytes escaped.
std::optional<std::string> setting_refusal(Setting setting);

// The settings file: $XDG_CONFIG_HOME/tavlor/settings, or ~/.config/tavlor/settings when
// XDG_CONFIG_HOME is unset, empty or not an absolute path; empty without a home folder.
std::string settings_file_path();

// Reads the settings file of that path in place of any read before; a file that is not
// there sets nothing. Returns what cannot be taken, each naming the file and, for one of its
// lines, the line: a file that is not a regular file, cannot be read or is too large, a line
// that is not "name = value", a name that is no setting (with the nearest one's name, if one
// is close) or one set twice. The lines that can be taken are taken all the same. Until a
// program reads the file, the settings are the environment's and the defaults.
std::vector<std::string> read_settings_file(const std::string& path);
// The file read last, and whether it was there.
std::string settings_file_read();
bool settings_file_found();

// What stops a program that uses these settings: every problem of the settings file, then
// the refusal of each setting's value in force.
std::vector<std::string> settings_refusals(const std::vector<Setting>& used);

// Each setting in force, a line each, with where it came from: for tavlor --settings.
std::string settings_report();

// The PDFs' paper: the one the paper setting names (US Letter for a name the PDFs do not
// know, which the programs refuse at their start).
Paper paper_in_force();

}  // namespace tavlor
