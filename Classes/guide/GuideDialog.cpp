/*
 * Builds tutorial dialogs that close on a touch anywhere. Each show method places the speaker, a
 * picture and the text, then ends in awaitTap(), which stores the callback and adds the hand and a
 * mask over the whole design area. A touch can reach close() through the overlay itself or through
 * the mask.
 */
#include "guide/GuideDialog.h"

#include "guide/GuideArt.h"

namespace {

constexpr int kSpeakerZ = 10;
constexpr eng::Size kSpeechBox{380, 200};
/// Added to the dialog type of a bubble that is not in its usual place, which the mask has no rule for.
constexpr int kShiftedDialog = 5;

/// How much higher than below the long bubble the hand stands.
float handLift(MaskLayer::eDIALOG kind) {
    if (kind == MaskLayer::Normal)
        return 50;
    return kind == MaskLayer::Third ? 20 : 0;
}

} // namespace

GuideOverlay::GuideOverlay() {
    takeTouches(priority::kOverlay);
}

bool GuideOverlay::onTouchBegan(const eng::Touch& /*touch*/) {
    close();
    return true;
}

void GuideOverlay::close() {
    // The member is emptied before the call, so a callback that leads back into close() finds
    // nothing to run. The overlay has not been removed yet while it runs.
    if (const eng::Callback onClosed = std::exchange(onClosed_, {}))
        onClosed();
    removeFromParent();
}

void GuideOverlay::addText(const std::string& dialogKey, eng::Vec2 position, eng::Size box) {
    if (!dialogKey.empty())
        addAt(guide_art::text(dialogKey, box), position);
}

void GuideOverlay::awaitTap(eng::Vec2 hand, int dialogType, eng::Callback onClosed) {
    onClosed_ = std::move(onClosed);
    addAt(guide_art::sprite("dianji"), hand)->run(pulse());
    addChild(MaskLayer::createMaskLayer({{}, kDesignSize}, eng::weakCall(this, &GuideOverlay::close), 0))
        ->setDialogType(dialogType);
}

void GuideDialog::addBubble(MaskLayer::eDIALOG kind, eng::Vec2 position) {
    addAt(guide_art::speaker(), {116, position.y + 72}, kSpeakerZ);
    addAt(guide_art::bubble(kind), position);
}

void GuideDialog::showSkewUI(const std::string& dialogKey, MaskLayer::eDIALOG kind, eng::Callback onClosed,
                             eng::Vec2 shift, eng::Vec2 textShift) {
    const MaskLayer::eDIALOG look = kind >= MaskLayer::Long && kind <= MaskLayer::Short ? kind : MaskLayer::Third;
    addBubble(look, shift + eng::Vec2(326, 400));
    // The text does not follow `shift`: a caller that moves the bubble has to set `textShift` as
    // well.
    addText(dialogKey, textShift + eng::Vec2(356, 400), kSpeechBox);
    // The mask has no bubble or finger of its own here, so the type picks the skip button's place.
    // Normal with a shift.y of -100 puts the hand at 300 + 50 - 100 = 250 and passes 2 + 5 = 7,
    // for which the mask takes its default place.
    awaitTap({330, 300 + handLift(look) + shift.y}, shift.y == 0 ? kind : kind + kShiftedDialog, std::move(onClosed));
}

void GuideDialog::showUI(const std::string& dialogKey, eng::Callback onClosed) {
    addBubble(MaskLayer::Long, {320, 400});
    addText(dialogKey, {386, 400}, kSpeechBox);
    awaitTap({330, 300}, MaskLayer::Long, std::move(onClosed));
}

void GuideDialog::showSmallUI(const std::string& dialogKey, eng::Callback onClosed) {
    addBubble(MaskLayer::Normal, {340, 400});
    addText(dialogKey, {426, 433}, {340, 100});
    awaitTap({360, 315}, MaskLayer::NoDialog, std::move(onClosed));
}

void GuidePicture::showUI(const std::string& pictureName, const std::string& dialogKey, eng::Callback onClosed) {
    addAt(guide_art::speaker(), {108.6, 690});
    addAt(guide_art::sprite("3"), {320, 365});
    addText(dialogKey, {316, 543}, {440, 90});
    if (!pictureName.empty())
        addAt(guide_art::sprite(pictureName), {316, 320});
    awaitTap({330, 140}, MaskLayer::kPictureDialog, std::move(onClosed));
}
