#pragma once

#include "widgets/Screen.h"

struct configMonsterItem;

/// A panel above the current screen that describes one monster. A touch beside it closes it, and goes on to the screen.
class MonsterInfoLookLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/monstInfo.ccbi", "monsterInfo"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    /// A monster that the table lacks leaves the panel empty.
    void setMonsterID(int id);

private:
    void showMonsterInfo(const configMonsterItem& monster);
    void onReturnClock() { closeScreen(this); }

    eng::Ref<eng::Node> panel_;
    eng::Ref<eng::Sprite> picture_;
    eng::Ref<eng::Label> hp_, attack_, defence_, turns_;
    std::array<eng::Ref<eng::Label>, 2> skills_;
    /// Its own attribute, and the one that it beats.
    std::array<eng::Ref<eng::Sprite>, 2> attributes_;
};
using MonsterInfoLookLoader = eng::LoaderOf<MonsterInfoLookLayer>;

class MonsterInfoLook : public ScreenHost<MonsterInfoLookLayer, MonsterInfoLook> {
public:
    /// Null when the layout cannot be read.
    static MonsterInfoLook* createFor(int monsterId);
    void setLookMonsterID(int id);
};
