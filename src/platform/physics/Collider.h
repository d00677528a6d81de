// Base of the shapes that ray casts and sphere casts can meet. A collider is hit only while it
// is enabled and its object is active in the hierarchy; its world shape follows the Transform
// each time it is asked (scale and mirroring included), so nothing needs syncing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct WorldShape;

class Collider : public Component {
public:
    ~Collider() override;

    // In the object's local space.
    Vector3 center;
    // Kept as data: queries meet triggers too, as nothing here simulates contacts.
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual WorldShape GetWorldShape() const = 0;

protected:
    // The object's world frame at `center`: unit axes (a mirrored object's frame is simply
    // left-handed) and the scale along each, taken from the full parent chain.
    struct Frame {
        Vector3 origin;
        Vector3 axis[3];
        Vector3 scale;
    };
    Frame WorldFrame() const;

private:
    bool registered = false;
};
