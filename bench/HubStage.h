#pragma once

#include "CData.h"
#include "HostInterface.h"
#include "bench/Figures.h"
#include "bench/Stage.h"
#include "zhujiemian/zhujiemian.h"

namespace bench {

inline constexpr int kManyPets = 1000;

/// The library with a hub that has no server, and whose pets are put in by hand.
class HubStage {
public:
    HubStage() {
        JNI_OnLoad({.settings = loadSettings()});
        hub_ = &hub();
    }

    void ownPets(int count) {
        const auto& templates = gameData().getAllTemplatePet();
        for (int id = hub().petCount() + 1; id <= count; ++id)
            hub().changePackItem(heroItemData::fromJson(jsonObject({{"chaid", id},
                                                                    {"tempid", templates[id % templates.size()]->id},
                                                                    {"level", 1 + id % 9},
                                                                    {"skilllv", 1},
                                                                    {"attack", id * 7919 % 3000}})));
        gameData().packageSize = count;
    }

    void show(eng::Node* screen) {
        stage_.scene().removeAllChildren();
        stage_.scene().addChild(screen);
        stage_.frame();
    }

    /// Reports how long a screen takes to its first frame, when none of its pictures is cached.
    void reportOpening(benchmark::State& state, const std::string& name, const std::function<eng::Node*()>& create) {
        const auto open = [&] {
            show(nullptr);
            eng::pictures().dropUnused();
            show(create());
        };
        report("Opening " + name, milliseconds(state, open), 16, "ms");
    }

protected:
    // So few pixels that filling them cannot hide what the screen itself costs.
    std::unique_ptr<eng::Renderer> renderer_ = eng::makeOffscreenRenderer({64, 96});
    Stage stage_{*renderer_};
    eng::Ref<zhujiemian> hub_;
};

} // namespace bench
