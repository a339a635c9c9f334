/*
 * Looks up three texts by keys that are built from the topic, and passes them to the host together
 * as one JSON object.
 */
#include "widgets/Share.h"

#include "TextLookup.h"
#include "iosAndandroid.h"

void shareScreen(const std::string& topic) {
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::Share, jsonObject({{"title", getConfigOfchinese("share_title_" + topic)},
                                     {"caption", getConfigOfchinese("share_caption_" + topic)},
                                     {"description", getConfigOfchinese("share_description_" + topic)}}));
}
