// The connectivity poll.
#include "services/ConnectivityWatcher.h"

#include "services/MonetizationPrefs.h"

void ConnectivityWatcher::Tick(float unscaledDelta) {
    timer += unscaledDelta;
    if (timer <= pollSeconds) return;
    // Set to zero rather than reduced by the period, so one very long frame causes a single test,
    // not several.
    timer = 0.0f;
    const bool online = MonetizationPrefs::IsInternetReachable();
    if (online == lastOnline) return;
    lastOnline = online;
    if (onChanged) onChanged(online);
}
