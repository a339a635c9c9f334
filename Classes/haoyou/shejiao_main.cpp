/*
 * Leads to the five social screens and shows on badges what waits for the player. The counts are
 * read from shejiaoManager while loading and are not renewed afterwards. Once the screen has
 * finished entering, its four rows slide into place. The screens behind it share backToSocialHub
 * as their way back.
 */
#include "haoyou/shejiao_main.h"

#include "TextLookup.h"
#include "haoyou/shejiaoManager.h"
#include "widgets/CountBadge.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

void shejiao_mainLayer::bind(eng::Binder& layout) {
    CBaseViewArr::bind(layout);
    frame_.bind(layout);
    layout.member("node_ui", entries_);
    layout.member("friendNode1", rows_[0]);
    layout.member("friendNode2", rows_[1]);
    layout.member("friendNode3", rows_[2]);
    // Index and name part here: rows_[3] is friendNode5, and it slides in fourth.
    layout.member("friendNode5", rows_[3]);
    layout.member("cishu_01", friendsBadge_);
    layout.member("cishu_02", requestsBadge_);
    layout.member("cishu_03", mailBadge_);
    layout.button("shejiao_haoyou", this, &shejiao_mainLayer::shejiaohaoyou);
    layout.button("shejiao_sousuo", this, &shejiao_mainLayer::shejiaosuosou);
    layout.button("shejiao_qingqiu", this, &shejiao_mainLayer::shejiaoqingqiu);
    layout.button("shejiao_yaoqing", this, &shejiao_mainLayer::shejiaoyaoqing);
    layout.button("shejiao_youjian", this, &shejiao_mainLayer::shejiaoyoujian);
}

void shejiao_mainLayer::onLoaded() {
    shiftDown({entries_}, 0.5F);
    frame_.show("shejiao");
    rec_haoyou();
    rec_qingqiu();
    rec_youjian();
}

// Slides the rows in from alternating sides. The first starts 580 to the left and waits 0.06 s,
// the second starts 580 to the right and waits 0.12 s, and the fourth waits 0.24 s. Each then goes
// to 10 right of its place, to 10 left of it and home, which takes 0.1 + 0.05 + 0.05 = 0.2 s.
void shejiao_mainLayer::addTableViewAni() {
    constexpr float kStaggerSeconds = 0.06F;
    constexpr eng::Vec2 kOvershoot{10, 0};
    float distance = 580;
    float delay = 0;
    for (eng::Node* row : rows_) {
        // Read before the row is moved away, because the sequence has to end at the layout's
        // position.
        const eng::Vec2 home = row->position();
        delay += kStaggerSeconds;
        row->moveBy({-distance, 0});
        row->runSequence({act::delay(delay), act::moveTo(0.1F, home + kOvershoot),
                          act::moveTo(0.05F, home - kOvershoot), act::moveTo(0.05F, home)});
        distance = -distance;
    }
}

void shejiao_mainLayer::shejiaohaoyou() {
    playClick();
    // A list that has not arrived yet is empty too and brings the same notice.
    if (shejiaoManager::getShejiaoData()->getFriendVect().empty())
        showNotice(getConfigOfchinese("not_friend"));
    else
        hub().openHaoyou();
}

void shejiao_mainLayer::shejiaosuosou() {
    playClick();
    hub().openSousuo();
}

void shejiao_mainLayer::shejiaoqingqiu() {
    playClick();
    hub().openHaoyouQingqiu();
}

void shejiao_mainLayer::shejiaoyaoqing() {
    playClick();
    hub().openYaoqing();
}

void shejiao_mainLayer::shejiaoyoujian() {
    playClick();
    hub().openSysMail();
}

void shejiao_mainLayer::rec_haoyou() {
    friendsBadge_->setVisible(false);
}

void shejiao_mainLayer::rec_qingqiu() {
    showCount(requestsBadge_, static_cast<int>(shejiaoManager::getShejiaoData()->requestList().size()));
}

void shejiao_mainLayer::rec_youjian() {
    const Mailbox* mailbox = shejiaoManager::getShejiaoData();
    // One badge stands for both kinds of mail: 2 unread from the system and 3 from friends show as
    // 5.
    showCount(mailBadge_, mailbox->getUnReadSysMailCount() + mailbox->getUnReadFriendMailCount());
}

void backToSocialHub() {
    playClick();
    hub().openShejiao();
}
