// Reading and writing the league's stored texts with std::from_chars / std::to_chars, which
// never look at the locale.
#include "frontend/LeagueTexts.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace LeagueTexts {

// Cuts at every separator and keeps empty parts, so n separators give n + 1 parts: "3-" gives "3"
// and "". The result always holds at least one part, which is why ParseBracket may take element
// [0] of a split without checking.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// std::from_chars stops at the first character it cannot use and still reports success, so the
// test of ptr against end is what refuses "12a". A leading "+", a leading space and a value
// outside int also give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    // std::from_chars does not accept a leading "+", yet NetRunRateText writes one above 0, so it
    // is removed here. "+0.250" is read as 0.25.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The overload without a precision writes the shortest digits that restore the same float, so
// overs survive repeated saving and loading without drifting. A value that is not finite becomes
// "0", since ParseNumber would refuse it and ParseRow would then drop the whole row.
std::string FormatFloat(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

// ---- rows

std::optional<Row> ParseRow(std::string_view text) {
    // Field order is fixed: six counts, the rate text, runs scored, overs faced, runs conceded,
    // overs bowled. "2&1&1&0&0&2&+0.250&300&40&290&40" reads as 2 played, 1 won, 1 lost and 2
    // points. FormatRow must write the same order.
    const std::vector<std::string> f = Split(text, '&');
    if (f.size() != 11) return std::nullopt;
    std::array<int, 6> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto v = ParseInt(f[i]);
        if (!v || *v < 0) return std::nullopt;
        counts[i] = *v;
    }
    const auto runsScored = ParseInt(f[7]);
    const auto oversFaced = ParseNumber(f[8]);
    const auto runsConceded = ParseInt(f[9]);
    const auto oversBowled = ParseNumber(f[10]);
    // The rate may be negative, so it only has to be a number, while runs and overs must be 0 or
    // more. One bad field rejects the row; no partly filled Row is returned.
    if (!ParseNumber(f[6]) || !runsScored || !oversFaced || !runsConceded || !oversBowled ||
        *runsScored < 0 || *runsConceded < 0 || *oversFaced < 0 || *oversBowled < 0)
        return std::nullopt;
    Row row;
    row.played = counts[0];
    row.won = counts[1];
    row.lost = counts[2];
    row.tied = counts[3];
    row.noResult = counts[4];
    row.points = counts[5];
    // Kept as text, so sign and decimals are written back by FormatRow exactly as they were read.
    row.netRunRate = f[6];
    row.runsScored = *runsScored;
    row.oversFaced = static_cast<float>(*oversFaced);
    row.runsConceded = *runsConceded;
    row.oversBowled = static_cast<float>(*oversBowled);
    return row;
}

std::string FormatRow(const Row& r) {
    return std::to_string(r.played) + "&" + std::to_string(r.won) + "&" + std::to_string(r.lost) +
           "&" + std::to_string(r.tied) + "&" + std::to_string(r.noResult) + "&" +
           std::to_string(r.points) + "&" + r.netRunRate + "&" + std::to_string(r.runsScored) +
           "&" + FormatFloat(r.oversFaced) + "&" + std::to_string(r.runsConceded) + "&" +
           FormatFloat(r.oversBowled);
}

// With 300 runs in 40 overs scored and 290 in 40 conceded, this gives 7.5 - 7.25 = 0.25. The test
// for overs above 0 keeps a team that has not batted or bowled yet from dividing by zero.
double NetRunRate(const Row& r) {
    auto quotient = [](int runs, float overs) {
        return overs > 0 ? static_cast<double>(runs) / static_cast<double>(overs) : 0.0;
    };
    return quotient(r.runsScored, r.oversFaced) - quotient(r.runsConceded, r.oversBowled);
}

std::string NetRunRateText(double rate) {
    // The comparison with 0 also catches negative zero, which would otherwise be written as
    // "-0.000". A tiny rate such as 0.0004 is not 0 and becomes "+0.000".
    if (!std::isfinite(rate) || rate == 0) return "0";
    char buffer[64];
    auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "0";
    const std::string digits(buffer, ptr);
    return rate > 0 ? "+" + digits : digits;
}

// ---- progress

namespace {

// "e$e$" or "": every entry followed by the separator; the entries themselves.
std::optional<std::vector<std::string>> Entries(std::string_view text, char separator) {
    if (text.empty()) return std::vector<std::string>{};
    // A missing final separator means the last entry may be cut short, so "3$5" is refused while
    // "3$5$" is read.
    if (text.back() != separator) return std::nullopt;
    // The final separator is dropped before splitting; otherwise "3$5$" would give a third, empty
    // entry and the count check in ParseProgress would fail.
    std::vector<std::string> parts = Split(text.substr(0, text.size() - 1), separator);
    return parts;
}

}  // namespace

