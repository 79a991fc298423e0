// The installed ad network.
#include "platform/sdk/AdNetwork.h"

#include "platform/engine/base/Statics.h"
#include "platform/sdk/HouseAdNetwork.h"

namespace wl {

namespace {

// One function-local static owns the network, built when first asked for, so use during static
// start-up finds it ready; installing, looking up and resetting all go through it.
std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}

StaticReset reset{[] { Installed().reset(); }};

}  // namespace

AdNetwork& AdNetwork::Current() {
    if (!Installed()) Installed() = std::make_unique<HouseAdNetwork>(HouseAdSettings{0, 0, 1});  // no inventory, at once
    return *Installed();
}

// Destroys the previous network, so a reference from Current() must not be held across this call.
void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

}  // namespace wl
