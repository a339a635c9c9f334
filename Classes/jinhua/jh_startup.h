/*
 * Holds one evolution's data, derived at construction, beside the nodes that bind fills in later.
 * The choice of pet is never renewed, so another pet needs a new layer.
 */
#pragma once

#include "net/Message.h"
#include "qianghua/StatPanel.h"
#include "widgets/ScreenFrame.h"

/// Shows the selected pet beside its next form, with what the evolution takes and what is still lacking.
class jh_startupLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jinhua_02.ccbi", "jinhua_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    // The template's reitemid and reitemcount are read up to this many places.
    static constexpr std::size_t kMaterialKinds = 5;

    void onEnterFinished() override { showGuide(); }

    void showItemInfoByBefore();
    void showItemInfoByAfter();
    /// Null when the table has no next form.
    [[nodiscard]] eng::Ref<heroItemData> createAfterItemData() const;
    void showStuff();
    void showStuffImage(std::size_t place);
    /// True when nothing is lacking.
    [[nodiscard]] bool stuffIsLack() const;
    void showLackReason();

    void fanhui();
    void source();
    void mubiao();
    void stuffInfo(eng::Node* button);
    void jinhua();
    void send_404();
    void rec_404(const Reply& reply);

    void showGuide();
    void showEvolution();

    // Declaration order matters: kind_ reads source_, and createAfterItemData reads both, so
    // moving one would use a member not yet set. A pet must be selected before the layer is
    // created, as source_ is dereferenced at once.
    eng::Ref<heroItemData> source_ = selectedPet();
    // A reference, so the template must outlive the layer.
    const tb_pet_template_ItemData& kind_ = templateOf(*source_);
    eng::Ref<heroItemData> preview_ = createAfterItemData();

    ScreenFrame frame_;
    PetNumbers before_, after_;
    eng::Ref<eng::Button> sourceIcon_, previewIcon_;
    std::array<eng::Ref<eng::Button>, kMaterialKinds> materials_;
    std::array<eng::Ref<eng::Node>, kMaterialKinds> countPlaces_;
    eng::Ref<eng::Label> price_, reasons_;
    eng::Ref<eng::Node> reasonBlock_, evolveBlock_, content_, sourceStars_, previewStars_;
};
using jh_startupLoader = eng::LoaderOf<jh_startupLayer>;
using jh_startup = ScreenHost<jh_startupLayer>;
