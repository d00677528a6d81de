// Settings for a whole subtree: its alpha multiplies every widget below, and it can make them
// not interactable or let touches pass through them. Groups nest (alpha multiplies, the two
// switches must all be on) unless a group ignores the groups above it.
#pragma once

#include "platform/ui/UiBehaviour.h"

class CanvasGroup : public UiBehaviour {
public:
    unsigned uiRoles() const override { return GroupRole; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};
