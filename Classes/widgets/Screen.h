#pragma once

// What every screen is made of; docs/adding-a-screen.md walks through one.

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/TouchPriority.h"

namespace act = eng::act;

/// The size that layouts are drawn for. A tall window has screenOffset() more points below it.
inline constexpr eng::Size kDesignSize{640, 960};

/// A layout file, and the class name under which its root asks for a loader.
struct ScreenLayout {
    const char* file;
    const char* className;
};

/// The node that stands for a screen in the scene. It reads the layout that its content layer names:
///
///     class shopMainLayer : public eng::Layer {
///     public:
///         static constexpr ScreenLayout kLayout{"ccb/out_ccb/shop_main.ccbi", "shopMain"};
///         void bind(eng::Binder& layout) override;
///         void onLoaded() override;
///     };
///     using shopMainLoader = eng::LoaderOf<shopMainLayer>;
///     using shopMain = ScreenHost<shopMainLayer>;
///
/// A host with work of its own derives from this and names itself as `Self`.
template <class Content, class Self = void>
class ScreenHost : public eng::Layer {
public:
    /// Null when the layout cannot be read.
    static auto* create() { return eng::create<std::conditional_t<std::is_void_v<Self>, ScreenHost, Self>>(); }

    bool init() override { return load(Content::kLayout); }

    /// Null once the content has removed itself.
    [[nodiscard]] Content* layer() const { return layer_ && layer_->parent() == this ? layer_.get() : nullptr; }

protected:
    bool load(const ScreenLayout& layout) {
        eng::LayoutReader reader;
        layer_ =
            addChild(reader.loader(layout.className, eng::LoaderOf<Content>()).template read<Content>(layout.file));
        return layer() != nullptr;
    }

private:
    eng::Weak<Content> layer_;
};

/// Takes a content layer off the screen together with its host.
void closeScreen(eng::Layer* content);

/// @name Tall screens
///@{
/// How much taller the window is than the design; 0 on all others.
float screenOffset();
/// Moves the nodes down by a share of the screen offset: all of it to stay at the bottom, half to stay in the middle.
void shiftDown(std::initializer_list<eng::Node*> nodes, float share = 1);
///@}

/// @name Nodes made like a template member
/// They take the model's anchor, scale and rotation, and its position less `origin` (that of the template row, say).
///@{
void copyPlacement(eng::Node& node, const eng::Node& model, eng::Vec2 origin = {});
template <class T>
T* placeLike(T* node, const eng::Node* model, eng::Vec2 origin = {}) {
    copyPlacement(*node, *model, origin);
    return node;
}
/// Takes the model's font, box, outline and colour too.
eng::Label* labelLike(const eng::Label* model, std::string text, eng::Vec2 origin = {});
eng::Sprite* spriteLike(const eng::Node* model, const std::string& picture, eng::Vec2 origin = {});
///@}

/// The endless beat, between scales 1 and 0.9, of whatever is new or wants a tap.
eng::Action pulse();

/// The sound of every button, and that of the buttons that cancel or refuse.
void playClick();
void playCancel();
