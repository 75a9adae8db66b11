#pragma once
// The function-button editor: the 23 editable buttons in two blocks, the name box with the
// built-in names, the tool-tip and formula boxes, and "Use" and "Cancel". Modeless and owned
// by the calculator window, which stays usable while it is open.
#include "calculator/ui/FunctionButtonEditor.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <vector>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class SuperButton;

class EFbutton : public QDialog {
    Q_OBJECT
public:
    // `prompt` tells why a name is refused.
    EFbutton(ScreenMetrics screen, QWidget* owner, Prompt& prompt);

    // Fills the buttons from the calculator's. A first showing selects button 0; later ones keep
    // the selection and the boxes.
    void Fill(const FunctionButtonSet& buttons);

    void Stific_Click(int index);
    void OK_Click(int index);  // 0 "Use", 1 "Cancel"

    const FunctionButtonEditor& Editor() const { return editor_; }
    SuperButton* Stific(int i) const { return stific_.at(static_cast<size_t>(i)); }
    SuperButton* OK(int i) const { return ok_[i]; }
    QComboBox* F_But_name() const { return name_; }
    QLineEdit* F_But_Formula() const { return formula_; }
    QLineEdit* F_Tip_Text() const { return tip_; }
    QLabel* L(int i) const { return labels_.at(static_cast<size_t>(i)); }

signals:
    // "Use": the calculator takes these buttons.
    void Used(const FunctionButtonSet& buttons);

private:
    void CreateControls();
    void ShowSelection();
    void NameChanged(const QString& text);
    void ShowFormulaBox();
    QRect Px(int x, int y, int w, int h) const;

    ScreenMetrics screen_;
    Prompt& prompt_;
    FunctionButtonEditor editor_;
    std::vector<SuperButton*> stific_;
    SuperButton* ok_[2] = {};
    QComboBox* name_ = nullptr;
    QLineEdit* formula_ = nullptr;
    QLineEdit* tip_ = nullptr;
    std::vector<QLabel*> labels_;
    bool filling_ = false;
};
