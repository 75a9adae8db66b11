/*
 * Stores the button's caption with CR LF between lines and reads it back with blanks in their
 * place; an empty caption is stored and shown as "Button". PrintCap draws at most three of the
 * stored lines, each centred across the surface, and keeps the block's top for CaptionY.
 */
#include "csveditor/ui/SpreadButton.h"

#include "common/Rounding.h"

namespace {
const QString LineBreak = QStringLiteral("\r\n");
const QString EmptyCaption = QStringLiteral("Button");
constexpr int MostLines = 3;
}  // namespace

SpreadButton::SpreadButton(QWidget* parent) : SuperButton(parent) {}

QString SpreadButton::Caption() const {
    const QString stored = SuperButton::Caption();
    // For example, "Save\r\nAll" reads back as "Save All"; the copy is needed because the stored
    // caption is const.
    return stored.isEmpty() ? EmptyCaption : QString(stored).replace(LineBreak, QStringLiteral(" "));
}

void SpreadButton::SetCaption(const QString& caption) {
    SuperButton::SetCaption(caption.isEmpty() ? EmptyCaption : caption);
}

void SpreadButton::ReadStoredCaption(const QString& stored) {
    // Every blank becomes a break, so "Save All" is stored as "Save\r\nAll" and two blanks in a
    // row leave an empty line between.
    SetCaption(QString(stored).replace(u' ', LineBreak));
}

QStringList SpreadButton::CaptionLines() const {
    const QString stored = SuperButton::Caption();
    QStringList lines = (stored.isEmpty() ? EmptyCaption : stored).split(LineBreak);
    // Lines past the third are dropped, never drawn.
    if (lines.size() > MostLines) lines.resize(MostLines);
    return lines;
}

void SpreadButton::PrintCap(QRgb colour) {
    Surface& surface = Canvas();
    const QFont& font = SurfaceFont();
    const QStringList lines = CaptionLines();
    const int lineHeight = surface.TextHeight(font);
    const int blockHeight = lineHeight * static_cast<int>(SuperButton::Caption().split(LineBreak).size());
    // Half-even rounding: a height of 40 and a block of 27 give 6.5, which rounds to 6.
    captionY_ = static_cast<int>(RoundHalfEven((surface.ScaleHeight() - blockHeight) / 2.0));
    int y = captionY_;
    for (const QString& line : lines) {
        const int x = static_cast<int>(RoundHalfEven((surface.ScaleWidth() - surface.TextWidth(line, font)) / 2.0));
        surface.Print(line, x, y, font, colour);
        y += lineHeight;
    }
}
