#include "controls/LoadSave.h"

#include "controls/ArialFont.h"
#include "controls/FileNameCharacters.h"
#include "controls/SuperButton.h"
#include "common/TypedFileName.h"
#include "platform/FileOfType.h"
#include "platform/NearestFolder.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace {

// Smallest client area in pixels: what the designed window gives inside ordinary borders.
constexpr int MinimumWidth = 513;
constexpr int MinimumHeight = 311;

// The save caption that follows a chosen type; "" keeps the caption.
QString SaveCaptionFor(const LoadSaveTexts& texts, const QString& type)
{
    for (const auto& [captionType, caption] : texts.SaveCaptions)
        if (captionType == type)
            return caption;
    return {};
}

QFont ArialFont(const QString& name, double points, bool bold)
{
    return ScaledFont(name.isEmpty() ? QStringLiteral("Arial") : name, points, bold);
}

void SetBack(QWidget* w, QRgb colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

}  // namespace

LoadSave::LoadSave(FileDialogHandOver handOver, Prompt& prompt, ProgramFont programFont, ScreenMetrics metrics,
                   DriveSources sources, LoadSaveTexts texts)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      handOver_(handOver), texts_(std::move(texts)), programFont_(programFont), metrics_(metrics), sources_(std::move(sources)),
      prompt_(prompt)
{
    setWindowModality(Qt::ApplicationModal);
    setFont(ArialFont(QStringLiteral("Arial"), 8.25, true));
    SetBack(this, qRgb(0xF0, 0xF0, 0xF0));

    fileLabel_ = new QLabel(this);
    fileLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fileLabel_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelPalette = fileLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    fileLabel_->setPalette(labelPalette);

    folderLine_ = new QLabel(this);
    folderLine_->setFont(ArialFont(QStringLiteral("Arial"), 8.25, false));
    folderLine_->setPalette(labelPalette);
    folderLine_->setAttribute(Qt::WA_TranslucentBackground);

    txtSearchSpec_ = new QLineEdit(this);
    txtSearchSpec_->setMaxLength(256);
    txtSearchSpec_->installEventFilter(this);
    RefuseNameCharacters(*txtSearchSpec_, prompt_);
    connect(txtSearchSpec_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (handOver_.ChosenFileName)
            *handOver_.ChosenFileName = text;
    });

    borderture_ = new QWidget(this);
    SetBack(borderture_, qRgb(255, 255, 255));
    borderture_->resize(metrics_.ToPixels(1245), metrics_.ToPixels(435));
    combo1_ = new QComboBox(borderture_);
    combo1_->setEditable(true);
    combo1_->setFont(ArialFont(QStringLiteral("Arial"), 15.75, false));
    // Placed beyond the box's top left corner so that the list's own frame is clipped away.
    combo1_->setGeometry(metrics_.ToPixels(-45), metrics_.ToPixels(-30), metrics_.ToPixels(1245 + 90),
                         metrics_.ToPixels(435 + 60));
    connect(combo1_, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

    for (SuperButton** button : {&ok_, &cancel_}) {
        *button = new SuperButton(this, programFont_);
        (*button)->resize(metrics_.ToPixels(1545), metrics_.ToPixels(555));
        (*button)->SetFontSize(11.25);
        (*button)->SetBorder(3);
        (*button)->setFocusPolicy(Qt::StrongFocus);
    }
    connect(ok_, &SuperButton::Click, this, [this] { Command1_Click(1); });
    connect(cancel_, &SuperButton::Click, this, [this] { Command1_Click(2); });

    CreateDriveList();
    resize(MinimumWidth, MinimumHeight);
}

LoadSave::~LoadSave() = default;

void LoadSave::CreateDriveList()
{
    driveList_ = new DriveControl(this, programFont_, metrics_, sources_);
    driveList_->move(0, 0);
    // Held by the line itself: a variant that takes over the list's signals keeps it.
    connect(driveList_, &DriveControl::Listed, folderLine_, [this] { ShowFolder(); });
    connect(driveList_, &DriveControl::MouseUp, this, [this](int16_t&, int16_t&, float&, float&) { TakeListFileName(); });
    connect(driveList_, &DriveControl::DblClick, this, [this] {
        TakeListFileName();
        if (!txtSearchSpec_->text().isEmpty())
            Command1_Click(1);
    });
    driveList_->show();
    Layout();
    ShowFolder();
}

void LoadSave::Load()
{
    const QString fontName = programFont_.Name();
    fileLabel_->setText(texts_.FileLabel);
    fileLabel_->setFont(ArialFont(fontName, 11.25, true));
    fileLabel_->adjustSize();
    cancel_->SetCaption(texts_.CancelCaption);
    txtSearchSpec_->setFont(ArialFont(fontName, 15.75, false));
    loaded_ = true;
    Layout();
}

