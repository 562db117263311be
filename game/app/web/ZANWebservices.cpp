/*
 * Makes the web client's app-info event call the game manager, if one exists by then, replacing
 * every earlier listener of that event.
 */
#include "game/app/web/ZANWebservices.h"

#include "game/app/web/ZANWebService.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {

void ZANWebservices::Start() {
    ZANWebService* client = ZANWebService::_instance.get();
    if (!client) {
        return;
    }
    client->onAppInfoDone.Clear();
    client->onAppInfoDone.Subscribe([] {
        if (ZANGameManager::instance) {
            ZANGameManager::instance->DoWhenWSDone();
        }
    });
}

}  // namespace NUX::TARVIO
