/*
 * Installs services through guard objects and checks which one Current returns as guards come and
 * go. The guards act as a list: the newest one still alive decides, and ending a guard takes out
 * its own entry wherever it stands.
 */
#include "base/Installed.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace NUX::CORE {
namespace {

struct Service {
    int id = 0;
};

// 0 stands for nothing installed, so the services in these tests need ids other than 0.
int CurrentId() {
    const Service* s = Installed<Service>::Current();
    return s ? s->id : 0;
}

TEST(InstalledTest, TheLastLiveGuardWinsAndOutOfOrderRemovalKeepsTheRest) {
    Service a{1}, b{2}, c{3};
    EXPECT_EQ(CurrentId(), 0);
    // An optional lets a guard end at a chosen moment; plain locals would end in reverse order and
    // could not test the middle one.
    std::optional<Installed<Service>> ga(std::in_place, a);
    std::optional<Installed<Service>> gb(std::in_place, b);
    std::optional<Installed<Service>> gc(std::in_place, c);
    EXPECT_EQ(CurrentId(), 3);
    gb.reset();  // a middle guard goes first
    EXPECT_EQ(CurrentId(), 3);
    gc.reset();
    EXPECT_EQ(CurrentId(), 1) << "b was taken out, not left dangling";
    ga.reset();
    EXPECT_EQ(CurrentId(), 0);
}

TEST(InstalledTest, TheSameServiceTwiceNeedsBothGuardsGone) {
    Service a{1};
    Installed<Service> outer(a);
    {
        Installed<Service> inner(a);
        EXPECT_EQ(CurrentId(), 1);
    }
    EXPECT_EQ(CurrentId(), 1);
}

TEST(InstalledTest, GenerationMovesOnEveryChange) {
    Service a{1};
    const auto start = Installed<Service>::Generation();
    {
        Installed<Service> g(a);
        EXPECT_NE(Installed<Service>::Generation(), start);
    }
    // Installing and removing each move the counter by one, hence two for the closed scope.
    EXPECT_EQ(Installed<Service>::Generation(), start + 2);
}

}  // namespace
}  // namespace NUX::CORE
