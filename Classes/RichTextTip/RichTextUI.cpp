/*
 * Turns a list of rich elements into positioned child nodes. Inserting, clearing, or changing the
 * filter or spacing only marks the view dirty; arrange then rebuilds everything in one go. It
 * passes the elements that match the filter to a LineBreaker, measures the resulting lines, and
 * places them from the top down. Text is split by estimated width, so one run may become several
 * labels.
 */
#include "RichTextTip/RichTextUI.h"

#include "base/Utf8.h"
#include "engine/scene/Sprite.h"

#include <deque>

namespace {

constexpr std::size_t kMostLines = 200;
// Kept free at the right: a view 400 wide breaks its lines at 370.
constexpr float kRightMargin = 30;

using Line = std::vector<eng::Node*>;

/// Breaks elements into lines of nodes, forgetting the oldest lines beyond kMostLines.
class LineBreaker {
public:
    // Starts with one empty line, because append and fittingHead use lines_.back() unchecked.
    explicit LineBreaker(float width) : width_(width) { startLine(); }

    void add(RichItem& element) {
        switch (element.type) {
        case RichItem::Type::Text: addText(static_cast<RichItemText&>(element)); break;
        case RichItem::Type::NewLine: startLine(); break;
        case RichItem::Type::Image: addNode(eng::Sprite::create(static_cast<RichItemImage&>(element).picture)); break;
        case RichItem::Type::Custom:
            if (eng::Node* node = static_cast<RichItemCustom&>(element).node)
                addNode(node);
            break;
        }
    }

    [[nodiscard]] const std::deque<Line>& lines() const { return lines_; }

private:
    void startLine() {
        lines_.emplace_back();
        // The 201st line pushes out the first, whose nodes are then never added to the view.
        if (lines_.size() > kMostLines)
            lines_.pop_front();
        remaining_ = width_;
    }

    void append(eng::Node* node) {
        lines_.back().push_back(node);
        remaining_ -= node->width();
    }

    void addNode(eng::Node* node) {
        // A node is never scaled or split: one wider than a whole line still goes onto the new
        // line and runs past its end.
        if (node->width() > remaining_)
            startLine();
        append(node);
    }

    void addText(RichItemText& run) {
        std::string rest = utf8::makeValid(run.text);
        while (!rest.empty()) {
            LinkLable* label = LinkLable::create(rest, run.font);
            label->setColor(run.color);
            label->setOpacity(run.opacity);
            label->setUserObject(&run);
            if (label->width() <= remaining_) {
                append(label);
                return;
            }
            const std::string head = fittingHead(rest, label->width());
            // An empty head means that the next word does not fit beside what is already there, so
            // it moves to a fresh line.
            if (!head.empty()) {
                label->setText(head);
                append(label);
            }
            startLine();
            // Drops the placed head and the blanks after it. If only blanks remain, the search
            // gives npos and erase empties the text, which ends the loop.
            rest.erase(0, rest.find_first_not_of(' ', head.size()));
        }
    }

    /// The beginning of a text that is too wide: as many characters as its share of the line holds, taking them to be
    /// equally wide. The game's texts put blanks between words, so where there is a blank the line ends at it and the
    /// word goes whole to the next line, without the blanks; a text without blanks is cut at its share.
    [[nodiscard]] std::string fittingHead(const std::string& text, float textWidth) const {
        const bool lineIsEmpty = lines_.back().empty();
        // Ten characters 200 wide with 90 left give 4.5, cut to 4. An empty line takes at least
        // one character, or addText would loop forever on a very narrow view.
        const float fitting = static_cast<float>(utf8::length(text)) * std::max(remaining_, 0.F) / textWidth;
        std::string head = utf8::cutToLength(text, std::max<std::size_t>(fitting, lineIsEmpty ? 1 : 0));
        // The search includes the byte just after the head, so a word that ends exactly there is
        // kept: "abc def" cut to "abc" stays "abc", while "abc d" shrinks to "abc".
        const std::size_t lastBlank = text.rfind(' ', head.size());
        if (lastBlank != std::string::npos && lastBlank > 0)
            head.resize(lastBlank);
        else if (!lineIsEmpty && text.find(' ') != std::string::npos)
            head.clear();
        return head;
    }

    std::deque<Line> lines_;
    float width_;
    float remaining_ = 0;
};

float tallest(const Line& line) {
    float height = 0;
    for (const eng::Node* node : line)
        height = std::max(height, node->height());
    return height;
}

} // namespace

LinkLable* LinkLable::create(std::string text, eng::Font font) {
    eng::TextStyle style;
    style.font = std::move(font);
    if (style.font.name.empty())
        style.font.name = "Marker Felt";
    auto* label = eng::create<LinkLable>();
    label->setStyle(std::move(style));
    label->setText(std::move(text));
    return label;
}

void RichTextUI::insertElement(RichItem* element) {
    elements_.emplace_back(element);
    dirty_ = true;
}

void RichTextUI::clearAll() {
    elements_.clear();
    dirty_ = true;
}

void RichTextUI::showItemByTag(int tag) {
    // exchange returns the old filter, so choosing the same tag again causes no layout, and |=
    // keeps a change that is already pending.
    dirty_ |= std::exchange(filter_, tag) != tag;
}

void RichTextUI::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    dirty_ = true;
}

void RichTextUI::arrange() {
    if (!std::exchange(dirty_, false))
        return;
    // Also detaches custom nodes from the last layout, so that they can be added again below.
    content()->removeAllChildren();
    LineBreaker breaker(width() - kRightMargin);
    for (RichItem* element : elements_) {
        if (filter_ == 0 || element->tag == 0 || element->tag == filter_)
            breaker.add(*element);
    }

    textHeight_ = 0;
    // A line without nodes, as two breaks in a row leave, is only lineSpacing_ high.
    for (const Line& line : breaker.lines())
        textHeight_ += tallest(line) + lineSpacing_;
    setContentSize({width(), std::max(height(), textHeight_)});

    float top = textHeight_;
    int lineTag = 0;
    for (const Line& line : breaker.lines()) {
        const float band = tallest(line) + lineSpacing_;
        float x = 0;
        int tag = lineTag;
        for (eng::Node* node : line) {
            node->setAnchor({0, 0.5});
            node->setPosition({x, top - band / 2});
            content()->addChild(node, 1, tag++);
            x += node->width();
        }
        top -= band;
        // Tags start at 0, 10, 20 and so on, so they are unique only while a line has at most ten
        // nodes.
        lineTag += 10;
    }
}
