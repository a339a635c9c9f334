#pragma once

#include <string>

/// Has the host share a picture of the screen, with the texts "share_title_<topic>", "share_caption_<topic>" and
/// "share_description_<topic>".
void shareScreen(const std::string& topic);
