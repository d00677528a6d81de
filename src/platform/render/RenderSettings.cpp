/*
 * Assigns the same values as the header's initialisers, so the two lists must change together.
 */
#include "platform/render/RenderSettings.h"

void RenderSettings::Reset() {
    skyColor = {0.32f, 0.55f, 0.88f};
    skyHorizonColor = {0.72f, 0.82f, 0.93f};
    ambientLight = {0.42f, 0.45f, 0.5f};
    fog = true;
    fogColor = {0.72f, 0.8f, 0.9f};
    fogDensity = 0.002f;
}