std::optional<Progress> ParseProgress(std::string_view text) {
    const std::vector<std::string> f = Split(text, '|');
    if (f.size() != 5) return std::nullopt;
    const auto stage = ParseInt(f[0]);
    const auto team = ParseInt(f[1]);
    const auto played = ParseInt(f[2]);
    if (!stage || !team || !played || *stage < 0 || *team < 0 || *played < 0) return std::nullopt;
    const auto winners = Entries(f[3], '$');
    const auto results = Entries(f[4], '&');
    if (!winners || !results) return std::nullopt;
    // Both lists must hold one entry per match played. "1|3|2|3$5$|a&b&" passes with two winners
    // and two results; the same text with 3 as its third field is refused.
    if (static_cast<int>(winners->size()) != *played ||
        static_cast<int>(results->size()) != *played)
        return std::nullopt;
    for (const std::string& w : *winners)
        if (!ParseInt(w) || *ParseInt(w) < -1) return std::nullopt;
    // The lists are kept as raw text, not as the split entries, so another match is recorded by
    // appending an entry with its separator and raising matchesPlayed.
    return Progress{*stage, *team, *played, f[3], f[4]};
}

// Nothing is checked here: if matchesPlayed does not match the entries in winners and results, or
// a result holds "|", ParseProgress refuses the text on the next load.
std::string FormatProgress(const Progress& p) {
    return std::to_string(p.stage) + "|" + std::to_string(p.myTeam) + "|" +
           std::to_string(p.matchesPlayed) + "|" + p.winners + "|" + p.results;
}

// ---- bracket

std::optional<Bracket> ParseBracket(std::string_view text) {
    // "1&3&0&3-5|1-7##" is a valid bracket: stage 1, team 3, match 0, two pairings in round 1 and
    // two rounds still empty. Both "#" must be there even when nothing follows them.
    const std::vector<std::string> f = Split(text, '&');
    if (f.size() != 4) return std::nullopt;
    const auto stage = ParseInt(f[0]);
    const auto team = ParseInt(f[1]);
    const auto match = ParseInt(f[2]);
    if (!stage || !team || !match || *stage < 1 || *stage > 4 || *team < 0 || *match < 0)
        return std::nullopt;
    const std::vector<std::string> rounds = Split(f[3], '#');
    if (rounds.size() != 3) return std::nullopt;
    // Empty entries pass because "3-" splits into "3" and "", and a round not drawn yet is a
    // single empty entry. Anything else must be a whole number.
    for (const std::string& round : rounds)
        for (const std::string& pairing : Split(round, '|'))
            for (const std::string& entry : Split(pairing, '-'))
                if (!entry.empty() && (!ParseInt(entry) || *ParseInt(entry) < 0))
                    return std::nullopt;
    // Round 1 is made whole when the bracket is created.
    if (!PairingSide(Split(rounds[0], '|')[0], 1)) return std::nullopt;
    return Bracket{*stage, *team, *match, {rounds[0], rounds[1], rounds[2]}};
}

std::string FormatBracket(const Bracket& b) {
    return std::to_string(b.stage) + "&" + std::to_string(b.myTeam) + "&" +
           std::to_string(b.matchIndex) + "&" + b.rounds[0] + "#" + b.rounds[1] + "#" + b.rounds[2];
}

// Side 1 of "3-5" gives 5. Side 1 of "3-" gives nothing because the part is empty, and side 1 of
// "" gives nothing because there is no second part.
std::optional<int> PairingSide(std::string_view pairing, int side) {
    const std::vector<std::string> entries = Split(pairing, '-');
    if (side < 0 || side >= static_cast<int>(entries.size())) return std::nullopt;
    return ParseInt(entries[static_cast<std::size_t>(side)]);
}

// Two calls fill a pairing: "" with 3 becomes "3-", then with 5 becomes "3-5". Do not call it on a
// full pairing, because the digits would join the second index: "3-5" with 7 gives "3-57".
std::string AddToPairing(std::string_view pairing, int team) {
    std::string out(pairing);
    out += std::to_string(team);
    if (pairing.find('-') == std::string_view::npos) out += "-";
    return out;
}

// No text passes both readers. Each needs a whole number before its first separator, and a text
// with the fields of one form has the other's separator or no split at all there.
PlayOffKind KindOfPlayOff(std::string_view text) {
    if (ParseBracket(text)) return PlayOffKind::bracket;
    if (ParseProgress(text)) return PlayOffKind::marker;
    return PlayOffKind::none;
}

}  // namespace LeagueTexts
