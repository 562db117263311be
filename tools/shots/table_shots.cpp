// Screenshots of the table scene at 1280x720, drawn by the software renderer
// in a headless runtime over the build's bundles with a fixed seed: the deal
// in flight, the panel with quick choices and a card being dragged, each step
// of a showdown with a sweep, the mis-set prompt and a mis-set, and the
// settlement.
//   table_shots OUTPUT_FOLDER      (scripts/table-shots.sh writes docs/)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/desktop/HeadlessRuntime.h"
#include "game/state/ZANGameManager.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANGamePlay.h"
#include "tests/support/Cards.h"
#include "tests/support/GameBundles.h"
#include "tests/support/TableSession.h"

namespace {

using namespace NUX::TARVIO;

// A deal with a sweep, a robot whose total is 0 and a robot who loses it all.
const std::vector<int> kSweepDeal = {47, 48, 5,  20, 45, 30, 16, 38, 36, 44, 35, 28, 33,
                                     39, 32, 42, 6,  17, 9,  43, 46, 51, 34, 41, 31, 26,
                                     11, 15, 24, 14, 8,  40, 2,  37, 27, 12, 21, 1,  10,
                                     50, 3,  25, 18, 29, 49, 13, 7,  23, 4,  22, 19, 0};
// The player's back row (a pair of eights) under a middle pair of Aces.
const char* const kMisSet =
    "8h 8d 6c 5s 4h As Ah Kd Qc 9s 3d 3c 2s Ks Kh Jd 10c 9h 7s 7d 6h 5c 4s 4d 3h 2c "
    "Ac Qs Qh Jc 10s 10h 9d 8c 7h 6s 5h 4c 2d Ad Kc Qd Js Jh 10d 9c 8s 7c 6d 5d 3s 2h";

// The player sweeps robot 1 (trips, Aces, Kings over two pairs and odd
// cards); the other 26 cards go round robots 2 and 3.
std::vector<int> PlayerSweepDeal() {
    std::vector<int> cards = testcards::Indexes("10s 10c 10d 4s 6s As Ah 8d 9c 7d Ks Kh 5c");
    const std::vector<int> robot = testcards::Indexes("Ad 2s 2c 3s 3c 4d 6h 7s 8c 9d Jh Qs Kc");
    cards.insert(cards.end(), robot.begin(), robot.end());
    return testing::DealTheRest(cards, 2);
}

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<engine::HeadlessRuntime> rt;
    int failures = 0;

    // A fresh installation sat at a table of 100; `deal` (if any) is resumed.
    bool Start(bool hint, const std::vector<int>& deal = {}) {
        rt = std::make_unique<engine::HeadlessRuntime>(engine::HeadlessOptions{});
        const std::string failed = testing::LoadGameBundles(*rt);
        if (!failed.empty()) {
            std::fprintf(stderr, "table_shots: %s\n", failed.c_str());
            return false;
        }
        testing::PrepareTable(rt->app(), 100);
        ZANGameManager::instance->SetHint(hint);
        if (!deal.empty()) {
            testing::SaveDeal(deal, 100);
        }
        return rt->harness().Load(kGamePlayScenePath);
    }
    engine::Harness& h() { return rt->harness(); }
    void Shot(const std::string& name) {
        h().Advance(1);
        const std::string path = (folder / (name + ".png")).string();
        if (!rt->SaveFramePng(path)) {
            std::fprintf(stderr, "table_shots: cannot write %s\n", path.c_str());
            ++failures;
        } else {
            std::printf("%s\n", path.c_str());
        }
    }
    bool Until(const std::string& name) {
        return h().AdvanceUntil([this, name] { return h().IsVisible(name); }, 1200);
    }
    void Confirm() {
        Until("GroupCardPanel");
        h().AdvanceSeconds(0.5);
        h().Click("GroupCardDoneButton");
        h().Click("GroupDoneButton");
        if (h().IsVisible("MisSetDialog")) {
            h().Click("MisSetPlayAnyway");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: table_shots OUTPUT_FOLDER\n");
        return 2;
    }
    Session s;
    s.folder = argv[1];
    std::filesystem::create_directories(s.folder);

    if (!s.Start(true)) {
        return 1;
    }
    s.h().AdvanceSeconds(0.9);
    s.Shot("table-deal");
    s.Until("GroupCardPanel");
    s.h().AdvanceSeconds(0.5);
    s.Shot("table-panel");
    s.h().Click("FastChooseButton0");
    s.Shot("table-panel-chosen");
    ZANGamePlay* t = ZANGamePlay::instance.get();
    const engine::Vec3 from = t->cardInPanel[10]->gameObject().WorldPosition();
    s.h().PressAt({from.x, from.y});
    s.h().MoveTo({from.x + 0.6f, from.y - 0.5f});
    s.h().MoveTo({from.x + 1.1f, from.y - 0.9f});
    s.Shot("table-drag");
    s.h().ReleaseAt({from.x + 1.1f, from.y - 0.9f});

    if (!s.Start(false, kSweepDeal)) {
        return 1;
    }
    s.Confirm();
    s.h().AdvanceSeconds(0.8);
    s.Shot("table-front");
    s.h().AdvanceSeconds(2.0);
    s.Shot("table-middle");
    s.h().AdvanceSeconds(2.0);
    s.Shot("table-back");
    s.h().AdvanceSeconds(1.5);
    s.Shot("table-sweep-robots");
    s.Until("ContinueButton");
    s.Shot("table-settlement");

    // The player's own sweep: its line in the breakdown, which adds up to the total.
    if (!s.Start(false, PlayerSweepDeal())) {
        return 1;
    }
    s.Confirm();
    s.h().AdvanceSeconds(6.3);
    s.Shot("table-sweep");
    s.Until("ContinueButton");
    s.Shot("table-sweep-settled");

    if (!s.Start(false, testcards::Indexes(kMisSet))) {
        return 1;
    }
    s.Until("GroupCardPanel");
    s.h().AdvanceSeconds(0.5);
    s.h().Click("GroupCardDoneButton");
    s.h().Click("GroupDoneButton");
    s.h().AdvanceSeconds(0.3);
    s.Shot("table-misset-prompt");
    s.h().Click("MisSetPlayAnyway");
    s.h().AdvanceSeconds(0.8);
    s.Shot("table-misset");
    return s.failures == 0 ? 0 : 1;
}
