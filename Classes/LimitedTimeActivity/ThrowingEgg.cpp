#include "LimitedTimeActivity/ThrowingEgg.h"

#include "CData.h"
#include "LimitedTimeActivity/EventScreen.h"
#include "net/Requests.h"
#include "widgets/CrystalShortage.h"
#include "widgets/CustomPopTest.h"
#include "widgets/Rewards.h"
#include "zhujiemian/zhujiemian.h"

namespace {

struct EggNames {
    const char* button;
    const char* handler;
    const char* hammers;
    const char* textKey;
    const char* frames;
};

constexpr std::array<EggNames, 3> kEggNames{{
    {"GoldenEgg", "GoldEggsCall", "ThrowingEggsW_6", "ThrowingEgg_Gold", "zajindan_%03d.png"},
    {"SilverEgg", "PurpleEggsCall", "ThrowingEggsW_5", "ThrowingEgg_Silver", "zayingdan_%03d.png"},
    {"PratiaEgg", "BrownEggsCall", "ThrowingEggsW_4", "ThrowingEgg_Pratia", "zatongdan_%03d.png"},
}};

constexpr int kFrameCount = 6;
constexpr float kFrameSeconds = 0.18F;
constexpr float kCrackSeconds = 1.1F;
/// From the egg's middle to that of the frames, which also hold the hammer.
constexpr eng::Vec2 kFrameOffset{16, 50};

std::vector<std::string> framesOf(const EggNames& names) {
    std::vector<std::string> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        if (std::string frame = formatText(names.frames, number); eng::pictures().get(frame))
            frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace

void ThrowingEggLayer::Egg::setHammers(int count) {
    hammers = count;
    hammersLabel->setText(formatText("X %d", count));
}

void ThrowingEggLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("BG", lowerShelf_);
    layout.member("uiNode", upperShelf_);
    layout.member("ThrowingEggsW_1", title_);
    layout.member("ThrowingEggsW_3", period_);
    for (const eEGGTYPE type : {Gold, Silver, Bronze}) {
        const EggNames& names = kEggNames.at(type - 1);
        layout.member(names.button, egg(type).button);
        layout.member(names.hammers, egg(type).hammersLabel);
        layout.button(names.handler, this, &ThrowingEggLayer::onEggTapped);
        egg(type).button->setTag(type);
    }
    layout.button("menuitemReturn", this, &ThrowingEggLayer::returnBtn_callBack);
    layout.button("showActivityDec", this, &ThrowingEggLayer::showActivityDec);
}

void ThrowingEggLayer::onLoaded() {
    listen(cmd::kEggInfo, this, &ThrowingEggLayer::rec_3008);
    listen(cmd::kSmashEgg, this, &ThrowingEggLayer::rec_3004);
    eng::pictures().addSheet("particle/zajindan.plist");
    shiftDown({lowerShelf_});
    shiftDown({upperShelf_}, 0.5F);
    frame_.show("throwingEgg");
    sendAndWait(cmd::kEggInfo);
}

void ThrowingEggLayer::returnBtn_callBack() {
    hub().openLimitedTimeActivityPanel();
}

void ThrowingEggLayer::showActivityDec() {
    showDescription(description_);
}

void ThrowingEggLayer::onEggTapped(eng::Button* button) {
    const auto type = static_cast<eEGGTYPE>(button->tag());
    if (egg(type).hammers > 0)
        crack(type, false);
    else
        buyHammer(type);
}

void ThrowingEggLayer::buyHammer(eEGGTYPE type) {
    const std::optional<int> price = egg(type).price;
    if (!price || !requireCrystals(*price))
        return;
    offered_ = type;
    showConfirm(doChinese("ThrowingEgg_Buy", *price, getConfigOfchinese(kEggNames.at(type - 1).textKey)),
                eng::weakCall(this, &ThrowingEggLayer::buyBtn_callBack));
}

void ThrowingEggLayer::buyBtn_callBack() {
    crack(offered_, true);
}

void ThrowingEggLayer::crack(eEGGTYPE type, bool buysHammer) {
    const std::vector<std::string> frames = framesOf(kEggNames.at(type - 1));
    if (frames.empty())
        return;
    eng::Button* button = egg(type).button;
    button->setVisible(false);
    eng::Sprite* cracking = addBeside(eng::Sprite::create(frames.front()), button);
    cracking->moveBy(kFrameOffset);
    cracking->run(act::animate(frames, kFrameSeconds));
    cracking->run(act::sequence({act::delay(kCrackSeconds),
                                 act::call([this, type, buysHammer] { stopAni_callBack(type, buysHammer); }),
                                 act::removeSelf()}));
}

void ThrowingEggLayer::stopAni_callBack(eEGGTYPE type, bool buysHammer) {
    sendAndWait(cmd::kSmashEgg, {{"eggType", type}, {"isBuy", buysHammer}});
    egg(type).button->setVisible(true);
}

void ThrowingEggLayer::rec_3008(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    const JsonView event = reply.data();
    title_->setText(event["title"].asString());
    description_ = event["msg"].asString();
    showActivityTime(period_, event);
    for (const eEGGTYPE type : {Gold, Silver, Bronze}) {
        if (const JsonView price = event["goldList"][type - 1]; price.isNumber())
            egg(type).price = price.asInt();
        egg(type).setHammers(event["countList"][type - 1].asInt());
    }
}

void ThrowingEggLayer::rec_3004(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    if (const int type = reply.data()["eggType"].asInt(); type >= Gold && type <= Bronze)
        egg(static_cast<eEGGTYPE>(type)).setHammers(reply.data()["eggCount"].asInt());
    showRewardBox(reply.data());
}
