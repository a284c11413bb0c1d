// tavlor-calc's readable text, laid out to fit the width it is shown in: a case's values and
// notes, then the columns of its table that fit, in the order asked, and a line naming those
// left out.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/results.h"

namespace tavlor {

// The width text is laid out in when it is not shown on a terminal.
inline constexpr std::size_t PlainTextWidth = 80;

// The text broken at blanks into lines of at most `width` columns, each ended by a line end:
// the first goes on from `first_column` (what stands before it written already), the others
// are indented by `indent`. A word longer than a line stands on a line of its own.
std::string wrapped(std::string_view text, std::size_t width, std::size_t indent, std::size_t first_column = 0);

// Writes a case's block as text: its values and notes, then its table in writer.width columns,
// writer.columns naming the table's columns to show (all of them, as many as fit, when empty).
void write_text_case(ResultWriter& writer, const CaseOutcome& outcome);

}  // namespace tavlor
