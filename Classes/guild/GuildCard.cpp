/*
 * Turns the layout's text label into an editable field, with a configured text passed along when
 * the field is made.
 */
#include "guild/GuildCard.h"

#include "TextLookup.h"

void GuildCardLayer::bind(eng::Binder& layout) {
    bindPanel(layout);
    layout.member("neirong", textModel_);
}

void GuildCardLayer::onLoaded() {
    text_ = addTextField(textModel_, getConfigOfchinese("input_mail_content"));
}
