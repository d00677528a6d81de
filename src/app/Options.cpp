// Option parsing. A frame count must be a whole positive number: "--frames abc" is refused
// rather than read as zero.
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
// Accepts plain decimal digits that fit 32 bits; 0 is a valid seed. A sign, a space or a number
// above 4294967295 is refused, and out is then left untouched.
bool ParseSeed(std::string_view text, std::optional<uint32_t>& out) {
    uint32_t value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12x" parses as 12 but stops at the x.
    if (err != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

// A whole positive number (a frame count, the overs).
bool ParseFrames(std::string_view text, int& out) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A minus sign does parse for an int, so "-5" is turned away by the value test, as is "0". On
    // failure out keeps its default.
    if (err != std::errc() || end != text.data() + text.size() || value <= 0) return false;
    out = value;
    return true;
}
}  // namespace

void Options::PrintUsage() {
    std::puts(
        "usage: cricket [--headless] [--frames N] [--screenshot FILE] [--fixed-step]\n"
        "              [--skip-frames N] [--speed N] [--autoplay]\n"
        "              [--demo ground|ball|match|ads|practice] [--seed S] [--overs N]\n"
        "              [--screen home|teams|lineup|store|settings|popup|achievements|daily|wheel|\n"
        "                        practice|profile|toss|tosscall|intro|summary|reward|leagues|\n"
        "                        leaguehub|matchday|matchfee|playoff|strip|six|leaguefailed]");
}

// One pass from left to right, past the program name. A repeated option takes its last value, and
// a false return leaves the options read so far in place.
bool Options::Parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Each option with a value tests this before reading the next argument. That argument is
        // taken as it stands, even when it starts with "--".
        bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--fixed-step") {
            fixedStep = true;
        } else if (a == "--autoplay") {
            autoplay = true;
        } else if (a == "--speed" && hasValue) {
            // The increment consumes the value, so argv[i] in the message below is the refused
            // text, not the option's name.
            if (!ParseFrames(argv[++i], speed)) {
                std::fprintf(stderr, "--speed needs a positive whole number, not '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--frames" && hasValue) {
            if (!ParseFrames(argv[++i], frames)) {
                std::fprintf(stderr, "--frames needs a positive whole number, not '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (a == "--demo" && hasValue) {
            // Any text is stored; whether such a demo exists is not checked here.
            demo = argv[++i];
        } else if (a == "--screen" && hasValue) {
            screen = argv[++i];
        } else if (a == "--seed" && hasValue) {
            if (!ParseSeed(argv[++i], seed)) {
                std::fprintf(stderr, "--seed needs a whole number, not '%s'\n", argv[i]);
                return false;
            }
        } else if (a == "--skip-frames" && hasValue) {
            if (!ParseFrames(argv[++i], skipFrames)) {
                std::fprintf(stderr, "--skip-frames needs a positive whole number, not '%s'\n",
                             argv[i]);
                return false;
            }
        } else if (a == "--overs" && hasValue) {
            if (!ParseFrames(argv[++i], overs)) {
                std::fprintf(stderr, "--overs needs a positive whole number, not '%s'\n", argv[i]);
                return false;
            }
        } else if ((a == "--frames" || a == "--screenshot" || a == "--demo" || a == "--screen" ||
                    a == "--seed" || a == "--overs" || a == "--skip-frames" || a == "--speed") &&
                   !hasValue) {
            // Reached when an option with a value comes last. Here i has not moved, so argv[i] is
            // still the option. A new option of this kind belongs in the list above too, or it
            // would be reported as unknown.
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            return false;
        } else if (a == "--help" || a == "-h") {
            // Parsing carries on, so a bad option after --help still makes the whole call fail.
            help = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}
