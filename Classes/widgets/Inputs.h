#pragma once

#include "engine/ui/TextInput.h"

/// @name Inputs made like a hidden template label
/// They take its box, place, font, colour, alignment and name, and are added to its parent.
///@{
/// One line, without a background of its own.
eng::TextInput* addInputBox(const eng::Label* model, std::string placeholder = {});
/// Wrapped, with line breaks.
eng::TextInput* addTextField(const eng::Label* model, std::string placeholder);
///@}

/// The number that the text's leading digits spell; 0 when there are none, or too many.
int leadingNumber(std::string_view text);
