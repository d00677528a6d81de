// The mediation SDK stand-in: the ad stand-in plus what only the mediation SDK has: the
// do-not-sell and user-consent switches, verbose logging, its tablet test and its debugger.
#pragma once

#include "services/standins/AdNetworkService.h"

class MediationService : public AdNetworkService {
public:
    using AdNetworkService::AdNetworkService;

    bool doNotSell = false;
    bool hasUserConsent = false;
    bool verboseLogging = false;

    // A screen of 6.5 inches or more across is a tablet.
    bool IsTablet();
    int tabletQueries() const { return tabletAsked; }
    void ShowMediationDebugger() { ++debuggerOpened; }
    int debuggerOpenings() const { return debuggerOpened; }

private:
    int tabletAsked = 0;
    int debuggerOpened = 0;
};
