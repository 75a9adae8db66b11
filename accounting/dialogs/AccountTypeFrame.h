#pragma once
// One account type in the chart editor's column of types: a rounded frame with the type's
// caption. A click on it gives the selected account that type; the frame of the selected
// account's type is highlighted.
#include <QColor>
#include <QWidget>

class AccountTypeFrame : public QWidget {
    Q_OBJECT
public:
    AccountTypeFrame(const QString& caption, const QColor& textColour, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    QColor Fill() const { return fill_; }
    QColor BorderColour() const { return border_; }
    bool CaptionBold() const { return bold_; }
    QColor TextColour() const { return text_; }

    // White with a grey border and a plain caption.
    void ShowPlain();
    // Light orange with an orange border and a bold caption.
    void ShowChosen();

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor text_;
    QColor fill_;
    QColor border_;
    bool bold_ = false;
};
