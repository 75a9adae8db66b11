// The journal window's Load, the completion of the start-up, Resize and Unload.
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/JournalLayout.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/OuterSizeKeeper.h"
#include "accounting/ui/StartupRules.h"
#include "accounting/ui/TAcount.h"
#include "platform/MousePointer.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QResizeEvent>
#include <QEvent>

namespace {
const QString WindowCaption = QStringLiteral("Calvorn V9.41 : ");
const QString SizeApplication = QStringLiteral("QX");
// The longest side, in pixels, of a window that any screen's coordinates can hold.
constexpr int LargestWindowSide = 32767;

void SetFontFamily(QWidget* w, const QString& family)
{
    QFont f = w->font();
    f.setFamily(family);
    w->setFont(f);
}
}  // namespace

bool TAcount::Load()
{
    RegisterFileTypeIfMoved();

    // Pixel density: some sizes keep their designed pixels on any screen.
    const double f = s_.screen.TwipsPerPixel() / 15.0;
    rows_[0].dateLabel->resize(rows_[0].dateLabel->width(), Px(360 * f));
    const QColor shadow = JournalColours::ButtonShadow;
    const QColor light = JournalColours::Highlight3D;
    auto vLine = [&](int x, int y1, int y2, const QColor& c) {
        return PaintedStrip::Line{QPoint(Px(x), Px(y1 * f)), QPoint(Px(x), Px(y2 * f)), c};
    };
    buttonBar_->SetLines({vLine(1680, 60, 480, shadow), vLine(1695, 60, 480, light), vLine(2970, 45, 465, shadow),
                          vLine(2985, 45, 465, light), vLine(4185, 45, 465, shadow), vLine(4200, 30, 480, light)});

    // Search boxes and buttons sit in the middle of the 38-pixel tool bar.
    for (QWidget* w : {static_cast<QWidget*>(text1_[0]), static_cast<QWidget*>(text1_[1]),
                       static_cast<QWidget*>(searchNotes_[0]), static_cast<QWidget*>(searchNotes_[1])})
        w->move(w->x(), (38 - w->height()) / 2);

    if (StartupRules::ScreenTooNarrow(s_.screen)) {
        s_.prompt.Message(QString::fromLatin1(StartupRules::NarrowScreenMessage), MessageButtons::Ok);
        s_.exit.EndNow(0);
        return false;
    }

    DrawToolBarPicture(f);
    LoadBackgroundPicture();

    const DateSerial today = DateSerials::Today();
    datetext_->ShowDay(today);
    datetext_->SetTheDate(today);

    const auto characters = StartupRules::LocaleCharactersFor(s_.locale, s_.currencyLocale);
    s_.state.CurrencyLabel = characters.currencyLabel;

    const int dateBoxHeight = datetext_->height() * s_.screen.TwipsPerPixel();
    metrics_.dateBoxHeight = dateBoxHeight;
    lastJournalRow_ = StartupRules::LastJournalRowFor(s_.screen, dateBoxHeight);
    s_.state.LastJournalRow = lastJournalRow_;
    CreateRows();
    SetCaptions();
    AttachEntryEditing();
    AttachCommands();

    s_.project.DateStyleIndex = static_cast<int16_t>(StartupRules::ProbedDateStyle(s_.locale, s_.project.DateStyleIndex));
    setWindowTitle(WindowCaption);
    s_.state.ThousandSeparator = characters.thousandSeparator;
    s_.state.DecimalSeparator = characters.decimalSeparator;

    // SearchJournal, the listing that serves searches, is made when that window exists.

    if (!s_.commandLine.isEmpty()) {
        s_.state.ChosenFileName = QString(s_.commandLine).remove(u'"');
        LoadDATA(1);
        setWindowTitle(WindowCaption + s_.project.ProjectPath + QStringLiteral("    "));
    }
    loaded_ = true;
    return true;
}

void TAcount::RegisterFileTypeIfMoved()
{
    const QString path = StartupRules::RegisteredProgramPath(s_.programFolder, s_.programFileName);
    const QString application = QFileInfo(s_.programFileName).completeBaseName();
    if (s_.settings.Get(application, SettingsSection, QStringLiteral("cvn")) == path) return;
    FileTypeInfo info{QStringLiteral(".cvn"), QStringLiteral("Cvnfile"), QStringLiteral("Calvorn File"), path, {}};
    if (s_.registerFileType) s_.registerFileType(info);
    else RegisterFileType(info);
    // Stored whether or not the desktop took it: the next try comes from another path.
    s_.settings.Save(application, SettingsSection, QStringLiteral("cvn"), path);
}

