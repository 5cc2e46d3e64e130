/*
 * Holds a label's words and how they are to look. The setters only store what they are given,
 * without checking or translating it.
 */
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

// A text label of the UI.
class Text : public Behaviour {
public:
    enum class Alignment { Left, Center, Right };

    BC_COMPONENT(Text, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    // The reference follows the label: after setText it shows the new words, so copy the string to
    // keep the old ones.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    int fontSize_ = 24;
    Color color_{0, 0, 0, 1};
    Alignment alignment_ = Alignment::Center;
};

}  // namespace bc
