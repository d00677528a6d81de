// The effect and commentary tables.
#include "match/SoundTables.h"

#include <algorithm>

namespace SoundTables {

namespace {

// One key with its entry for each language. Rows() fills the members by position, so their order
// has to match the table.
struct CommentaryRow {
    std::string_view key;
    Commentary english;
    Commentary other;
};

// Leaves the fixed clip empty. The count is one above the highest clip number: with 5 the caller
// draws from 1 to 4, and with 2 it can only get clip 1.
Commentary Folder(const char* folder, int count) {
    return {folder, count, ""};
}
// The empty folder is what marks a fixed clip for ClipPath and for the caller that picks the
// number. The path is complete and does not go under commentaryRoot.
Commentary Fixed(const char* clip) {
    return {"", 0, clip};
}

const std::vector<CommentaryRow>& Rows() {
    static const std::vector<CommentaryRow> rows = {
        {"Review Asked", Folder("ENGLISH/Review", 2), Folder("ENGLISH/Review", 2)},
        {"DRS Umpire Call", Folder("ENGLISH/DRS Umpires Call", 3),
         Folder("HINDI/DRS Umpires Call", 2)},
        {"DRS Umpire Not Call", Folder("ENGLISH/DRS NotOut", 3), Folder("HINDI/DRS NotOut", 2)},
        {"LBW OUT", Folder("ENGLISH/LBW Out", 3), Folder("HINDI/LBW Out", 3)},
        {"LBW NOTOUT", Folder("ENGLISH/LBW Not Out", 3), Folder("HINDI/LBW Not Out", 2)},
        {"Wide", Folder("ENGLISH/Wide Ball", 5), Folder("HINDI/Wide Ball", 4)},
        {"MatchResult", Fixed("Sound/winning"), Fixed("Sound/winning")},
        {"Winning", Folder("ENGLISH/Winning", 4), Fixed("Sound/winning")},
        {"first_innings", Folder("ENGLISH/first_innings", 3), Folder("HINDI/first_innings", 2)},
        {"SecondInnings", Folder("ENGLISH/SecondInnings", 5), Folder("HINDI/SecondInnings", 3)},
        {"four", Folder("ENGLISH/4 Runs", 11), Folder("HINDI/4 Runs", 17)},
        {"six", Folder("ENGLISH/6 Runs", 11), Folder("HINDI/6 Runs", 15)},
        {"bowled", Folder("ENGLISH/Bowled Out", 2), Folder("HINDI/Bowled Out", 3)},
        {"catch out", Folder("ENGLISH/Catch Out", 7), Folder("HINDI/Catch Out", 4)},
        {"LBW Appeal", Folder("ENGLISH/LBW Appeal", 3), Folder("HINDI/LBW Appeal", 2)},
        {"runout", Folder("ENGLISH/Run Out", 5), Folder("ENGLISH/Run Out", 5)},
        {"keeper catch", Folder("ENGLISH/Keeper Catch Out", 2),
         Folder("ENGLISH/Keeper Catch Out", 2)},
        {"noball", Folder("ENGLISH/No Ball", 4), Folder("HINDI/No Ball", 3)},
        // Accepted though nothing sends it yet: the general wicket call.
        {"wicket", Folder("ENGLISH/Wicket", 10), Folder("ENGLISH/Wicket", 10)},
    };
    return rows;
}

}  // namespace

const std::vector<Effect>& Effects() {
    // The two flags are keepsClip and then resetsMusic, set by position; swapping the struct's
    // fields would still compile and change what each effect does.
    static const std::vector<Effect> effects = {
        {"MatchComplete", "Sound/MatchComplete", false, true},
        {"wheel", "Sound/wheel", true, true},
        {"Bat", "Sounds/bathit", true, false},
        {"Bowled", "Sounds/bowled", true, false},
        {"Boundary", "Sounds/cheersonboundary", true, false},
        {"Cheer", "Sounds/cheers", true, false},
        {"Beaten", "Sounds/beaten", true, false},
        {"Won", "Sound/WinningSound", true, false},
        {"Lost", "Sound/LosingSound", true, false},
    };
    return effects;
}

const Effect* FindEffect(std::string_view key) {
    // Has to stay a reference: the returned pointer leads into the static table, which is never
    // changed, so it remains valid after the call. From a local copy it would dangle.
    const auto& effects = Effects();
    // The match is exact, including case: "Bat" is found, "bat" gives null.
    auto it = std::ranges::find(effects, key, &Effect::key);
    return it == effects.end() ? nullptr : &*it;
}

std::optional<Commentary> FindCommentary(std::string_view key, int language) {
    const auto& rows = Rows();
    auto it = std::ranges::find(rows, key, &CommentaryRow::key);
    if (it == rows.end()) return std::nullopt;
    // Returns a copy of the entry. For "four", language 0 gives "ENGLISH/4 Runs" with count 11,
    // and 1 or any other value gives "HINDI/4 Runs" with count 17.
    return language == 0 ? it->english : it->other;
}

const std::vector<std::string_view>& CommentaryKeys() {
    // Collected from Rows() once, on the first call, in table order; a new row is therefore listed
    // without a second edit here.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> k;
        for (const auto& row : Rows())
            k.push_back(row.key);
        return k;
    }();
    return keys;
}

std::string ClipPath(const Commentary& entry, int number) {
    // The number is ignored for a fixed clip; the sound player passes 0 in that case.
    if (entry.folder.empty()) return entry.fixedClip;
    // English "four" with number 3 gives "Sounds/Commentary/ENGLISH/4 Runs/3". The number is not
    // checked against the count.
    return std::string(commentaryRoot) + entry.folder + "/" + std::to_string(number);
}

}  // namespace SoundTables
