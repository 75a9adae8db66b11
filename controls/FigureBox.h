#pragma once
// A text box that holds a figure: an amount, an account number, an entry number. A box too
// narrow for its figure would keep the figure's end in view and hide its start, so that 1343.88
// reads "343.88" and nothing tells it is cut. Without the focus this box shows the figure's
// start and a mark at the cut end instead; with the focus it edits as any text box, the whole
// figure in reach. It draws differently, and never holds another text: text() stays the figure.
#include <QLabel>
#include <QLineEdit>

class QFontMetrics;

// The mark a cut figure ends with.
inline constexpr QChar FigureCutMark{0x2026};

// `figure` when `metrics` measures it no wider than `room` pixels; else its longest start that
// fits together with the cut mark, and the mark.
QString FittedFigure(const QString& figure, const QFontMetrics& metrics, int room);

class FigureBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FigureBox(QWidget* parent = nullptr);

    // What the box draws as its text while it lacks the focus.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text box keeps its text, and where the text line goes in it.
    QRect Contents() const;
    QRect TextLine() const;
    bool DrawsItsOwnText() const;
};

// A label that shows a figure by the same rule: a figure too wide for it shows its start and the
// cut mark, the whole figure in its tooltip; text() stays the whole figure.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit FigureLabel(QWidget* parent = nullptr);

    QString ShownText() const;
    // The whole figure where it is cut, else "".
    QString ToolTipText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Cut() const;
};
