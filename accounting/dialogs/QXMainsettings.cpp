/*
 * Builds the user-settings window from fixed twip geometry, fills it from the project, and ties
 * each control to the project field it edits, so a change is stored at once. BuildControls creates
 * and connects the controls; LoadSettings then fills them with the address box's signals blocked.
 * FontChange and ShowCharacterSet keep the font list and the character-set list in step, and font
 * choices go out through RowFontChanged. OK, or Escape through reject, saves the font name and
 * character set to the settings store and lets the close through; the event filter stops typed
 * keys from changing the lists.
 */
#include "accounting/dialogs/QXMainsettings.h"

#include "common/Colour.h"
#include "controls/BoxText.h"
#include "accounting/dialogs/LineEnds.h"
#include "controls/ArialFont.h"
#include "controls/CodePageBox.h"
#include "platform/TypingKey.h"
#include "platform/DateStyles.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/model/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The entry box takes at most this many characters, and LoadSettings passes the same limit when
// showing the stored password.
constexpr int PasswordMaxLength = 64;
// Twips between the window's bottom edge and the pointer; TopLeftAtPointer subtracts this gap
// together with HeightTwips.
constexpr int GapAbovePointer = 530;
// Entry 0 is "Default" and entries 1 to 8 show today's date in styles 1 to 8, so a stored index
// outside 0..8 selects nothing.
constexpr int DateStyleCount = 9;

// Caption string number, then left edge and width in twips inside the decimals frame; every report
// frame has top 225 and height 1200.
struct DecimalFrameSpec {
    int caption;  // string number
    int left;
    int width;
};
// Indexed by report number, in the same order DecimalsOf maps reports to project fields.
constexpr std::array<DecimalFrameSpec, QXMainsettings::ReportCount> DecimalFrames{{
    {228, 120, 1200},
    {229, 1350, 1200},
    {230, 2565, 1340},
    {231, 3915, 1590},
    {232, 5535, 1425},
}};
// Top in twips of each option, indexed by its decimal places.
constexpr std::array<int, 4> OptionTops{240, 450, 675, 900};
const std::array<QString, 4> OptionTips{
    QStringLiteral("Zero Decimal Places..."), QStringLiteral("One Decimal Place..."),
    QStringLiteral("Two Decimal Places..."), QStringLiteral("Two Decimal Places...")};

// Takes the colour in blue-green-red order and sets both text roles, so one call serves frames and
// radio buttons.
void SetTextColour(QWidget* widget, uint32_t bgr)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ColourFromBgr(bgr));
    p.setColor(QPalette::ButtonText, ColourFromBgr(bgr));
    widget->setPalette(p);
}

}  // namespace

// project_ refers to the services' project, so every edit lands in the caller's project; with no
// probe given, a screen probe is made.
QXMainsettings::QXMainsettings(QXMainsettingsServices services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), s_(std::move(services)),
      project_(s_.project), fonts_(s_.fonts ? s_.fonts : std::make_shared<ScreenFontProbe>())
{
    // The window deletes itself once closed, so a caller's pointer to it is dangling after OK.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    BuildControls();
    // LoadSettings fills the controls that BuildControls made, so this order is required.
    LoadSettings();
}

QRect QXMainsettings::Twips(int left, int top, int width, int height) const
{
    const ScreenMetrics& m = s_.screen;
    return QRect(m.ToPixels(left), m.ToPixels(top), m.ToPixels(width), m.ToPixels(height));
}

QGroupBox* QXMainsettings::Frame(QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(Twips(left, top, width, height));
    frame->setFont(ArialFont(9, true));
    SetTextColour(frame, 0x404040);
    return frame;
}

