#include "core/RuleName.h"

#include "core/PatternError.h"
#include "core/PatternText.h"
#include "core/WorldGrid.h"

#include <cctype>
#include <optional>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Golly's shapes by their letter, as the error names them.
std::optional<std::string> ShapeName(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'T': return "torus";
        case 'P': return "plane with edges";
        case 'K': return "Klein bottle";
        case 'C': return "cross-surface";
        case 'S': return "sphere";
        default: return std::nullopt;
    }
}

// A size in the suffix: digits, nothing else (a twist or shift is not this world's plain torus).
std::optional<long long> SuffixNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The problem with a shape suffix (the text after ':'), or nothing when it is this world's.
std::optional<std::string> ShapeProblem(std::string_view suffix) {
    const std::string world = std::to_string(WorldSize) + " x " + std::to_string(WorldSize);
    const std::optional<std::string> shape = suffix.empty() ? std::nullopt : ShapeName(suffix.front());
    if (!shape) return "is made for a world of unknown shape; this world is a " + world + " torus";
    const std::string_view size = suffix.substr(1);
    const std::size_t comma = size.find(',');
    const std::optional<long long> width = SuffixNumber(size.substr(0, comma));
    // A sphere has one size; the other shapes name both, or one for a square.
    const std::optional<long long> height =
        comma == std::string_view::npos ? width : SuffixNumber(size.substr(comma + 1));
    if (!width || !height)
        return "is made for a twisted or shifted " + *shape + "; this world is a " + world + " torus";
    if (*width == 0 || *height == 0) return "is made for an unbounded world; this world is a " + world + " torus";
    const std::string made = std::to_string(*width) + " x " + std::to_string(*height) + " " + *shape;
    if (*shape == "torus") {
        if (*width == WorldSize && *height == WorldSize) return std::nullopt;
        return "is made for a " + made + "; this world is " + world;
    }
    return "is made for a " + made + "; this world is a " + world + " torus";
}

}  // namespace

bool IsConwayRule(std::string_view rule) {
    const std::string lower = Lower(Trim(rule));
    return lower == "b3/s23" || lower == "s23/b3" || lower == "23/3";
}

void CheckRuleName(std::string_view rule, int line) {
    rule = Trim(rule);
    const std::size_t colon = rule.find(':');
    if (!IsConwayRule(rule.substr(0, colon))) {
        throw PatternError(line, "unsupported rule " + Quoted(rule) + ": only B3/S23 is simulated");
    }
    if (colon == std::string_view::npos) return;
    if (const std::optional<std::string> problem = ShapeProblem(Trim(rule.substr(colon + 1)))) {
        throw PatternError(line, "the rule " + Quoted(rule) + " " + *problem);
    }
}
