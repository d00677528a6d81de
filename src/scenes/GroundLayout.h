// The level-design numbers of the cricket ground (sizes, distances, colours, camera and light
// placement), read from "Level/Ground" under assets/. Every field has a default, so a missing
// or broken file logs and still gives a playable ground.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct GroundLayout {
    struct Placement {
        Vector3 position;
        Vector3 euler;
        float fieldOfView = 60;
    };
    struct StandSector {
        float startHeading = 0, endHeading = 90;
        int tiers = 16;
        Color seatColor{0.5f, 0.52f, 0.6f};
    };

    // Match geometry: the pitch runs along z, striker's stumps at +z.
    float stumpsZ = 10.06f;  // bowling creases (20.12 m between the stumps)
    float creaseLineZ = 8.73f;
    float releaseLineZ = -8.8f;
    float pitchLength = 24.0f;
    float pitchWidth = 3.05f;
    float returnCreaseX = 1.32f;
    float creaseWidth = 0.05f;
    float stumpHeight = 0.711f;
    float stumpsWidth = 0.2286f;

    float boundaryRadius = 90;
    float adBoardRadius = 100;
    float adBoardHeight = 1.5f;
    float adBoardWidth = 8;
    float innerCircleRadius = 27.43f;
    float outfieldRadius = 104;
    float stripeWidth = 6;

    float standRadius = 106;
    std::vector<StandSector> stands;
    float crowdFill = 0.8f;
    float sightScreenDistance = 95;
    float sightScreenWidth = 20;
    float sightScreenHeight = 9;
    Color sightScreenColor{0.08f, 0.09f, 0.12f};
    float floodlightRadius = 128;
    float floodlightHeight = 46;
    std::vector<float> floodlightHeadings{40, 140, 220, 320};
    Placement bigScreen{{-117.5f, 35, -96.3f}, {0, -150, 0}};
    Vector3 bigScreenScale{23.3f, 12.68f, 0.2f};

    Color grassColor{0.30f, 0.55f, 0.20f};
    Color grassStripeColor{0.36f, 0.63f, 0.25f};
    Color pitchColor{0.78f, 0.67f, 0.47f};
    std::vector<Color> adBoardColors{{0.1f, 0.3f, 0.8f},
                                     {0.9f, 0.1f, 0.1f},
                                     {1, 0.8f, 0.1f},
                                     {0.1f, 0.6f, 0.3f},
                                     {0.95f, 0.95f, 0.95f}};

    Placement mainCamera{{0, 6.8f, -45}, {7.5f, 0, 0}, 17};
    Vector3 sunEuler{48, -35, 0};
    Color sunColor{1, 0.96f, 0.88f};
    float sunIntensity = 1.05f;
    Color skyColor{0.30f, 0.53f, 0.87f};
    Color skyHorizonColor{0.70f, 0.80f, 0.92f};
    Color ambientLight{0.44f, 0.47f, 0.52f};
    float fogDensity = 0.0016f;

    // Reads the asset; defaults for every field it lacks, and all defaults (logged) when the
    // file is missing or not valid JSON.
    static GroundLayout Load(const std::string& path = "Level/Ground");
    // The same from a JSON text.
    static GroundLayout Parse(const std::string& text);
    static std::vector<StandSector> DefaultStands();
};
