/*
 * Answers the engine's platform requests with SDL and POSIX calls. Links pass a scheme check
 * before they reach the opener, and reachability is judged from the machine's own interfaces
 * without sending anything. The last resolution asked for is remembered, so that a repeated
 * request leaves alone a window the user has resized since.
 */
#include "app/window/DesktopPlatform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cctype>
#include <ctime>

namespace app {

namespace {

void openInBrowser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

bool webLink(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') {
            return scheme == "http" || scheme == "https";
        }
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF.
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return false;
}

/// An address that reaches past this machine: not loopback, not link-local.
bool routable(const sockaddr* addr) {
    // getifaddrs may list an interface with no address.
    if (addr == nullptr) {
        return false;
    }
    if (addr->sa_family == AF_INET) {
        const auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(addr)->sin_addr.s_addr);
        return (ip >> 24) != 127 && (ip >> 16) != 0xA9FE && ip != 0;
    }
    if (addr->sa_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr;
        // Link-local is fe80::/10, so only the top two bits of the second byte count.
        const bool linkLocal = a.s6_addr[0] == 0xfe && (a.s6_addr[1] & 0xc0) == 0x80;
        return !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a) && !linkLocal;
    }
    return false;
}

} // namespace

DesktopPlatform::DesktopPlatform(LogFn log, Opener open)
    : log_(std::move(log)), open_(open ? std::move(open) : Opener(openInBrowser)) {}

void DesktopPlatform::setResolution(int width, int height, bool fullScreen) {
    // Must be worked out before requested_ is overwritten. A change of fullScreen alone doesn't
    // count.
    const bool changed = !requested_ || requested_->width != width || requested_->height != height;
    requested_ = Resolution{width, height, fullScreen};
    if (!changed || window_ == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // A full-screen or maximised window keeps its size.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0) {
        SDL_SetWindowSize(window_, width, height);
    }
}

void DesktopPlatform::openUrl(const std::string& url) {
    if (!webLink(url)) {
        if (log_) {
            log_("Not opening a link that is not a web page: " + url);
        }
        return;
    }
    open_(url);
}

bool DesktopPlatform::networkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
        found = up && (i->ifa_flags & IFF_LOOPBACK) == 0 && routable(i->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

host::TimeOfDay DesktopPlatform::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace app
