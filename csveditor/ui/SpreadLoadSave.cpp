/*
 * Adapts the shared LoadSave dialog for CSV files. It adds a delimiter list inside a white outline
 * and an error label, and it replaces the handlers of the type list and the file list with its
 * own. On each show it restores the last delimiter and type from the settings store. ApplyType
 * keeps three things together from the chosen pattern: the shared extension, the file list's
 * filter and the typed name's extension. PlaceSpreadControls sets out the added controls on every
 * show and resize.
 */
#include "controls/ArialFont.h"
#include "csveditor/ui/SpreadLoadSave.h"

#include "common/TypedFileName.h"
#include "csveditor/data/SpreadPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString Section = QStringLiteral("Settings");
const QStringList Delimiters = {QStringLiteral("Comma"), QStringLiteral("Tab"), QStringLiteral("Colon")};

LoadSaveTexts SpreadTexts() {
    LoadSaveTexts texts;
    texts.OpenCaption = QString();
    // The open caption is empty and no save captions are given.
    texts.SaveCaptions.clear();  // the type never changes the dialog's caption
    return texts;
}

void SelectItem(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // Text that is not in the list leaves the current item unchanged.
    if (index >= 0) combo->setCurrentIndex(index);
}
}  // namespace

SpreadLoadSave::SpreadLoadSave(MySpreadGlobal& global, SettingsStore& settings, Prompt& prompt, QString application,
                               ScreenMetrics metrics, DriveSources sources)
    : LoadSave(global.HandOver(), prompt, {}, metrics, std::move(sources), SpreadTexts()), global_(global),
      settings_(settings), application_(std::move(application)) {
    setWindowTitle(QStringLiteral("Load"));
    // Both lists change only by choosing an item.
    Combo1()->setEditable(false);
    // These are the same patterns that SpreadFileDialog::Ask passes to Prepare.
    Combo1()->addItems({QStringLiteral("*.csv"), QStringLiteral("*.txt")});

    commOutline_ = new QWidget(this);
    commOutline_->setAutoFillBackground(true);
    QPalette white = commOutline_->palette();
    white.setColor(QPalette::Window, Qt::white);
    commOutline_->setPalette(white);
    delim_ = new QComboBox(commOutline_);
    delim_->addItems(Delimiters);
    delim_->setFont(ArialFont(15.75, false, true));
    QPalette delimPalette = delim_->palette();
    delimPalette.setColor(QPalette::ButtonText, QColor(0xC0, 0x40, 0x00));
    delimPalette.setColor(QPalette::Text, QColor(0xC0, 0x40, 0x00));
    delim_->setPalette(delimPalette);
    delim_->setToolTip(QStringLiteral("Select delimiter-separated value..."));
    // activated fires only on the user's choice, so the index that showEvent sets from the
    // settings is not saved back.
    connect(delim_, &QComboBox::activated, this, [this](int) { Delim_Click(); });

    errMs_ = new QLabel(this);
    errMs_->setFont(ArialFont(12, true));
    QPalette errPalette = errMs_->palette();
    errPalette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0xFF));
    errMs_->setPalette(errPalette);

    // The shared dialog empties the name on a type change; this one keeps it.
    disconnect(Combo1(), &QComboBox::activated, this, nullptr);
    // The shared handler was disconnected first; otherwise both would run, and it would empty the
    // name.
    connect(Combo1(), &QComboBox::activated, this, [this](int) { SpreadCombo1_Click(); });
    WireLists();
}

void SpreadLoadSave::WireLists() {
    DriveControl* list = DriveList();
    list->SetShowTHeFiles(1);
    list->UseSpreadStyle(QStringLiteral(".qxa"));
    // No double-click confirmation: a click names the file, OK or Enter confirms.
    disconnect(list, nullptr, this, nullptr);
    connect(list, &DriveControl::MouseUp, this, [this](int16_t&, int16_t&, float&, float&) { TakeListFile(); });
}

void SpreadLoadSave::showEvent(QShowEvent* event) {
    LoadSave::showEvent(event);
    WireLists();  // the close box makes the shared dialog build a fresh list
    // The default is the current item, so a missing setting changes nothing.
    SelectItem(delim_, settings_.Get(application_, Section, QStringLiteral("Delim"), delim_->currentText()));
    const QString type =
        settings_.Get(application_, Section, QStringLiteral("Type"), Combo1()->currentText());
    SelectItem(Combo1(), type);
    // Applied from the list's current text, not the stored value, so a stored type the list lacks
    // falls back to the item already shown.
    ApplyType(Combo1()->currentText());
    PlaceSpreadControls();
}

void SpreadLoadSave::ApplyType(const QString& pattern) {
    // For "*.csv", the right three characters give "csv" and the right four give ".csv" for the
    // list's filter.
    global_.FileTypeExt = pattern.right(3);
    DriveList()->FileExtention(pattern.right(4));
    RenameToType();
}

void SpreadLoadSave::RenameToType() {
    QLineEdit* name = txtSearchSpec();
    // The name the save will write: the new type's extension in place of the old type's; any
    // other dot stays part of the name.
    if (!name->text().isEmpty())
        name->setText(NameOfType(name->text(), u'.' + global_.FileTypeExt.ToQString(), TypedNameUse::Save));
}

void SpreadLoadSave::SpreadCombo1_Click() {
    ApplyType(Combo1()->currentText());
    // Focus goes back to the name box so that typing or Enter continues there.
    txtSearchSpec()->setFocus();
    settings_.Save(application_, Section, QStringLiteral("Type"), Combo1()->currentText());
}

void SpreadLoadSave::Delim_Click() {
    settings_.Save(application_, Section, QStringLiteral("Delim"), delim_->currentText());
}

void SpreadLoadSave::TakeListFile() {
    const QString file = DriveList()->FileName();
    // A click that names no file leaves the typed name as it was.
    if (file.isEmpty()) return;
    // The name is the file's title with the current type's extension, e.g. "report" and csv give
    // "report.csv".
    txtSearchSpec()->setText(FileTitleOf(file) + u'.' + global_.FileTypeExt.ToQString());
}

void SpreadLoadSave::resizeEvent(QResizeEvent* event) {
    LoadSave::resizeEvent(event);
    PlaceSpreadControls();
}

void SpreadLoadSave::PlaceSpreadControls() {
    // Resize events can come before the constructor has made the delimiter list.
    if (!delim_) return;
    // The delimiter list sits right of the type list, the error line left of the buttons.
    QLineEdit* name = txtSearchSpec();
    const int boxHeight = Borderture()->height();
    // The name box leaves 300 pixels for the two lists on its right and is never narrower than 80.
    name->resize(std::max(width() - 300, 80), name->height());
    Borderture()->setGeometry(name->geometry().right() + 5, name->y(), 76, boxHeight);
    Combo1()->setGeometry(-4, -3, 84, boxHeight + 6);
    commOutline_->setGeometry(Borderture()->geometry().right() + 5, name->y(), 101, boxHeight);
    // The list sits at a negative offset and is larger than its outline, so its edges fall outside
    // the outline and are cut off.
    delim_->setGeometry(-2, -2, 105, boxHeight + 4);
    // The error line sits 36 pixels above the dialog's bottom, never narrower than 60.
    errMs_->setGeometry(12, height() - 36, std::max(width() - 250, 60), 22);
}