void TAcount::DrawToolBarPicture(double f)
{
    buttonBar_->resize(Px(24000), Px(570 * f));
    const int inner = buttonBar_->height();
    QImage bar(buttonBar_->width(), inner, QImage::Format_RGB32);
    bar.fill(JournalColours::Face);
    QPainter p(&bar);
    const GreyShadeTable& shades = s_.project.GreyShades;
    for (int i = 1; i <= std::min(inner, 50); ++i) {
        const int level = shades.Level(i);
        p.setPen(QColor(level, level, level));
        p.drawLine(0, i, bar.width() - 1, i);
    }
    p.setPen(QColor(192, 192, 192));
    p.drawLine(0, inner - 2, bar.width() - 1, inner - 2);
    p.setPen(QColor(144, 144, 144));
    p.drawLine(0, inner - 1, bar.width() - 1, inner - 1);
    p.setPen(Qt::white);
    p.drawLine(0, 0, bar.width() - 1, 0);
    p.end();
    buttonBar_->SetPicture(QPixmap::fromImage(bar));
}

void TAcount::LoadBackgroundPicture()
{
    const QString path = StartupRules::RegisteredProgramPath(s_.programFolder, QStringLiteral("Background.jpg"));
    if (!QFile::exists(path)) return;
    // A file that is no picture leaves the statements without a background.
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) return;
    backgroundPicture_ = picture;
    accBackGround_->setPixmap(QPixmap::fromImage(picture));
}

void TAcount::ApplyRowFont(const QString& family)
{
    for (Row& row : rows_)
        for (QWidget* w : {static_cast<QWidget*>(row.folio), static_cast<QWidget*>(row.accountName),
                           static_cast<QWidget*>(row.amount), static_cast<QWidget*>(row.note),
                           static_cast<QWidget*>(row.journalId), static_cast<QWidget*>(row.lrec)})
            SetFontFamily(w, family);
    for (QLabel* label : entryLabels_) SetFontFamily(label, family);
}

void TAcount::HideProjectPanel()
{
    // A hidden panel hands its focus on to the next control, which may be a row box of another
    // entry that would then select its line; the scroll bar takes it instead.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == newEMain_ || newEMain_->isAncestorOf(focus))) scrollAcc_->setFocus(Qt::OtherFocusReason);
    newEMain_->hide();
}

void TAcount::ShowInvoiceButton(bool visible) { calcButton_[1]->setVisible(visible); }
void TAcount::EmptyAccountLists() { accountNames_.setStringList({}); }
void TAcount::FillAccountLists(const ChartOfAccounts& chart) { accountNames_.Fill(chart); }
QString TAcount::WindowFontName() const { return font().family(); }
void TAcount::SetJournalScrollMax(int32_t valueMax) { scrollAcc_->SetValueMax(valueMax); }
void TAcount::SetJournalScrollValue(int32_t value) { scrollAcc_->SetValue(value); }
int32_t TAcount::JournalScrollValue() const { return scrollAcc_->m_Value; }

void TAcount::ApplyFont(const QString& fontName, int16_t charset)
{
    ApplyRowFont(fontName);
    datetext_->SetFontName(fontName);
    datetext_->SetFontCharset(charset);
}

