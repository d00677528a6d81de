// Which clip an effect key or a commentary key plays. Commentary clips are numbered 1 to N-1 in
// their folder; the folder depends on the commentary language (0 English, any other Hindi,
// where some events fall back to English or to a fixed clip).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SoundTables {

inline constexpr std::string_view commentaryRoot = "Sounds/Commentary/";

struct Effect {
    std::string_view key;
    std::string_view path;
    bool keepsClip;    // becomes the effects source's clip
    bool resetsMusic;  // the music source's volume goes back to the music volume
};
// Null for a key no table lists.
const Effect* FindEffect(std::string_view key);
const std::vector<Effect>& Effects();

// A folder with its count N, or one fixed clip.
struct Commentary {
    std::string folder;  // under commentaryRoot, without the closing "/"; empty for a fixed clip
    int count = 0;       // N: clips 1 .. N-1
    std::string fixedClip;
};
std::optional<Commentary> FindCommentary(std::string_view key, int language);
// Every key with its entries, for the asset check.
const std::vector<std::string_view>& CommentaryKeys();
// The path of clip `number` of the entry.
std::string ClipPath(const Commentary& entry, int number);

}  // namespace SoundTables
