#include "game/services/web/ZANWebservices.h"

#include "game/services/web/ZANWebService.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {

void ZANWebservices::Start() {
    ZANWebService* client = ZANWebService::_instance.get();
    if (!client) {
        return;
    }
    // Takes the event over: the game manager's handler alone hears it.
    client->onAppInfoDone.Replace([] {
        if (ZANGameManager::instance) {
            ZANGameManager::instance->DoWhenWSDone();
        }
    });
}

}  // namespace NUX::TARVIO
