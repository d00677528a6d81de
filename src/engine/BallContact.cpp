// Ball contact: what the flight's ray cast met.
#include "engine/BallContact.h"

#include "platform/core/GameObject.h"

void BallContact::OnBallContact(GameObject* met) {
    if (met && state.firstMet.empty()) state.firstMet = met->name;
}
