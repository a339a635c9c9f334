/*
 * Declares the mail composer, which takes the receiver from the selected friend and opens the
 * keyboard on entry.
 */
#pragma once

#include "engine/ui/TextInput.h"
#include "widgets/ScreenFrame.h"

/// The composer of a mail to the selected friend.
class haoyou_sendMailLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_youjian.ccbi", "shejiao_youjian"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    // Relies on onLoaded having created text_.
    void onEnterFinished() override { text_->focus(); }
    void fanhui();
    void send_mail();

    // The friend's nickname, copied on loading; it stays empty when nobody is selected.
    std::string receiver_;
    ScreenFrame frame_;
    eng::Ref<eng::Node> panel_;
    eng::Ref<eng::Label> textModel_, receiverLabel_;
    eng::Ref<eng::TextInput> text_;
};
using haoyou_sendMailLoader = eng::LoaderOf<haoyou_sendMailLayer>;
using haoyou_sendMail = ScreenHost<haoyou_sendMailLayer>;
