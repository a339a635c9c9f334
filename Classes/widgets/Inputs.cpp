/*
 * Builds text inputs that take over a template label's look and place, and reads a number from the
 * start of a text.
 */
#include "widgets/Inputs.h"

#include "widgets/Row.h"

#include <charconv>

namespace {

eng::TextInput* addLike(eng::TextInput* input, const eng::Label* model, std::string placeholder) {
    input->setName(model->name());
    input->setFont(model->style().font);
    input->setAlign(model->style().align);
    input->setTextColor(model->color());
    input->setPlaceholder(std::move(placeholder));
    return addBeside(input, model);
}

} // namespace

eng::TextInput* addInputBox(const eng::Label* model, std::string placeholder) {
    return addLike(eng::TextInput::createBox(model->size(), {}), model, std::move(placeholder));
}

eng::TextInput* addTextField(const eng::Label* model, std::string placeholder) {
    return addLike(eng::TextInput::createField(model->size()), model, std::move(placeholder));
}

int leadingNumber(std::string_view text) {
    int number = 0;
    // On failure from_chars leaves the number untouched, hence the initial 0; "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // A leading minus is parsed too, so "-5" is raised to 0 here.
    return std::max(number, 0);
}
