#pragma once

#include "RichTextTip/RichTextUI.h"
#include "chat/chatDataManager.h"

/// Appends a message to a log: its local time, its sender and its text, and then a new line.
void appendToLog(RichTextUI& log, const chatMsgData& message);
