// Finding the names nearest to one mistyped.
#include "rules/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace tavlor {
namespace {

// More names than this offered help no one.
constexpr std::size_t MostOffered = 3;

// The number of slips of typing from one name to the other, letters of either case alike.
std::size_t slips(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& names, std::string_view lead) {
    std::vector<std::string_view> near;
    if (typed.size() >= 2)
        for (std::string_view name : names)
            if (name.starts_with(typed)) near.push_back(name);
    if (near.empty() || near.size() > MostOffered) {
        // One slip in a short name, two in one of six letters or more.
        near.clear();
        const std::size_t allowed = typed.size() >= 6 ? 2 : 1;
        std::size_t best = allowed + 1;
        for (std::string_view name : names) {
            const std::size_t d = slips(typed, name);
            if (d < best) best = d, near.clear();
            if (d == best) near.push_back(name);
        }
    }
    if (near.empty() || near.size() > MostOffered) return {};
    std::string text = "; did you mean ";
    for (std::size_t k = 0; k < near.size(); ++k)
        text.append(k == 0 ? "" : k + 1 == near.size() ? " or " : ", ").append(lead).append(near[k]);
    return text + "?";
}

}  // namespace tavlor
