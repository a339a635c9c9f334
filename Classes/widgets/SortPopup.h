#pragma once

#include "engine/scene/Director.h"
#include "widgets/Screen.h"

/// The content of a popup that offers orders for a list: buttons with the handler "paixuselect", whose tags are the
/// orders. The first touch ends it, and only one that is released on a button chooses.
class SortPopup : public eng::Layer {
public:
    /// Adds a host to the running scene, unless one is there, and gives its content the callback.
    template <class Host>
    static void show(eng::Callback onChosen) {
        eng::Scene* scene = eng::director().runningScene();
        auto* host = scene->childByTag<Host>(kTag);
        if (!host)
            host = scene->addChild(Host::create(), 0, kTag);
        if (host)
            host->layer()->showFrom(std::move(onChosen));
    }

    void onLoaded() override;
    /// `onChosen` runs once the order is stored and the popup has closed; make it with eng::weakCall.
    void showFrom(eng::Callback onChosen) { onChosen_ = std::move(onChosen); }

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override { touched_.moved(touch); }
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override { touched_.cancelled(touch); }

protected:
    /// Binds the buttons by their member names.
    void bindOrders(eng::Binder& layout, std::initializer_list<const char*> members);
    virtual void storeOrder(int order) = 0;

private:
    static constexpr int kTag = 8000;

    void choose(const eng::Node* button);

    std::vector<eng::Ref<eng::Button>> buttons_;
    eng::TouchForwarder touched_;
    eng::Callback onChosen_;
};
