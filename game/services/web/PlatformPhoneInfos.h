#pragma once

#include "core/web/WebConfig.h"

namespace NUX::TARVIO {

// The app and device as the engine reports them: package identifier, version,
// the device identifier kept in the data folder, model and system.
NUX::CORE::PhoneInfos PlatformPhoneInfos();

}  // namespace NUX::TARVIO
