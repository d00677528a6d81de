// A light. The renderer draws one sun: the first enabled directional light, shining along its
// transform's +z.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 1;  // 0 no darkening .. 1 full

    static Light* sun();
};