void QXMainsettings::BuildControls()
{
    setWindowTitle(QStringLiteral("User Setting..."));
    // Fixed size from the twip constants; TopLeftAtPointer places the window using the same
    // height.
    setFixedSize(Twips(0, 0, WidthTwips, HeightTwips).size());
    setFont(ArialFont(9, false));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ColourFromBgr(0xF0F0F0));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    frame2_ = Frame(this, 45, 90, 4935, 675);
    combo2_ = new QComboBox(frame2_);
    combo2_->setGeometry(Twips(120, 240, 3075, 345));
    combo2_->setEditable(true);
    // Editable but read-only, so the edit line can show a font name the list lacks without the
    // user typing one.
    combo2_->lineEdit()->setReadOnly(true);
    // The box's text is never added to the list.
    combo2_->setInsertPolicy(QComboBox::NoInsert);
    // The box matches the text left in it against the list when the focus leaves; only the
    // very name counts.
    combo2_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo2_->setToolTip(QStringLiteral("Select Display Font..."));
    combo1_ = new QComboBox(frame2_);
    combo1_->setGeometry(Twips(3240, 225, 1590, 345));
    combo1_->setToolTip(QStringLiteral("Select font character set..."));

    frame3_ = Frame(this, 5040, 90, 2055, 675);
    dateStyle_ = new QComboBox(frame3_);
    dateStyle_->setGeometry(Twips(120, 240, 1860, 345));
    dateStyle_->setToolTip(QStringLiteral("Default entry date is always set by the Windows..."));

    cnameBusiness_ = Frame(this, 7200, 120, 4455, 675);
    bname_ = new QLineEdit(cnameBusiness_);
    bname_->setGeometry(Twips(120, 240, 4220, 330));
    KeepToCodePage(*bname_, s_.prompt, LoadResString(CodePageLacksLetter));

    dec_ = Frame(this, 45, 900, 7050, 1515);
    // Each report gets a frame and a button group of four options whose ids are the decimal places
    // 0 to 3.
    for (int report = 0; report < ReportCount; ++report) {
        const DecimalFrameSpec& frameSpec = DecimalFrames[static_cast<size_t>(report)];
        QGroupBox* frame = Frame(dec_, frameSpec.left, 225, frameSpec.width, 1200);
        frame->setFont(ArialFont(8.25, false));
        decimalFrames_[static_cast<size_t>(report)] = frame;
        auto* group = new QButtonGroup(frame);
        for (int places = 0; places < 4; ++places) {
            auto* option = new QRadioButton(frame);
            option->setGeometry(Twips(130, OptionTops[static_cast<size_t>(places)], places == 3 ? 855 : 735, 255));
            option->setFont(ArialFont(9, true));
            SetTextColour(option, 0x404040);
            option->setToolTip(OptionTips[static_cast<size_t>(places)]);
            group->addButton(option, places);
        }
        // The report is captured by value, so each group's lambda writes the clicked id into its
        // own report's field.
        connect(group, &QButtonGroup::idClicked, this,
                [this, report](int places) { DecimalsOf(report) = static_cast<int16_t>(places); });
        decimalGroups_[static_cast<size_t>(report)] = group;
    }

    frame7_ = Frame(this, 7200, 900, 4440, 1530);
    busAddress_ = new CodePageTextBox(s_.prompt, LoadResString(CodePageLacksLetter), frame7_);
    busAddress_->setGeometry(Twips(120, 225, 4220, 1185));
    busAddress_->setToolTip(QStringLiteral("Business Detail..."));

    frame4_ = Frame(this, 60, 2460, 3135, 675);
    frame4_->setFont(ArialFont(9, true, true));
    SetTextColour(frame4_, 0xFF0000);
    enterPassWord_ = new QLineEdit(frame4_);
    enterPassWord_->setGeometry(Twips(120, 240, 2910, 330));
    enterPassWord_->setEchoMode(QLineEdit::Password);
    enterPassWord_->setMaxLength(PasswordMaxLength);
    KeepToCodePage(*enterPassWord_, s_.prompt, LoadResString(CodePageLacksLetter));
    enterPassWord_->setToolTip(QStringLiteral("Change User Password..."));

    aincress_ = new QCheckBox(this);
    aincress_->setGeometry(Twips(3300, 2700, 3780, 225));
    aincress_->setFont(ArialFont(9, true, true));
    aincress_->setToolTip(QStringLiteral("Entry ID Number will incress by 1 when new entry is added..."));

    oku_ = new QPushButton(QStringLiteral("OK"), this);
    oku_->setGeometry(Twips(10200, 2520, 1425, 645));
    oku_->setFont(ArialFont(9, true, true));
    // Enter in a text box stays in the box; only a click or the space bar presses OK.
    oku_->setAutoDefault(false);

    // Key presses in an editable combo can reach its edit line, so the font list's edit line is
    // filtered as well.
    for (QComboBox* list : {combo2_, combo1_, dateStyle_})
        list->installEventFilter(this);
    combo2_->lineEdit()->installEventFilter(this);

    connect(combo2_, &QComboBox::activated, this, &QXMainsettings::Combo2_Click);
    connect(combo1_, &QComboBox::activated, this, &QXMainsettings::Combo1_Click);
    connect(dateStyle_, &QComboBox::activated, this, &QXMainsettings::DateStyle_Click);
    // textEdited fires only on user edits, so filling the box during loading writes nothing back.
    connect(bname_, &QLineEdit::textEdited, this, [this](const QString& text) { project_.BusinessName = text; });
    // QPlainTextEdit offers only textChanged, which also fires on setPlainText; this is why
    // LoadSettings blocks it while filling.
    connect(busAddress_, &QPlainTextEdit::textChanged, this,
            [this] { project_.BusinessDetails = WithCrLf(busAddress_->toPlainText()); });
    connect(enterPassWord_, &QLineEdit::textEdited, this, [this](const QString& text) { project_.UserPassword = text; });
    // clicked, not toggled, so setChecked during loading leaves the project unchanged.
    connect(aincress_, &QCheckBox::clicked, this,
            [this](bool checked) { project_.AutoIncrementId = checked ? 1 : 0; });
    connect(oku_, &QPushButton::clicked, this, &QXMainsettings::OKu_Click);
}