void TAcount::CreateRows()
{
    while (static_cast<int>(rows_.size()) <= lastJournalRow_) rows_.push_back(CreateRow());
    // The pool of captions: 201 as designed, more on a screen tall enough to need them.
    const int pool = std::max(201, 6 * (lastJournalRow_ + 1));
    for (int n = static_cast<int>(entryLabels_.size()); n < pool; ++n) CaptionLabel(n);
    const double f = s_.screen.TwipsPerPixel() / 15.0;
    for (Row& row : rows_) {
        row.journalId->resize(row.journalId->width(), Px(312));
        row.dateLabel->resize(Px(1575 * f), row.dateLabel->height());
    }
    const QString family = TextOf(s_.project.UserFontName);
    if (!family.isEmpty()) ApplyRowFont(family);

    // The tab order ends with the rows, row after row, and then the New Entry button. Only
    // boxes that take the focus are ordered: the toolkit leaves a widget that takes none (the
    // date label) where it is, which broke the chain at every row.
    QWidget* previous = nullptr;
    for (Row& row : rows_)
        for (QWidget* w : {static_cast<QWidget*>(row.journalId), static_cast<QWidget*>(row.folio),
                           static_cast<QWidget*>(row.accountName), static_cast<QWidget*>(row.amount),
                           static_cast<QWidget*>(row.note)}) {
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    if (previous) setTabOrder(previous, command1_);
}

void TAcount::CompleteStartup()
{
    Project& p = s_.project;
    scrollAcc_->SetValueMax(p.LastLine);
    // The page shows the last entry from its first line; a project named on the command line
    // opens as the Open command opens one, on its first page.
    p.NSelEntry(s_.commandLine.isEmpty() ? std::max(p.LastLine, 0) : 0);
    scrollAcc_->SetValue(p.EntryFirstLine);
    ForgetRowSelection();
    EntryIsSel(0);
    // The row that shows as selected is the line the entry commands act on.
    p.SelectedLine = scrollAcc_->Value() + currentRow_;
    previousLine_ = p.SelectedLine;
    if (TextOf(p.UserFontName).isEmpty()) p.UserFontName = WindowFontName();
    FillAccountLists(p.Chart);
    MousePointer::Set(PointerShape::Default);
    RestoreSize();
    setEnabled(true);
    ResetProjectChanges();
}

void TAcount::RestoreSize()
{
    const int tpp = s_.screen.TwipsPerPixel();
    // Not larger than the screen when nothing is stored: the designed size is wider than
    // many screens the program runs on.
    const QSize current = OuterSize::Of(*this, s_.frameMargins).boundedTo(s_.screen.SizePixels());
    // A side no screen's coordinates reach is no size the window had: the file was edited or
    // damaged, and the size it has now is the sound one.
    const double largest = static_cast<double>(LargestWindowSide) * tpp;
    const auto stored = [&](const QString& key, int shown) {
        const auto twips = static_cast<float>(s_.settings.GetNumber(SizeApplication, SettingsSection, key,
                                                                    static_cast<double>(shown) * tpp, 1, largest));
        return Px(twips);
    };
    const int width = stored(QStringLiteral("Width"), current.width());
    const int height = stored(QStringLiteral("Height"), current.height());
    new OuterSizeKeeper(*this, QSize(width, height), s_.frameMargins);
}

void TAcount::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TAcount::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Coming back from the task bar lays the window out again.
    if (event->type() == QEvent::WindowStateChange) LayOut();
}

void TAcount::LayOut()
{
    if (isMinimized()) return;
    const int tpp = s_.screen.TwipsPerPixel();
    const JournalLayout::Geometry g = JournalLayout::ForInnerSize(QSize(width() * tpp, height() * tpp));
    Move(userOps_, 315, g.userOpsTop);
    Move(bottomHelp_, 180, g.bottomHelpTop);
    Move(command1_, g.command1Left, g.command1Top);
    xFrame1_->resize(Px(g.pageWidth), Px(g.pageHeight));
    Place(scrollAcc_, g.scrollLeft, 660, 450, std::max(g.scrollHeight, 0));
    scrollAcc_->Refresh();
    helpButton_[1]->move(helpButton_[0]->x(), helpButton_[1]->y());
    for (Row& row : rows_) {
        row.folio->resize(Px(g.folioWidth), row.folio->height());
        row.accountName->resize(Px(g.accountNameWidth), row.accountName->height());
        row.amount->resize(Px(g.amountWidth), row.amount->height());
        row.note->resize(Px(g.noteWidth), row.note->height());
    }
    metrics_.pageWidth = g.pageWidth;
    metrics_.pageHeight = g.pageHeight;
    metrics_.shownHeight = g.pageShownHeight;
    metrics_.folioWidth = g.folioWidth;
    metrics_.accountNameWidth = g.accountNameWidth;
    metrics_.amountWidth = g.amountWidth;

    bottomHelp_->resize(Px(g.bottomHelpWidth), bottomHelp_->height());
    QPixmap strip(bottomHelp_->size());
    strip.fill(JournalColours::Face);
    QPainter p(&strip);
    const int w = strip.width();
    p.setPen(JournalColours::Highlight3D);
    p.drawRect(-2, -2, w + 3, Px(30) + 2);
    p.setPen(JournalColours::ButtonShadow);
    p.drawRect(-1, -1, w + 1, Px(10) + 1);
    p.end();
    bottomHelp_->SetPicture(strip);
    Move(allButtons_, g.panelLeft, 780);
    if (loaded_) ScrollAcc_Change();
}

void TAcount::closeEvent(QCloseEvent* event)
{
    if (!MayLeaveProject()) {
        event->ignore();
        return;
    }
    const int tpp = s_.screen.TwipsPerPixel();
    const QSize outer = OuterSize::Of(*this, s_.frameMargins);
    s_.settings.Save(SizeApplication, SettingsSection, QStringLiteral("Width"), QString::number(outer.width() * tpp));
    s_.settings.Save(SizeApplication, SettingsSection, QStringLiteral("Height"), QString::number(outer.height() * tpp));
    hc_->hide();
    event->accept();
    s_.exit.EndNow(0);
}
