/*
 * Starts from a default-constructed layout and overwrites only what the JSON supplies, so a
 * partial file changes just the settings it names. Load fetches the text asset and hands its text
 * to Parse, which passes each LayoutJson reader the field's current value as the fallback. The
 * stand list is the one field handled apart: it has no default in the struct, so both routes fill
 * it from DefaultStands when it would otherwise stay empty. Nothing is kept between calls, and
 * each call returns its own layout.
 */
#include "scenes/GroundLayout.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "scenes/LayoutJson.h"

namespace {

using nlohmann::json;

// Placements merge member by member: a "mainCamera" object holding only "fieldOfView" keeps the
// default position and angles. A missing key or a value that is not an object leaves `out`
// untouched.
void ReadPlacement(const json& j, const char* key, GroundLayout::Placement& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    out.position = LayoutJson::ReadVector(*it, "position", out.position);
    out.euler = LayoutJson::ReadVector(*it, "euler", out.euler);
    out.fieldOfView = LayoutJson::ReadFloat(*it, "fieldOfView", out.fieldOfView);
}

std::string StandLeftOut(const GroundLayout::StandSector& s) {
    char line[128];
    std::snprintf(line, sizeof line, "GroundLayout: a stand from heading %g to %g is left out",
                  s.startHeading, s.endHeading);
    return line;
}

}  // namespace

GroundLayout GroundLayout::Parse(const std::string& text) {
    GroundLayout g;
    // Not an object: nothing below reads, so every field keeps its default.
    json j =
        LayoutJson::ParseObject(text, "GroundLayout: not a JSON object; using the default ground");
    // Each row ties a JSON key to the address of a field in `g`, so `*field` serves as both the
    // fallback and the target. A new float setting needs a row here besides its field in the
    // struct, or the file cannot change it.
    for (auto [key, field] : {std::pair{"stumpsZ", &g.stumpsZ},
                              {"creaseLineZ", &g.creaseLineZ},
                              {"releaseLineZ", &g.releaseLineZ},
                              {"pitchLength", &g.pitchLength},
                              {"pitchWidth", &g.pitchWidth},
                              {"returnCreaseX", &g.returnCreaseX},
                              {"creaseWidth", &g.creaseWidth},
                              {"stumpHeight", &g.stumpHeight},
                              {"stumpsWidth", &g.stumpsWidth},
                              {"boundaryRadius", &g.boundaryRadius},
                              {"adBoardRadius", &g.adBoardRadius},
                              {"adBoardHeight", &g.adBoardHeight},
                              {"adBoardWidth", &g.adBoardWidth},
                              {"innerCircleRadius", &g.innerCircleRadius},
                              {"outfieldRadius", &g.outfieldRadius},
                              {"stripeWidth", &g.stripeWidth},
                              {"standRadius", &g.standRadius},
                              {"crowdFill", &g.crowdFill},
                              {"sightScreenDistance", &g.sightScreenDistance},
                              {"sightScreenWidth", &g.sightScreenWidth},
                              {"sightScreenHeight", &g.sightScreenHeight},
                              {"floodlightRadius", &g.floodlightRadius},
                              {"floodlightHeight", &g.floodlightHeight},
                              {"sunIntensity", &g.sunIntensity},
                              {"fogDensity", &g.fogDensity}})
        *field = LayoutJson::ReadFloat(j, key, *field);
    for (auto [key, field] : {std::pair{"sightScreenColor", &g.sightScreenColor},
                              {"grassColor", &g.grassColor},
                              {"grassStripeColor", &g.grassStripeColor},
                              {"pitchColor", &g.pitchColor},
                              {"sunColor", &g.sunColor},
                              {"skyColor", &g.skyColor},
                              {"skyHorizonColor", &g.skyHorizonColor},
                              {"ambientLight", &g.ambientLight}})
        *field = LayoutJson::ReadColor(j, key, *field);
    g.sunEuler = LayoutJson::ReadVector(j, "sunEuler", g.sunEuler);
    g.bigScreenScale = LayoutJson::ReadVector(j, "bigScreenScale", g.bigScreenScale);
    ReadPlacement(j, "bigScreen", g.bigScreen);
    ReadPlacement(j, "mainCamera", g.mainCamera);
    // An array here replaces the default headings even if it is empty or holds no numbers, so `[]`
    // leaves no floodlight headings at all. Entries that are not numbers are skipped.
    if (auto it = j.find("floodlightHeadings"); it != j.end() && it->is_array()) {
        g.floodlightHeadings.clear();
        for (const auto& v : *it)
            if (v.is_number()) g.floodlightHeadings.push_back(v.get<float>());
    }
    if (auto it = j.find("adBoardColors"); it != j.end() && it->is_array()) {
        // Colours are gathered aside first, so a list without one readable colour keeps the
        // defaults and the board palette never ends up empty. A bad entry among good ones is
        // simply dropped.
        std::vector<Color> colours;
        for (const auto& v : *it) {
            Color c;
            if (v.is_string() && TryParseHtmlString(v.get<std::string>(), c)) colours.push_back(c);
        }
        if (!colours.empty()) g.adBoardColors = colours;
    }
    if (auto it = j.find("stands"); it != j.end() && it->is_array())
        for (const auto& s : *it) {
            if (!s.is_object()) continue;
            // A fresh sector for each entry means an omitted key falls back to the struct's
            // default, not to the previous stand's value.
            StandSector sector;
            sector.startHeading = LayoutJson::ReadFloat(s, "startHeading", sector.startHeading);
            sector.endHeading = LayoutJson::ReadFloat(s, "endHeading", sector.endHeading);
            // Keeps at least one tier and at most 60: 0 becomes 1 and 100 becomes 60.
            sector.tiers = std::clamp(LayoutJson::ReadInt(s, "tiers", sector.tiers), 1, 60);
            sector.seatColor = LayoutJson::ReadColor(s, "seatColor", sector.seatColor);
            // A sector runs forwards and goes round the ground once at most.
            float span = sector.endHeading - sector.startHeading;
            // A stand that crosses heading 0 must end beyond 360: 350 to 370 spans 20 and is kept,
            // while 350 to 10 spans -340 and is left out with a warning.
            if (span > 0 && span <= 360)
                g.stands.push_back(sector);
            else
                Debug::LogWarning(StandLeftOut(sector));
        }
    // Also reached when every listed stand was rejected, so a file cannot ask for a ground without
    // stands.
    if (g.stands.empty()) g.stands = DefaultStands();
    return g;
}

// Rows give start heading, end heading, tiers and seat colour. The gaps are 16 degrees wide, for
// example from 82 to 98.
std::vector<GroundLayout::StandSector> GroundLayout::DefaultStands() {
    // Four sectors with gaps behind the sight screens (headings 90 and 270, along the pitch).
    return {{8, 82, 18, {0.15f, 0.3f, 0.65f}},
            {98, 172, 16, {0.55f, 0.12f, 0.12f}},
            {188, 262, 18, {0.15f, 0.3f, 0.65f}},
            {278, 352, 16, {0.5f, 0.5f, 0.55f}}};
}

GroundLayout GroundLayout::Load(const std::string& path) {
    auto asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        Debug::LogWarning("GroundLayout: no \"" + path + "\"; using the default ground");
        GroundLayout g;
        // This route bypasses Parse, so the stands have to be filled in here as well.
        g.stands = DefaultStands();
        return g;
    }
    return Parse(asset->text);
}
