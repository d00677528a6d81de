// The edge-review offer: which side asked, and taking the review.
#pragma once

#include "state/Singleton.h"

class GameObject;

class ReviewSystemPanel : public Singleton<ReviewSystemPanel> {
public:
    GameObject* Panel = nullptr;
    int TeamIndex = 0;  // the side that asked; it gets its review back when the call is reversed

    void YesBtnClicked();
};