void LoadSave::Unload()
{
    // An unloaded dialog comes back as designed: no types, no name, a fresh browser.
    txtSearchSpec_->clear();
    combo1_->clear();
    driveList_->hide();
    driveList_->deleteLater();
    CreateDriveList();
    loaded_ = false;
}

void LoadSave::Prepare(const QStringList& patterns, const QString& caption, const QString& okCaption)
{
    if (!loaded_)
        Load();
    combo1_->clear();
    combo1_->addItems(patterns);
    setWindowTitle(caption);
    preparedCaption_ = caption;
    ok_->SetCaption(okCaption);
    saving_ = okCaption == texts_.SaveButtonCaption;
    openFile_.clear();
    documentPath_.clear();
}

void LoadSave::StartNameFor(const QWidget* user)
{
    if (user != nameUser_.data())
        txtSearchSpec_->clear();
    nameUser_ = user;
}

void LoadSave::SetOpenFile(const QString& path)
{
    openFile_ = path;
    OpenInFolderOf(path);
}

void LoadSave::EnterShowingFolder()
{
    // A folder gone since the document was opened leaves the last one used.
    const QString documentFolder = documentPath_.isEmpty() ? QString() : QFileInfo(documentPath_).absolutePath();
    if (!documentFolder.isEmpty() && QFileInfo(documentFolder).isDir()) {
        QDir::setCurrent(documentFolder);
        return;
    }
    // The current folder deleted since the last use names no folder at all: the list would
    // show nothing to open and a save could only fail there.
    if (!RememberCurrentFolder())
        QDir::setCurrent(NearestExistingFolder(lastFolder_));
}

bool LoadSave::RememberCurrentFolder()
{
    const QString current = QDir::currentPath();
    if (current.isEmpty() || !QFileInfo(current).isDir())
        return false;
    lastFolder_ = current;
    return true;
}

void LoadSave::ShowFolder()
{
    RememberCurrentFolder();
    // The whole path is in the tip; the line keeps both ends of a long one.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    folderLine_->setToolTip(folder);
    folderLine_->setText(folderLine_->fontMetrics().elidedText(folder, Qt::ElideMiddle, std::max(folderLine_->width(), 1)));
}

void LoadSave::ShowModal(QWidget* owner)
{
    if (!loaded_)
        Load();
    const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen();
    if (screen)
        move(screen->geometry().center() - rect().center());
    // Kept above its owner for this showing only: callers of every kind share the one dialog,
    // so no owner may take it along when it closes.
    QWindow* ownerWindow = owner ? owner->window()->windowHandle() : nullptr;
    if (ownerWindow) {
        winId();
        windowHandle()->setTransientParent(ownerWindow);
    }
    exec();
    if (ownerWindow && windowHandle())
        windowHandle()->setTransientParent(nullptr);
}

void LoadSave::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Load();
    // Every showing starts with the first type of the list.
    const QString first = combo1_->count() > 0 ? combo1_->itemText(0) : QString();
    const QString type = first.startsWith(QLatin1String("*.")) ? first.mid(2) : first;
    const FixedText<3> fileType(type);
    if (handOver_.FileTypeExt)
        *handOver_.FileTypeExt = fileType.ToQString();
    combo1_->setEditText(QStringLiteral("*.") + fileType.ToQString());
    EnterShowingFolder();
    driveList_->FileExtention(QStringLiteral(".") + fileType.ToQString());
    QDialog::showEvent(event);
}

void LoadSave::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible)
        StartInNameBox();
}

void LoadSave::StartInNameBox()
{
    // The dialog is hidden, not closed, between uses, so the focus would stay where the last
    // use left it: on OK after a click or Enter there, where the first letter typed next time
    // would press it. The name left from last time is selected, so typing replaces it.
    txtSearchSpec_->setFocus(Qt::OtherFocusReason);
    txtSearchSpec_->selectAll();
}

void LoadSave::Combo1_Click()
{
    const QString text = combo1_->currentText();
    const QString type = text.right(3);
    if (handOver_.FileTypeExt)
        *handOver_.FileTypeExt = type;
    if (handOver_.PasswordEntered)
        *handOver_.PasswordEntered = QString();
    if (windowTitle() != texts_.OpenCaption) {
        // A type without a caption of its own goes back to the showing's own: a caption left
        // from the type before would name a type the save does not write.
        const QString caption = SaveCaptionFor(texts_, type);
        setWindowTitle(caption.isEmpty() ? preparedCaption_ : caption);
    }
    driveList_->FileExtention(text.right(4));
    // A save keeps the name typed, its extension following the type, so that the next Return
    // saves what was typed under the new type; an open starts afresh for the new type's files.
    if (saving_ && !txtSearchSpec_->text().isEmpty())
        txtSearchSpec_->setText(NameOfType(txtSearchSpec_->text(), u'.' + type, TypedNameUse::Save));
    else
        txtSearchSpec_->clear();
    txtSearchSpec_->setFocus();
}

