/*
 * Lays out a card around its text once, in the constructor, then paints it and offers its choices
 * as buttons. The paragraphs and the button row keep their places from then on; only the opacity
 * changes with age. A chosen button and Escape both go through Finish, which closes the dialog
 * before it answers.
 */
#include "phone/screen/PhoneDialog.h"

#include "phone/screen/PhoneColors.h"

namespace {

constexpr float CardWidth = 920;
constexpr float Padding = 64;
constexpr float TextWidth = CardWidth - 2 * Padding;
constexpr float Gap = 28;
constexpr float ButtonHeight = 120;
constexpr float CornerRadius = 48;
constexpr float FadeSeconds = 0.12f;

constexpr TextStyle TitleStyle{68, PhoneColors::Ink, TextAnchor::UpperLeft};
constexpr TextStyle MessageStyle{44, PhoneColors::Text, TextAnchor::UpperLeft};
constexpr TextStyle HighlightStyle{60, PhoneColors::Accent, TextAnchor::UpperLeft};
constexpr TextStyle FootnoteStyle{34, PhoneColors::Faint, TextAnchor::UpperLeft};

}  // namespace

PhoneDialog::PhoneDialog(Content newContent) : content(std::move(newContent)) {
    paragraphs = {{content.title, TitleStyle},
                  {content.message, MessageStyle},
                  {content.highlight, HighlightStyle},
                  {content.footnote, FootnoteStyle}};
    // Empty paragraphs go before anything is measured, so that they leave no gap behind.
    std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.text.empty(); });

    // Each paragraph below adds its height and one gap. Without buttons the last gap is one too
    // many, hence the negative start: heights of 80 and 100 give 128 - 28 + 108 + 128 = 336. With
    // buttons they give 512, which leaves two gaps above the row.
    float height = 2 * Padding + (content.choices.empty() ? -Gap : Gap + ButtonHeight);
    for (Paragraph& paragraph : paragraphs) {
        paragraph.area.height = Painter::Measure(paragraph.text, paragraph.style, TextWidth).y;
        height += paragraph.area.height + Gap;
    }
    card = Rect::Around(WholeScreen.Center(), {CardWidth, height});
    buttonRow = {card.x + Padding, card.y + Padding, TextWidth, ButtonHeight};

    // Paragraphs are stacked downwards from the top, while a rectangle's y is its lower edge, so
    // each height is subtracted before placing.
    float top = card.Max().y - Padding;
    for (Paragraph& paragraph : paragraphs) {
        paragraph.area = {buttonRow.x, top - paragraph.area.height, TextWidth, paragraph.area.height};
        top = paragraph.area.y - Gap;
    }
}

void PhoneDialog::Paint(Painter& painter) const {
    const float opacity = Opacity();
    painter.Fill(WholeScreen, PhoneColors::Ink.WithAlpha(0.6f * opacity));
    painter.Fill({card.x, card.y - 14, card.width, card.height}, PhoneColors::Ink.WithAlpha(0.3f * opacity),
                 CornerRadius);
    painter.Fill(card, PhoneColors::Paper.WithAlpha(opacity), CornerRadius);
    for (const Paragraph& paragraph : paragraphs) {
        TextStyle style = paragraph.style;
        style.color.a = opacity;
        painter.Text(paragraph.text, paragraph.area, style);
    }
}

std::vector<PhoneButton> PhoneDialog::Buttons() {
    std::vector<PhoneButton> buttons;
    Rect area = buttonRow;
    for (const Choice& choice : content.choices) {
        // The buttons and the gaps between them fill the row exactly: for two choices, (792 + 28)
        // / 2 - 28 = 382, and 382 + 28 + 382 = 792.
        area.width = (buttonRow.width + Gap) / static_cast<float>(content.choices.size()) - Gap;
        const auto look = choice.isStrong ? PhoneButton::Look::Strong : PhoneButton::Look::Quiet;
        // The button refers to the choice inside this dialog, so it must not be used after the
        // dialog is gone.
        buttons.push_back({choice.label, area, look, [this, &choice] { Finish(choice.onChosen); }});
        area.x += area.width + Gap;
    }
    return buttons;
}

std::vector<std::string> PhoneDialog::Texts() const {
    std::vector<std::string> texts;
    std::ranges::transform(paragraphs, std::back_inserter(texts), &Paragraph::text);
    return texts;
}

void PhoneDialog::OnEscape() {
    if (content.onCancel) Finish(*content.onCancel);
}

float PhoneDialog::Opacity() const {
    return Clamp01(age / FadeSeconds);
}

// The answer lives inside the dialog. It can still run after Close, because that only sets a flag
// and the screen drops closed windows later, in its Update.
void PhoneDialog::Finish(const Callback<>& answer) {
    Close();
    answer();
}
