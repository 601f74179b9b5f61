#pragma once

#include "phone/screen/PhoneWindow.h"

/// A card in the middle of a dimmed screen, as tall as its text needs. A click on a button closes it, then answers.
class PhoneDialog final : public PhoneWindow {
public:
    struct Choice {
        std::string label;
        Callback<> onChosen;
        bool isStrong = false;
    };

    struct Content {
        std::string title;
        std::string message;
        std::string highlight;        ///< A line in large type, such as a price.
        std::string footnote;         ///< What the stand-in does not really do.
        std::vector<Choice> choices;  ///< From left to right.
        /// Without this, Escape does not close the dialog.
        std::optional<Callback<>> onCancel;
    };

    explicit PhoneDialog(Content content);

    void Paint(Painter& painter) const override;
    std::vector<PhoneButton> Buttons() override;
    std::vector<std::string> Texts() const override;
    void OnEscape() override;
    float Opacity() const override;

private:
    struct Paragraph {
        std::string text;
        TextStyle style;
        Rect area;
    };

    void Finish(const Callback<>& answer);

    Content content;
    Rect card;
    std::vector<Paragraph> paragraphs;
    Rect buttonRow;
};
