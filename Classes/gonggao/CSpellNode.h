#pragma once

#include "engine/text/Label.h"

/// A row of coloured pieces of text, standing on its lower left corner.
class CSpellNode : public eng::Node {
public:
    static CSpellNode* create() { return eng::create<CSpellNode>(); }

    /// @name Pieces
    /// For plain text, a player's name, a thing and a number.
    ///@{
    static eng::Label* createNormal(const std::string& text);
    static eng::Label* createName(const std::string& text);
    static eng::Label* createObj(const std::string& text);
    static eng::Label* createNum(const std::string& text);
    ///@}

    /// Appends a piece at the right end.
    void AddChild(eng::Node* piece);
    /// The sum of the pieces' sizes, of which only the width means anything.
    [[nodiscard]] eng::Size GetContentSize() const { return measured_; }

private:
    eng::Size measured_;
};
