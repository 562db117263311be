// The notice, and what the game's links do with and without an address.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/Notice.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/StandInBrowser.h"

namespace NUX::TARVIO::testing {
namespace {

// Each test gets a new canvas with one notice on it. notice_ is a plain pointer to what
// BuildNotice returns by reference, so the fixture does not own it.
class NoticeTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([this](engine::App& app, engine::GameObject& canvas) {
            notice_ = &ui::BuildNotice(app, &canvas, "Notice");
        });
    }
    ui::Notice* notice_ = nullptr;
};

TEST_F(NoticeTest, ShowsItsMessageAndRunsWhatFollowsOnceClosedEveryWay) {
    EXPECT_FALSE(h().IsVisible("Notice"));
    // Two of the ways are names of objects to click, the third is the back key. The counter starts
    // at 0 in each round, so a count of 1 shows that this round's callback ran, and ran once.
    for (const char* way : {"NoticeOk", "NoticeClose", "back"}) {
        int followed = 0;
        ui::ShowNotice(*notice_, "Something went wrong.", [&followed] { ++followed; });
        h().Advance(1);
        ASSERT_TRUE(h().IsVisible("Notice")) << way;
        EXPECT_EQ(notice_->message->text, "Something went wrong.");
        Shot("notice");
        // The std::string makes this compare characters; == on two const char pointers would
        // compare addresses.
        if (std::string(way) == "back") {
            h().PressBack();
        } else {
            ASSERT_TRUE(h().Click(way));
        }
        h().Advance(1);
        EXPECT_FALSE(h().IsVisible("Notice")) << way;
        EXPECT_EQ(followed, 1) << way;
    }
    // Hidden without closing, it runs nothing.
    int followed = 0;
    ui::ShowNotice(*notice_, "x", [&followed] { ++followed; });
    ui::HideNotice(*notice_);
    EXPECT_FALSE(ui::NoticeShown(*notice_));
    EXPECT_EQ(followed, 0);
}

TEST_F(NoticeTest, ALinkWithoutAnAddressSaysSoAndOneWithAnAddressOpensIt) {
    StandInBrowser browser;
    EXPECT_FALSE(ui::OpenConfiguredAddress("", notice_));
    h().Advance(1);
    EXPECT_TRUE(h().IsVisible("Notice"));
    EXPECT_EQ(notice_->message->text, "Not available in this version");
    Shot("not_available");
    // The first notice has to be closed here, or the NoticeShown check below could not tell it
    // from one shown by the second call.
    ASSERT_TRUE(h().Click("NoticeOk"));

    EXPECT_TRUE(ui::OpenConfiguredAddress("https://store.test/tarvio", notice_));
    EXPECT_EQ(browser.Opened(), "https://store.test/tarvio");
    EXPECT_FALSE(ui::NoticeShown(*notice_));
}

}  // namespace
}  // namespace NUX::TARVIO::testing
