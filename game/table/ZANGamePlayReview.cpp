// The review of a settled match: worked out beside the frame from the moment
// the showdown is scored (the exact hindsight search and the strong robot's
// choice), read by the settlement for the skill record, and shown by the
// "Review" button's dialog.
#include "engine/runtime/App.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/SkillRecord.h"
#include "game/state/ZANGameManager.h"
#include "game/table/BackgroundWork.h"
#include "game/table/SceneServices.h"
#include "game/table/Shown.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {

void ZANGamePlay::StartReview(const ShowdownInput& input) {
    Analysis::HindsightInput match;
    for (int s = 0; s < kSeats; ++s) {
        match.hands[s] = _CollectionOfPlayerAndCard[s].Mask();
    }
    match.playerRows = input.stages[0];
    for (int s = 1; s < kSeats; ++s) {
        match.robotRows[s - 1] = input.stages[s];
    }
    match.robotPresent = input.robotPresent;
    const std::uint64_t seed = DealSeed(CardIndexes());
    review_ = std::make_unique<Beside<MatchReview>>(app(), [match, seed](const std::atomic<bool>&) {
        return ReviewMatch(AnalysisPool(), match, seed);
    });
}

bool ZANGamePlay::ReviewReady() const {
    return review_ != nullptr && review_->Ready(app());
}

const MatchReview* ZANGamePlay::Review() const {
    if (!ReviewReady() || review_->Failed() || !review_->Value().error.empty()) {
        return nullptr;
    }
    return &review_->Value();
}

std::optional<std::string> ZANGamePlay::UpdatedSkill() const {
    const MatchReview* review = Review();
    if (review == nullptr) {
        return std::nullopt;  // no figure for this match: the record stays as it was
    }
    SkillRecord skill = SkillRecord::FromJson(GameManager().GetSkillRecord());
    skill.Add(showdown_.total[0], review->bestPoints);
    return skill.ToJson();
}

void ZANGamePlay::ShowReviewState() {
    reviewShown_ = ReviewReady();
    if (!reviewShown_) {
        ShowReview(reviewDialog, nullptr, list, SortCard());
    } else if (const MatchReview* review = Review()) {
        ShowReview(reviewDialog, review, list, SortCard());
    } else {
        MatchReview none;
        none.error = "no review";
        ShowReview(reviewDialog, &none, list, SortCard());
    }
}

void ZANGamePlay::_ReviewButton() {
    PlayEffect(SoundClips::kClick);
    ShowReviewState();
    ui::SetShown(reviewDialog.dialog.root, true);
}

void ZANGamePlay::_CloseReview() {
    PlayEffect(SoundClips::kClick);
    ui::SetShown(reviewDialog.dialog.root, false);
}

void ZANGamePlay::PollReview() {
    const engine::GameObject* root = reviewDialog.dialog.root;
    if (root == nullptr || !root->activeSelf() || reviewShown_) {
        return;
    }
    ShowReviewState();
    if (!reviewShown_) {
        app().WakeWithin(0);  // "…" until it is done
    }
}

}  // namespace NUX::TARVIO
