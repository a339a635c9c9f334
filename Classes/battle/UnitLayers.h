#pragma once

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// The root of one of the battle's layouts. A member that its layout lacks is null.
class UnitLayer : public eng::Layer {
public:
    void bind(eng::Binder& layout) override;
    /// Returns to idling after an attack.
    void onTimelineFinished(const std::string& timeline) override;

    /// Shows the picture on "monster", if there is one.
    void showPicture(const std::string& picture);

    /// The node that carries the unit's scale.
    eng::Ref<eng::Node> scale;
    /// The unit's picture.
    eng::Ref<eng::Sprite> monster;
};

/// A monster, a ball, a prop or the battle's display.
class Monster_Layer : public UnitLayer {
public:
    void bind(eng::Binder& layout) override;

    eng::Ref<eng::Node> node_buff;
    eng::Ref<eng::Node> node_debuff;
};

class Effect_Layer : public UnitLayer {
public:
    void bind(eng::Binder& layout) override;

    eng::Ref<eng::Sprite> stage;
    eng::Ref<eng::Label> skillName;
};

namespace battle {

/// A reader that knows the class names of the battle's layouts.
eng::LayoutReader layoutReader();

/// Never null: an empty layer stands in for a layout that cannot be read, so that the battle goes on without it.
template <class T = eng::Node>
T* readLayout(const std::string& file) {
    T* root = layoutReader().read<T>(file);
    return root ? root : eng::create<T>();
}
/// The same for a layout whose members `bind` takes; it gets spare ones from a layout that cannot be read.
eng::Node* readOwnedLayout(const std::string& file, const std::function<void(eng::Binder&)>& bind);

} // namespace battle
