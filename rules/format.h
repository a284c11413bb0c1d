// Number formats: pictures and the free format for every number shown or printed, reading a
// number back from a field's text, rounding to 16-bit integers, and the report date.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tavlor {

// The value placed in the field of a picture ("##.##", "SPECIFIC VOLUME = ##.#### ", "##. "):
// rounded to the field's decimals, right-aligned, the picture's other characters kept in place.
// A value too wide for the field is written in full behind a "%", pushing the rest right.
std::string format_picture(std::string_view picture, double value);

// The free format: " " or "-", at most 7 significant digits, one trailing blank (" .75 ").
std::string format_free(float value);

// The free format without its leading and trailing blank ("12.5", ".75", "-5").
std::string number_text(float value);

// A number written in full and nothing else: a sign, digits with at most one point, an
// optional exponent. The grammar read_number reads whole.
bool is_number_text(std::string_view text);

// The number a field's text starts with (leading blanks skipped), 0 when it starts with none.
// Raises Overflow (6) for a number beyond the single-precision range.
float read_number(std::string_view text);

// The nearest integer, halves to the even neighbour; Overflow (6) outside -32768..32767.
std::int16_t round_to_integer(float value);

// The date as printed on reports, mm-dd-yyyy: today's, that of a given calendar date, or the
// date a run prints in place of today's when it has one (tavlor-calc --date); the clock is
// never changed for it.
std::string date_text();
std::string date_text(const std::tm& date);
std::string date_text(const std::optional<std::tm>& date);

}  // namespace tavlor
