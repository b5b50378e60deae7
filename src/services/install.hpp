#pragma once

namespace ozm {

/// Provides the desktop's stand-ins for the services of a phone.
void installServices();

/// Wakes the bridges, which then ask those services for the device, a push token and the first advert.
void startServices();

}  // namespace ozm
