/*
 * Registers the broadcast's widget classes, builds its screen under the live state's object and
 * ties the parts to the match. The world goes to the view, the state to the developer's overlay,
 * and the tag root back to the caller.
 */
#include "live/broadcast/overlay/BroadcastScreen.hpp"

#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/DevelopOverlay.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "platform/render/three/WorldView.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {

void registerBroadcastClasses() {
    Layouts& layouts = Layouts::current();
    layouts.registerWidget<three::WorldView>("world");
    layouts.registerClasses<OzmHUDRoot, OzmHUDText, OzmLiveMinimap, DevelopOverlay>();
}

OzmHUDRoot& addBroadcastScreen(OzmLiveState& state, three::World& world) {
    // Registration comes first because the layout instantiated below names these classes.
    registerBroadcastClasses();
    SceneObject& screen = Layouts::current().instantiate("live/Broadcast", state.object());
    require<three::WorldView>(screen).show(world);
    Part(screen, "DevelopOverlay").as<DevelopOverlay>().watch(state);
    return Part(screen, "HUDRoot").as<OzmHUDRoot>();
}

}  // namespace ozm
