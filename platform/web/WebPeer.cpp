/*
 * Finds a peer's element by a cross-cast; a null peer gives 0 too.
 */
#include "platform/web/WebPeer.h"

int ElementOf(const ControlPeer* peer) {
    const auto* web = dynamic_cast<const WebPeerBase*>(peer);
    return web != nullptr ? web->Element() : 0;
}
