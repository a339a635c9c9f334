#pragma once

#include "lingqujiangli/rewardManager.h"
#include "widgets/Rewards.h"

/// What a row of a reward table gives; nothing for null.
RewardList rewardsOf(const rewardDataObj* row);

/// For the strips whose coins, crystals, stamina and friendship points take their slot's place and scale but stand on
/// their lower left corner.
inline constexpr StripOptions kCornerCurrencies{.currencyAnchor = eng::Vec2{}};

/// The list row that offers rewards for the taking: a title, up to three icons and the claim button.
class ClaimRow {
public:
    /// The names of the template members. The slots' is a pattern that counts from 1.
    struct Members {
        const char *title, *slots, *button, *caption;
    };
    /// Those of the task tabs and of the weekly popup, but for the title.
    static constexpr Members cellMembers(const char* title) {
        return {title, "cell_item_%d", "cell_item_take", "cell_take_label"};
    }

    struct Offer {
        std::string title;
        RewardList rewards;
        bool earned = false;
        bool taken = false;
        /// The caption says so even when `taken` does not, as after a claim whose answer is all that is known.
        bool toldTaken = false;
        /// The caption of a row not taken; null for the template's own text.
        const char* untakenKey = "reward_rec";
        /// The button's tag, by which the handler knows the row.
        int key = 0;
        const char* background = "ccbResources/out_ui/lingjiang_diban.png";
        StripOptions strip = {};
        /// In place of the template's anchor.
        std::optional<eng::Vec2> titleAnchor;
        /// Puts the title on the button, this far above its middle, in place of the template's place.
        std::optional<float> titleAboveButton;
    };

    /// The screen's handler takes the button that was pressed.
    template <class Screen, class Handler>
    void bind(eng::Binder& layout, const Members& members, Screen* screen, Handler claim) {
        layout.member(members.title, title_);
        layout.members(members.slots, slots_);
        layout.member(members.button, button_);
        layout.member(members.caption, caption_);
        claim_ = eng::weakCall(screen, claim);
    }

    void fill(Row& row, const Offer& offer) const;

private:
    eng::Ref<eng::Label> title_, caption_;
    std::array<eng::Ref<eng::Node>, 3> slots_;
    eng::Ref<eng::Button> button_;
    std::function<void(eng::Button*)> claim_;
};
