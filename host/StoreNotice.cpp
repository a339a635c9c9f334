/*
 * Shows the outcome of a purchase as a layer that removes itself when its animation ends.
 * showStoreNotice first takes away an earlier notice by its tag, then reads the layout, where bind
 * connects the two nodes that show chooses between.
 */
#include "host/StoreNotice.h"

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

#include <limits>

namespace host {
namespace {

constexpr int kNoticeTag = 7102;
constexpr float kModalSeconds = 0.8F;

class StoreNotice : public eng::Layer {
public:
    void bind(eng::Binder& layout) override {
        layout.member("delivered", delivered_);
        layout.member("undelivered", undelivered_);
    }

    void show(bool delivered) {
        delivered_->setVisible(delivered);
        undelivered_->setVisible(!delivered);
        takeTouches(std::numeric_limits<int>::min());
        // Timed apart from the animation, so the game gets touches again after 0.8 seconds even
        // while "show" is still playing.
        scheduleOnce(&StoreNotice::letTouchesPass, kModalSeconds);
        play("show", [this] { removeFromParent(); });
    }

private:
    void letTouchesPass() { setTouchEnabled(false); }

    eng::Ref<eng::Node> delivered_, undelivered_;
};

} // namespace

void showStoreNotice(bool delivered) {
    eng::Scene* scene = eng::director().runningScene();
    if (!scene)
        return;
    if (eng::Node* earlier = scene->childByTag(kNoticeTag))
        earlier->removeFromParent();
    eng::LayoutReader reader;
    reader.loader("storeNotice", eng::LoaderOf<StoreNotice>());
    if (auto* notice = reader.read<StoreNotice>("ccb/host/storeNotice.ccbi"))
        scene->addChild(notice, std::numeric_limits<int>::max(), kNoticeTag)->show(delivered);
}

} // namespace host
