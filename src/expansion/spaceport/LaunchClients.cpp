/*
 * Tests a rocket against a client's three minimums, all inclusive; reliability 70 is compared as
 * 0.7.
 */
#include "expansion/spaceport/LaunchClients.h"

#include "expansion/rockets/RocketItemData.h"

namespace wm {

bool LaunchClient::IsServedBy(const RocketIndex& model) const {
    return model.currentReliabilityIndex >= relaibilityIndex / 100 && model.currentPayload >= payloadIndex &&
        model.currentAltitude >= altitude;
}

}  // namespace wm
