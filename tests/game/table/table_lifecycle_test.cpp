#include <gtest/gtest.h>

#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

TEST_F(TableFixture, FreshMatchDealsThenOpensThePanel) {
    ChooseTable(100);
    LoadTable();
    Shot("deal_start");
    h().AdvanceSeconds(0.9);
    Shot("deal_in_flight");
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
    h().AdvanceSeconds(0.5);
    Shot("panel_open");
}

}  // namespace
}  // namespace NUX::TARVIO::testing

namespace NUX::TARVIO::testing {
namespace {

TEST_F(TableFixture, ShotsOfAWholeMatch) {
    ChooseTable(100);
    manager_->SetHint(true);
    LoadTable();
    UntilArranging();
    Confirm();
    Shot("confirm");
    h().AdvanceSeconds(0.8);
    Shot("showdown_front");
    h().AdvanceSeconds(2.0);
    Shot("showdown_middle");
    h().AdvanceSeconds(2.0);
    Shot("showdown_back");
    UntilSettled();
    Shot("settled");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
