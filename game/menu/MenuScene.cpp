#include "game/menu/MenuScene.h"

#include <array>
#include <vector>

#include "base/Installed.h"
#include "core/io/IOManager.h"
#include "engine/services/BundleRegistry.h"
#include "game/menu/MenuBuild.h"
#include "game/menu/ZANMainMenu.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANNotification.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/StoredRecordsTidy.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "game/ui/Notice.h"
#include "game/ui/NoticeBoard.h"
#include "game/ui/SettingsDialog.h"
#include "game/ui/SideMenu.h"
#include "game/ui/StatisticsBoard.h"
#include "game/ui/Widgets.h"
#include "game/ui/ZANHowtoplay.h"

namespace NUX::TARVIO {
namespace {

// The side menu's entries, top to bottom, and what each calls.
constexpr std::array<menu::RoundButton, 6> kSide = {{
    {"SideSound", "sound_on", "Sound", &ZANMainMenu::_SoundOrNoSoundButton},
    {"SideHint", "hint_box", "Quick choices", &ZANMainMenu::HintChoose},
    {"SideSettings", "button_settings", "Settings", &ZANMainMenu::_SettingDialog},
    {"SideHelp", "button_help", "How to play", &ZANMainMenu::ShowHelp},
    {"SideRating", "button_rating", "Rate us", &ZANMainMenu::_RatingButtonClick},
    {"SideQuit", "button_return", "Quit game", &ZANMainMenu::QuitGame},
}};
constexpr std::size_t kSideSound = 0;
constexpr std::size_t kSideHint = 1;
constexpr engine::Vec2 kHintCheckSize = ui::Px(76, 76);

// The tray is as tall as the table's view allows; here the row of round
// buttons lies below it, so it is drawn smaller, shrunk towards the menu
// button in the top right corner, which keeps its size.
constexpr float kSideScale = 0.84f;

// The objects that outlive every scene, made by the first menu of a launch:
// the game manager (the first-run values, one opening counted per launch),
// the sound manager, the ads manager and the notice board. They wake first,
// in this order. Before anything reads them the launch tidies the stored
// records, and the board tells the player of any data put aside.
void MakeSurvivors(engine::App& app) {
    if (!ZANGameManager::instance.alive()) {
        const RecordsTidied tidied =
            TidyStoredRecords(CORE::IOManager::Instance(), app.LocalNowTicks());
        app.CreatePersistent<ZANGameManager>("ZANGameManager");
        ui::ZANNoticeBoard::Of(app).Post(DamagedDataNotice(tidied.keptAside));
    }
    if (!ZANSoundManager::instance.alive()) {
        app.CreatePersistent<ZANSoundManager>("ZANSoundManager").bundles =
            CORE::Installed<engine::BundleRegistry>::Current();
    }
    if (!ZANAdsManager::Instance.alive()) {
        app.CreatePersistent<ZANAdsManager>("ZANAdsManager");
    }
}

}  // namespace

void RegisterMenu(engine::App& app) {
    app.RegisterScene(kMenuScenePath, BuildMenu);
}

void BuildMenu(engine::App& app) {
    using engine::Call;
    MakeSurvivors(app);
    // Then: a fresh installation gets its chips before anything reads the balance.
    ui::Node(app, nullptr, "ZANChipManager").AddComponent<ZANChipManager>();
    // Each menu puts the reminder a day ahead again.
    ui::Node(app, nullptr, "ZANNotification").AddComponent<ZANNotification>();

    engine::GameObject& root = ui::Node(app, nullptr, "MainMenu");
    ZANMainMenu& m = root.AddComponent<ZANMainMenu>();
    engine::Handle<ZANMainMenu> h(&m);

    menu::BuildFrontPage(app, &root, m);

    std::vector<ui::SideMenuEntry> side;
    for (const menu::RoundButton& entry : kSide) {
        side.push_back({entry.name, entry.sprite, entry.caption});
    }
    engine::GameObject& sideHolder = ui::Node(app, &root, "SideMenu");
    m.sideMenu = ui::BuildSideMenu(app, &sideHolder, side);
    engine::GameObject& menuButton = m.sideMenu.smenuButton->gameObject();
    sideHolder.localScale = {kSideScale, kSideScale, 1};
    sideHolder.localPosition = menuButton.localPosition * (1 - kSideScale);
    menuButton.localScale = {1 / kSideScale, 1 / kSideScale, 1};
    m.sideMenu.smenuButton->AddListener(Call(h, &ZANMainMenu::_SmenuButton));
    m.soundOrNoSoundButton = m.sideMenu.entries[kSideSound];
    m.soundOrNoSoundImage = m.soundOrNoSoundButton->GetComponent<engine::Image>();
    // The hint switch, drawn like the sound button beside it: its picture is
    // the off look, its first child the on look over it.
    m._HintButton = &m.sideMenu.entries[kSideHint]->gameObject();
    m.hintCheck =
        &ui::Picture(app, m._HintButton, "Check", "hint_check", {}, kHintCheckSize).gameObject();
    m.hintCheck->GetComponent<engine::Image>()->raycastTarget = false;
    for (std::size_t i = 0; i < kSide.size(); ++i) {
        m.sideMenu.entries[i]->AddListener(Call(h, kSide[i].op));
    }

    // Dialogs, in the order they stack: a later one covers an earlier one.
    engine::GameObject* dialogs = &ui::Node(app, &root, "Dialogs");
    menu::BuildTableChoice(app, dialogs, m);
    menu::BuildDailyReward(app, dialogs, m);
    menu::BuildHistoryBoard(app, dialogs, m);
    m.statistics = ui::BuildStatisticsBoard(app, dialogs, true);
    menu::WireStatistics(m);
    m.settings = ui::BuildSettingsDialog(app, dialogs);
    menu::WireSettings(m);
    m.howtoplay = &BuildHowToPlay(app, dialogs);
    menu::BuildSmallDialogs(app, dialogs, m);
    m.notice = &ui::BuildNotice(app, dialogs, "MenuNotice");
}

}  // namespace NUX::TARVIO
