// The camera's move to the view behind the bowler that every per-ball reset leads into; when it
// lands the bowling side may be changed and the bowling panel opens.
#pragma once

#include "platform/core/Math.h"

class GameEngine;

// Cleared by every per-ball reset (which then starts the zoom's clock).
struct ZoomState {
    float zoomToBowlerTime = -1.0f;  // -1: no zoom pending
    bool canShowFCLPowers = false;   // the zoom has landed: the field and power options may show

    bool operator==(const ZoomState&) const = default;
};

class BowlerZoom {
public:
    explicit BowlerZoom(GameEngine& engine) : engine(engine) {}

    void ZoomCameraToBowler();
    void ZoomCameraToBowlerOnComplete();
    // The main camera at the zoomed-out stand of the current bowler type.
    void PlaceCameraForBowlerType();
    Vector3 ZoomOutPosition() const;

    ZoomState state;

    static constexpr Vector3 spinBowlerZoomOutPosition{0.0f, 6.8f, -60.0f};
    static constexpr Vector3 mediumBowlerZoomOutPosition{0.0f, 6.8f, -60.0f};
    static constexpr Vector3 fastBowlerZoomOutPosition{0.0f, 6.8f, -68.0f};
    static constexpr Vector3 mainCameraZoomInPosition{0.0f, 6.8f, -45.0f};
    static constexpr Vector3 mainCameraInitRotation{7.5f, 0.0f, 0.0f};
    static constexpr float zoomDelay = 0.2f;  // after the reset

private:
    GameEngine& engine;
};
