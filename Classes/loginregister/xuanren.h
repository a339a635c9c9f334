/*
 * Declares the character creation screen. Two Sliders, one for the name plate and one for the
 * figure, are moved together by showHeroInfo and settled by MoveToEnd, while the flags at the end
 * record how far the request for the character has got.
 */
#pragma once

#include "widgets/Screen.h"

class Reply;
namespace eng {
class TextInput;
}

/// Character creation: the player picks one of three professions, and a name.
class xuanrenLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/chuangjian.ccbi", "chuangjian"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    static constexpr int kProfessions = 3;
    // Added to profession_ as a number, so the values must stay -1 and 1.
    enum Step : int { Previous = -1, Next = 1 };

    /// The name plate or the figure, with the spare sprite in which the next profession's slides in.
    struct Slider {
        // Filled in with the profession, two digits wide: 2 gives "cha_02.png" for the figure.
        const char* picturePattern;
        eng::Ref<eng::Sprite> shown, spare;
        eng::Vec2 home;

        void rest(int profession);
        // onArrived runs when the spare reaches home, unless rest comes first and cancels it.
        void slide(int profession, bool leftwards, eng::Callback onArrived);
    };

    void viewHero_zuo();
    void viewHero_you();
    void randName();
    void selectOK();

    void addNameBox();
    void MovePlayerToLeft() { showHeroInfo(Previous); }
    void MovePlayerToRight() { showHeroInfo(Next); }
    void showHeroInfo(Step step);
    void MoveToEnd();
    void markProfession();

    void receiveRoleInfo(const Reply& reply);
    void watchConnection(float seconds);
    void onReconnected(const Reply& reply);
    void enterHomePage();

    Slider plate_{"ccbResources/out_ui/cha_%02dname.png", {}, {}, {}};
    Slider figure_{"ccbResources/out_ui/cha_%02d.png", {}, {}, {}};
    std::array<eng::Ref<eng::Button>, kProfessions> markers_;
    eng::Ref<eng::Button> left_, right_, confirm_;
    eng::Ref<eng::Label> nameTemplate_;
    eng::Ref<eng::TextInput> name_;
    eng::Ref<eng::Node> arrows_, tint_;
    // From 1 to kProfessions; the markers and companions are indexed with one less.
    int profession_ = 1;
    // False from a swipe's switch until the touch ends or is cancelled.
    bool swipeArmed_ = true;
    bool awaitingReply_ = false;
    bool created_ = false;
    // Seconds since the request went out, added up by watchConnection.
    float waited_ = 0;
};
using xuanrenLoader = eng::LoaderOf<xuanrenLayer>;
using xuanren = ScreenHost<xuanrenLayer>;
