#include "platform/core/Application.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/Runtime.h"

void Application::Quit() {
    Runtime::Get().Quit();
}
bool Application::isQuitting() {
    return Runtime::Get().quitRequested();
}

NetworkReachability Application::internetReachability() {
    const char* env = std::getenv("CRICKET_OFFLINE");
    if (offline || (env && std::strcmp(env, "1") == 0)) return NetworkReachability::NotReachable;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}
