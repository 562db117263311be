/*
 * Puts the game into the state a table scene expects without playing through the menu.
 * PrepareTable creates the managers and registers the scenes, DealTheRest completes a partial
 * deal, and SaveDeal stores a full one as JSON and sets the playing flag. SaveDeal goes through
 * ZANGameManager::instance, so a manager must exist before it is called.
 */
#include "tests/support/TableSession.h"

#include <algorithm>

#include "game/logic/ZANController.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "game/table/GamePlayScene.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANGamePlay.h"

namespace NUX::TARVIO::testing {

void PrepareTable(engine::App& app, std::int64_t stake) {
    ZANController::Instance().Initialize();
    auto& manager = app.CreatePersistent<ZANGameManager>("GameManager");
    app.CreatePersistent<ZANSoundManager>("SoundManager");
    app.CreatePersistent<ZANAdsManager>("AdsManager");
    ZANChipManager::_FirstTimeReiceveChip();
    manager._RandomBotFirstTime();
    manager._SetMoneyBetting(stake);
    manager._RandomChipFirstTimeForBot();
    RegisterGamePlay(app);
    app.AddLoadableScenePath(kGamePlayScenePath);
    app.RegisterScene("scenes/Menu.scene", [](engine::App& a) { a.CreateObject("MenuRoot"); });
    app.AddLoadableScenePath("scenes/Menu.scene");
}

std::vector<int> DealTheRest(std::vector<int> cards, int seats) {
    std::vector<int> rest;
    for (int c = 0; c < 52; ++c) {
        if (std::find(cards.begin(), cards.end(), c) == cards.end()) {
            rest.push_back(c);
        }
    }
    // Each seat's cards are appended as one block, taking every `seats`-th card. With 13 cards
    // given and seats = 3, 39 are left: the first seat gets rest[0], rest[3] up to rest[36], 13 in
    // all.
    for (int seat = 0; seat < seats; ++seat) {
        for (std::size_t k = static_cast<std::size_t>(seat); k < rest.size();
             k += static_cast<std::size_t>(seats)) {
            cards.push_back(rest[k]);
        }
    }
    return cards;
}

void SaveDeal(const std::vector<int>& cards, std::int64_t stake) {
    ZANGamePlay::CardSave save;
    save.indexCard.assign(cards.begin(), cards.end());
    save.moneyBet = stake;
    ZANGameManager* manager = ZANGameManager::instance.get();
    // With no manager alive nothing is stored.
    if (manager != nullptr) {
        manager->_SetCardSaving(save.ToJson());
        manager->_SetPlaying(1);
    }
}

}  // namespace NUX::TARVIO::testing