void QXMainsettings::LoadSettings()
{
    // Filling the controls from the settings must not write anything back.
    const QSignalBlocker addressBlocker(busAddress_);

    // Filled before the stored font name is matched against the list below.
    combo2_->addItems(ListedFonts(*fonts_));

    aincress_->setText(LoadResString(227));
    aincress_->setChecked(project_.AutoIncrementId != 0);
    ShowUncut(bname_, TextOf(project_.BusinessName), 32767);
    busAddress_->setPlainText(WithLf(TextOf(project_.BusinessDetails)));
    cnameBusiness_->setTitle(LoadResString(219));
    frame7_->setTitle(LoadResString(222));
    dec_->setTitle(LoadResString(220));
    frame3_->setTitle(LoadResString(221));
    frame2_->setTitle(LoadResString(223));
    frame4_->setTitle(LoadResString(224));
    for (int report = 0; report < ReportCount; ++report)
        decimalFrames_[static_cast<size_t>(report)]->setTitle(
            LoadResString(DecimalFrames[static_cast<size_t>(report)].caption));

    // A stored name is applied by family only, keeping each control's size and weight; with no
    // name, the controls keep their built fonts.
    const QString fontName = TextOf(project_.UserFontName);
    if (!fontName.isEmpty()) {
        QList<QWidget*> takeFont{aincress_, bname_, busAddress_, cnameBusiness_, frame7_, dec_,
                                 frame3_,   frame2_, frame4_,   enterPassWord_};
        for (QGroupBox* frame : decimalFrames_)
            takeFont << frame;
        for (QWidget* widget : takeFont) {
            QFont f = widget->font();
            f.setFamily(fontName);
            widget->setFont(f);
        }
    }

    // The box's list position follows its text exactly, so that the focus leaving the box finds
    // nothing to pick for the user: a name the list holds only in other letters, or not at all,
    // stays the font.
    combo2_->setCurrentIndex(combo2_->findText(fontName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Setting the index can change the edit text, so the stored name is put back after it.
    combo2_->setEditText(fontName);
    // FontChange fills the character-set list for this name before ShowCharacterSet looks the
    // stored set up in it; the name equals the stored one, so the project field is not rewritten.
    FontChange();
    ShowCharacterSet();

    // A null separator falls back to '.'; with ',' the options read 0, 0,0, 0,00 and 0,000.
    const QChar separator = s_.state.DecimalSeparator.isNull() ? QChar(u'.') : s_.state.DecimalSeparator;
    for (int report = 0; report < ReportCount; ++report)
        for (int places = 0; places < 4; ++places)
            DecimalOption(report, places)
                ->setText(places == 0 ? QStringLiteral("0") : QStringLiteral("0") + separator + QString(places, u'0'));

    // A given clock lets the date samples be fixed, for example in tests.
    const DateSerial today = s_.today ? s_.today() : DateSerials::Today();
    dateStyle_->addItem(QStringLiteral("Default"));
    for (int style = 1; style < DateStyleCount; ++style)
        dateStyle_->addItem(FormatDateByStyle(today, style, s_.locale));
    dateStyle_->setCurrentIndex(project_.DateStyleIndex >= 0 && project_.DateStyleIndex < DateStyleCount
                                    ? project_.DateStyleIndex
                                    : -1);

    ShowUncut(enterPassWord_, TextOf(project_.UserPassword), PasswordMaxLength);
    for (int report = 0; report < ReportCount; ++report)
        ShowDecimals(report);
}

// The option's id equals its places, so lookup by id finds it; an id outside 0..3 gives no button.
QRadioButton* QXMainsettings::DecimalOption(int report, int places) const
{
    return static_cast<QRadioButton*>(decimalGroups_[static_cast<size_t>(report)]->button(places));
}

// Any report number other than 0 to 3 maps to the balance-sheet field, so callers always get a
// field.
int16_t& QXMainsettings::DecimalsOf(int report)
{
    switch (report) {
    case 0: return project_.DecimalsJournals;
    case 1: return project_.DecimalsTAccounts;
    case 2: return project_.DecimalsTrialBalance;
    case 3: return project_.DecimalsIncomeStatement;
    default: return project_.DecimalsBalanceSheet;
    }
}

void QXMainsettings::ShowDecimals(int report)
{
    QButtonGroup* group = decimalGroups_[static_cast<size_t>(report)];
    const int places = DecimalsOf(report);
    // A count outside 0..3 selects no option.
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons())
        option->setChecked(group->id(option) == places);
    group->setExclusive(true);
}

void QXMainsettings::FontChange()
{
    // Clearing the set list and its placeholder removes anything left from the previous font.
    combo1_->clear();
    combo1_->setPlaceholderText(QString());
    const QString chosen = combo2_->currentText();
    QFont listFont = combo2_->font();
    // The list box shows its text in the family the platform resolves for the name, so a font it
    // lacks shows as its substitute.
    listFont.setFamily(fonts_->ResolvedFamily(chosen));
    combo2_->setFont(listFont);
    combo1_->addItems(CharacterSetsOf(chosen, *fonts_));
    // Leaves no set selected; ShowCharacterSet or a click picks one.
    combo1_->setCurrentIndex(-1);
    // Only a different name is written, so an unchanged name leaves the project field exactly as
    // it was.
    if (chosen != TextOf(project_.UserFontName))
        project_.UserFontName = chosen;
    // Emitted on every call, whether or not the name changed.
    emit RowFontChanged(TextOf(project_.UserFontName), project_.UserFontCharset);
}

void QXMainsettings::ShowCharacterSet()
{
    // A number the table lacks gives no name and no selection. A named set this font's list lacks
    // shows its name as placeholder text, with the index at -1.
    const QString name = CharacterSetName(project_.UserFontCharset);
    const int index = name.isEmpty() ? -1 : combo1_->findText(name);
    combo1_->setPlaceholderText(index < 0 ? name : QString());
    combo1_->setCurrentIndex(index);
}

void QXMainsettings::Combo2_Click(int index)
{
    // activated can carry an index outside the list; such indexes change nothing.
    if (index < 0 || index >= combo2_->count())
        return;
    // Set before FontChange, which reads the current text.
    combo2_->setEditText(combo2_->itemText(index));
    FontChange();
}

void QXMainsettings::Combo1_Click(int index)
{
    // A name the table does not hold leaves the stored set unchanged, yet the signal still goes
    // out with the current values.
    const auto number = CharacterSetNumber(combo1_->itemText(index));
    if (number)
        project_.UserFontCharset = *number;
    emit RowFontChanged(TextOf(project_.UserFontName), project_.UserFontCharset);
}

void QXMainsettings::DateStyle_Click(int index)
{
    // A negative index leaves the stored style as it was.
    if (index >= 0)
        project_.DateStyleIndex = static_cast<int16_t>(index);
}

void QXMainsettings::OKu_Click()
{
    // Only the font and character set go to the settings store, written on every OK even when
    // unchanged; everything else is already in the project.
    s_.settings.Save(CalvornApplication, SettingsSection, QStringLiteral("Font"), TextOf(project_.UserFontName));
    s_.settings.Save(CalvornApplication, SettingsSection, QStringLiteral("FontChr"),
                     QString::number(project_.UserFontCharset));
    // Lets closeEvent accept this close; any other close is ignored.
    okClose_ = true;
    close();
}

QPoint QXMainsettings::TopLeftAtPointer(QPoint pointer, const ScreenMetrics& screen)
{
    // Twips let the twip height and gap be subtracted: a pointer at 5000 twips gives a top of 5000
    // - (3225 + 530) = 1245 twips.
    const int leftTwips = screen.ToTwips(pointer.x());
    const int topTwips = screen.ToTwips(pointer.y()) - (HeightTwips + GapAbovePointer);
    return QPoint(screen.ToPixels(leftTwips), screen.ToPixels(topTwips));
}

void QXMainsettings::ShowAtPointer(QPoint pointer)
{
    // The window is moved before it is shown, so it appears in place.
    move(TopLeftAtPointer(pointer, s_.screen));
    show();
}

// Every control writes its setting as it changes, so there is nothing to cancel: Escape
// (EscapeCancels) closes the window as its one button does. The window system's close does not.
void QXMainsettings::reject() { OKu_Click(); }

void QXMainsettings::closeEvent(QCloseEvent* event)
{
    if (okClose_)
        event->accept();
    else
        event->ignore();
}

bool QXMainsettings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The lists change by a choice from them only, never by typing.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool list = watched == combo1_ || watched == combo2_ || watched == combo2_->lineEdit() || watched == dateStyle_;
        // A key that types a character is refused and swallowed; other keys go on to the checks
        // below.
        if (list && TypesCharacter(*key)) {
            s_.prompt.TellRefused();
            return true;
        }
        // The character-set list takes no key, but lets Tab and Shift+Tab on: a keyboard user
        // must get past it.
        if (watched == combo1_)
            return !MovesFocusOn(*key);
    }
    return QDialog::eventFilter(watched, event);
}