QString LoadSave::ChosenExtension() const
{
    const QString type = handOver_.FileTypeExt ? handOver_.FileTypeExt->TrimmedText() : combo1_->currentText().right(3);
    return u'.' + type;
}

QString LoadSave::SaveTarget(const QString& name) const
{
    return QDir::current().absoluteFilePath(FileOfType(name, ChosenExtension(), TypedNameUse::Save));
}

bool LoadSave::MayWrite(const QString& name)
{
    // The chosen type replaces a typed extension ("May.txt" saved as csv is May.csv): the
    // user may not know that file is there.
    const QFileInfo target(SaveTarget(name));
    if (!target.exists())
        return true;
    if (!openFile_.isEmpty() && QFileInfo(openFile_).canonicalFilePath() == target.canonicalFilePath())
        return true;
    // Named with its folder: the folder shown may not be the one the user thinks of. No save
    // replaces a folder, so there is nothing to ask then: the user names another file.
    if (target.isDir()) {
        prompt_.Message(QDir::toNativeSeparators(target.absoluteFilePath()) + FolderInTheWayNotice,
                        MessageButtons::Ok, MessageIcon::Exclamation);
        StartInNameBox();
        return false;
    }
    const QString question = QDir::toNativeSeparators(target.absoluteFilePath()) +
                             QStringLiteral(" already exists.\nDo you want to replace it?");
    if (prompt_.Message(question, MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation) == MessageAnswer::Yes)
        return true;
    StartInNameBox();
    return false;
}

void LoadSave::Command1_Click(int index)
{
    if (index == 1) {
        if (txtSearchSpec_->text().isEmpty())
            return;
        if (LacksAName(txtSearchSpec_->text())) {
            prompt_.TellRefused(NoFileNameNotice);
            StartInNameBox();
            return;
        }
        if (saving_ && !MayWrite(txtSearchSpec_->text()))
            return;
        if (handOver_.ChosenFileName)
            *handOver_.ChosenFileName = txtSearchSpec_->text();
    } else if (handOver_.ChosenFileName) {
        handOver_.ChosenFileName->clear();
    }
    hide();
}

// Cancel, the close box and Escape (EscapeCancels) alike: nothing is handed back.
void LoadSave::reject()
{
    Unload();
    QDialog::reject();
    if (handOver_.ChosenFileName)
        handOver_.ChosenFileName->clear();
}

void LoadSave::TakeListFileName()
{
    // The picked file's whole name, with the chosen type's extension: cut at its last dot,
    // "May.txt.cvn" would be saved as May.cvn.
    const QString picked = driveList_->FileName();
    txtSearchSpec_->setText(picked.isEmpty() ? picked : NameOfType(picked, ChosenExtension(), TypedNameUse::Save));
}

bool LoadSave::NameBoxKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The Enter goes on to OK, which it takes the focus to: a key pressed on the focused
        // button presses it, so the first Enter saves or opens.
        ok_->setFocus();
        QApplication::sendEvent(ok_, event);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        driveList_->setFocus();
        return false;
    default:
        return false;
    }
}

bool LoadSave::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchSpec_ && event->type() == QEvent::KeyPress)
        return NameBoxKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void LoadSave::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (width() < MinimumWidth || height() < MinimumHeight) {
        resize(std::max(width(), MinimumWidth), std::max(height(), MinimumHeight));
        return;
    }
    Layout();
}

void LoadSave::Layout()
{
    const int w = width();
    const int h = height();
    if (driveList_)
        driveList_->resize(std::max(0, w - 10), std::max(0, h - 100));
    const int nameHeight = txtSearchSpec_->sizeHint().height();
    txtSearchSpec_->setGeometry(96, h - 80, std::max(0, w - 190), nameHeight);
    // In the strip between the list and the name box.
    folderLine_->setGeometry(96, h - 99, std::max(0, w - 190), 18);
    ShowFolder();
    borderture_->move(w - 90, txtSearchSpec_->y());
    fileLabel_->move(std::max(0, 92 - fileLabel_->width()), h - 75);
    ok_->move(w - 110, h - 42);
    cancel_->move(w - 220, h - 42);
}
