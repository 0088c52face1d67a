#pragma once

#include "platform/scene/Emitter.h"
#include "platform/ui/View.h"

// Fire and smoke. Each plays from the moment it is shown. Those on a rocket stream to the left, as it is drawn.
namespace wm {

/// A flickering plume that starts at the spot.
View Plume(std::string_view picture, float length, Color light);
View ExhaustTrail();
View VapourCone();
View FaultSmoke();
View StagingPuff();
/// Cold vapour that falls from full tanks.
View Venting();

/// Billows that roll away to both sides of the spot.
View PadSmoke();
View PadFire();
View Explosion();
/// Waits for `Play`.
ViewOf<Emitter> WeldingSparks();

}  // namespace wm
