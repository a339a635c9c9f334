#include "battle/UnitLayers.h"

void UnitLayer::bind(eng::Binder& layout) {
    layout.optionalMember("scale", scale);
    layout.optionalMember("monster", monster);
}

// Only "attack_01" leads back to idling; other timelines stay at their end.
void UnitLayer::onTimelineFinished(const std::string& timeline) {
    if (timeline == "attack_01")
        play("normal_01");
}

void UnitLayer::showPicture(const std::string& picture) {
    if (monster)
        monster->setPicture(picture);
}

void Monster_Layer::bind(eng::Binder& layout) {
    UnitLayer::bind(layout);
    layout.optionalMember("node_buff", node_buff);
    layout.optionalMember("node_debuff", node_debuff);
}

void Effect_Layer::bind(eng::Binder& layout) {
    UnitLayer::bind(layout);
    layout.optionalMember("stage", stage);
    layout.optionalMember("skillName", skillName);
}

eng::LayoutReader battle::layoutReader() {
    eng::LayoutReader reader;
    // These five layout classes share one type, so code that casts the root cannot tell them
    // apart.
    for (const char* name : {"Prop_Layer", "Monster_Layer", "Obstacle_Layer", "Battle_U_Layer", "Player_Layer"})
        reader.loader(name, eng::LoaderOf<Monster_Layer>());
    reader.loader("Effect_Layer", eng::LoaderOf<Effect_Layer>());
    return reader;
}

eng::Node* battle::readOwnedLayout(const std::string& file, const std::function<void(eng::Binder&)>& bind) {
    if (eng::Node* root = layoutReader().owner(bind).read(file))
        return root;
    // bind still runs, on empty lists, so the owner's code takes the same path as for a layout
    // that was read.
    const eng::Binder::Members noMembers;
    const std::vector<eng::Ref<eng::Button>> noButtons;
    eng::Binder nothing(file, noMembers, noButtons);
    bind(nothing);
    return eng::Node::create();
}
