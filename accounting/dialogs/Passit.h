#pragma once
// The password prompt of a protected project: it has no OK button and closes by itself the
// moment the typed text equals the project's password, handing it back as PasswordEntered.
// Its Exit button ends the program, and so does the 500th keystroke typed into it since the
// program started, a guard against trying one password after another.
#include "controls/ProgramFont.h"
#include "platform/ProgramExit.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class SuperButton;

struct PassitServices {
    Prompt& prompt;
    ProgramExit& exit;
    int16_t& keystrokeCount;  // lives as long as the program; never reset
    ProgramFont font;
    ScreenMetrics metrics = ScreenMetrics::Primary();
};

class Passit : public QDialog {
    Q_OBJECT
public:
    static constexpr int KeystrokeLimit = 500;

    Passit(const QString& userPassword, std::optional<QString>& passwordEntered, PassitServices services,
           QWidget* owner = nullptr);

    QLabel* L2() const { return l2_; }
    QLineEdit* Upass() const { return upass_; }
    SuperButton* Command1() const { return command1_; }
    const QImage& Background() const { return background_; }

    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawBand();
    void Upass_Change(const QString& text);
    void CountKeystroke();
    void EndProgram();

    QString userPassword_;
    std::optional<QString>& passwordEntered_;
    PassitServices s_;
    QImage background_;
    QLabel* l2_ = nullptr;
    QLineEdit* upass_ = nullptr;
    SuperButton* command1_ = nullptr;
};

// Shows the prompt modally over `owner` and returns what it handed back in `passwordEntered`
// (which keeps its old value unless the right password was typed).
std::optional<QString> AskPassword(const QString& userPassword, std::optional<QString>& passwordEntered,
                                   PassitServices services, QWidget* owner);
