#pragma once

#include "RatingStar/ConditionPanel.h"
#include "battle/result/EarnedStars.h"
#include "battle/result/ExperienceBar.h"
#include "battle/result/LootSlots.h"

class Fire;
class Reply;

/// What the victory screen shows, and its buttons. Its host, battleResult, paces the loot.
class battleResultLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiesuan_01.ccbi", "jiesuan_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void setBattleLayer(Fire* battle, int curStar, int star);

    [[nodiscard]] LootSlots& loot() { return loot_; }
    [[nodiscard]] ExperienceBar& experienceBar() { return experienceBar_; }
    /// From now on the player may leave. Asks for a rating, if the server wants one.
    void finishPets();
    /// From now on the player may share. Tells of a cleared chapter's crystals.
    void finishItems();

private:
    void startCounters();
    void fanhui();
    void share();
    void fans();
    void rateGame();
    void rec_1018(const Reply& reply);

    EarnedStars stars_;
    ConditionPanel conditions_;
    ExperienceBar experienceBar_;
    LootSlots loot_;
    eng::Ref<eng::Label> coins_, experience_, toNextLevel_, bestCombo_;
    eng::Ref<eng::Sprite> bar_;
    eng::Ref<eng::Button> return_, share_, fans_;
    eng::Weak<Fire> battle_;
};
