#pragma once

#include "zhujiemian/HubNavigation.h"
#include "zhujiemian/PetStore.h"

namespace eng {
class Label;
class TableView;
} // namespace eng
class homePageLayer;
class HomeTutorial;
class HubPurchases;
class HubSession;
class zhuangtaiLoadLayer;

/// The hub: the one long-lived layer after login. It shows one screen at a time under the status bar (HubNavigation),
/// holds the player's pets, teams and materials (PetStore), and keeps the summon, reward and social services alive.
class zhujiemian : public HubNavigation, public PetStore {
public:
    /// The first call builds the hub and sends the start requests; see install().
    static zhujiemian* getzhujiemian();
    /// Null while there is no hub: in the first battle, and in destructors at the end of the run.
    static zhujiemian* existing();
    /// Replaces the running scene with one that holds the hub, unless the hub already has its scene.
    static void install();

    /// Goes home, unless the home page is open.
    void openzhuangtaiLoad();
    using HubNavigation::openXiangQing;
    void openXiangQing(int chaid) { openXiangQing(getPetInfo(chaid).get()); }
    /// Adds or removes the overlay that covers the hub until its first screen is there.
    void showSpecialLoading(bool remove);

    /// @name Decoration
    ///@{
    /// Scrolls a screen's description, and the broadcasts in between, for as long as the label lives.
    static void showShuoMing(eng::Label* label, const std::string& text);
    /// Slides the rows in view in from the sides.
    static void addTableViewAni(eng::TableView* table, int rowCount);
    ///@}

    /// @name Badges
    ///@{
    /// Recounts the pets button's.
    void huanshou_cishu();
    /// Recounts the social button's, if the home page is open.
    void shejiao_cishu();
    ///@}

    /// @name Shortages, and the purchases that end them
    ///@{
    void buyEnergy();
    void buyPackageSize();
    /// Offers the crystal shop.
    void showBuyCrystalTip();
    /// Offers more room, enhancing or selling.
    void packageFull();
    /// Whether the bag has room for another pet; shows packageFull if not.
    bool checkBagRoom();
    ///@}

    /// @name Requests
    ///@{
    /// Once the tutorial is over, asks for the tasks and sign-in rewards that the reward service lacks.
    void openDailyTaskMsg();
    /// Asks for the friend list, once a run.
    void requestFriends();
    void requestAchievement();
    static void send_vipInfo();
    /// The crystal shop handles the reply.
    static void send_106();
    ///@}

    /// @name The tutorial's pointers at the bottom menu
    ///@{
    /// Points at whatever comes next, if anything.
    void showGuide();
    void click_summonBtn();
    void click_zendraxBtn();
    void click_battleBtn();
    ///@}

    /// The status bar with the bottom menu.
    eng::Weak<homePageLayer> statusBarLayer;
    /// Null while the home page is not open.
    eng::Weak<zhuangtaiLoadLayer> homeLayer;

private:
    bool init() override;
    void onEnterFinished() override;
    void startToShowGuide();

    eng::Ref<HubSession> session_;
    eng::Ref<HubPurchases> purchases_;
    eng::Ref<HomeTutorial> tutorial_;
    std::vector<eng::Ref<eng::Object>> services_;
};

/// `*zhujiemian::getzhujiemian()`, for short.
zhujiemian& hub();
