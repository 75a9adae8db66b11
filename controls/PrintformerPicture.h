#pragma once
// The small pictures of the print set-up dialog that the user clicks to choose the
// orientation, the print quality and black-and-white or colour.
#include <QLabel>

enum class PrintformerPictureKind {
    Portrait, Landscape,
    Draft, Low, Medium, Best,
    BlackAndWhite, Colour,
};

class PrintformerPicture : public QLabel {
    Q_OBJECT
public:
    PrintformerPicture(PrintformerPictureKind kind, QSize sizePixels, QWidget* parent);
    PrintformerPictureKind Kind() const { return kind_; }
    static QPixmap Draw(PrintformerPictureKind kind, QSize sizePixels);

signals:
    void Pressed();
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PrintformerPictureKind kind_;
};

// The shape behind a picture that marks the chosen setting: a box or a rounded box.
class PrintformerMark : public QWidget {
    Q_OBJECT
public:
    PrintformerMark(bool rounded, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rounded_;
};
