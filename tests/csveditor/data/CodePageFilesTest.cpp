// Files in the code pages of four locales, opened and saved under each: every byte not edited
// comes back as it was, a word of the page is written in it, and a letter the page lacks asks
// before the file turns into UTF-8. What the table shows is compared with what Python's codecs
// read from the same bytes, never with our own decoder.
#include "SheetTestSupport.h"

#include "csveditor/data/DelimitedWriter.h"
#include "tests/support/PythonCodecs.h"

#include <QLocale>
#include <QRandomGenerator>

#include <string>

namespace {

struct PageCase {
    const char* locale;
    const char* codec;
    QByteArray file;       // as Python's codec writes it
    const char* nativeWord; // typed into the last field: a word the page holds
    QByteArray nativeBytes; // the word as Python's codec writes it
    const char* foreign;    // typed into the last field: a word with letters the page lacks
    QStringList lacking;    // those letters, as the question names them
};

const PageCase Pages[] = {
    {"pl_PL", "cp1250",
     "Tytu\xb3;Kwota;Miasto\r\nWp\xb3" "ata od klienta;1250,00;\xa3\xf3" "d\x9f\r\n\x8fr\xf3" "d\xb3o \x9crodk\xf3w;-30,5;Gda\xf1sk\r\n",
     "Żółć", "\xaf\xf3\xb3\xe6", "Ωmega", {"Ω"}},
    {"ru_RU", "cp1251",
     "\xd1\xf7\xb8\xf2;\xd1\xf3\xec\xec\xe0;\xc3\xee\xf0\xee\xe4\r\n\xce\xef\xeb\xe0\xf2\xe0 \xee\xf2 \xea\xeb\xe8\xe5\xed\xf2\xe0;"
     "1250,00;\xcc\xee\xf1\xea\xe2\xe0\r\n\xc8\xf1\xf2\xee\xf7\xed\xe8\xea;-30,5;\xcf\xe5\xf0\xec\xfc\r\n",
     "Щука", "\xd9\xf3\xea\xe0", "Łódź", {"Ł", "ó", "ź"}},
    {"de_DE", "cp1252",
     "Titel;Betrag;Stadt\r\n\xdc" "berweisung vom Kunden;1250,00;K\xf6ln\r\nQuelle \x80;-30,5;Stra\xdf" "e\r\n",
     "Grüße", "Gr\xfc\xdf" "e", "Łódź", {"Ł", "ź"}},
    {"el_GR", "cp1253",
     "\xd4\xdf\xf4\xeb\xef\xf2;\xd0\xef\xf3\xfc;\xd0\xfc\xeb\xe7\r\n\xd0\xeb\xe7\xf1\xf9\xec\xde \xf0\xe5\xeb\xdc\xf4\xe7;1250,00;"
     "\xc1\xe8\xde\xed\xe1\r\n\xd0\xe7\xe3\xde;-30,5;\xc8\xe5\xf3\xf3\xe1\xeb\xef\xed\xdf\xea\xe7\r\n",
     "Ψάρι", "\xd8\xdc\xf1\xe9", "Łódź", {"Ł", "ó", "ź"}},
};

// The locale as the program reads it at its start; reading it also chooses its code page.
LocaleInfo UnderLocale(const char* name) { return LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name))); }

// Every save below goes through a question that records what it was asked.
struct Utf8Question {
    bool answer = false;
    QList<QStringList> asked;
    SheetFile::Utf8Consent Consent() {
        return [this](const QStringList& letters) {
            asked << letters;
            return answer;
        };
    }
};

FileOutcome Save(SheetModel& model, const QString& path, Utf8Question& question) {
    return SheetFile::SaveFile(model, path, Delimiter::Semicolon, {}, question.Consent());
}

// The file with its last field, the last line's last one, put in place of what it held.
QByteArray WithLastField(const QByteArray& file, const QByteArray& field) {
    return file.left(file.lastIndexOf(';') + 1) + field + "\r\n";
}
QString WithLastField(const QString& file, const QString& field) {
    return file.left(file.lastIndexOf(u';') + 1) + field + QStringLiteral("\r\n");
}

TEST(CodePageFiles, EachLocaleReadsItsPageAndWritesBackEveryByteItDidNotChange) {
    QList<std::pair<QByteArray, QString>> files;
    for (const PageCase& page : Pages) files.append({page.file, QString::fromLatin1(page.codec)});
    const QList<std::optional<QString>> read = PythonDecoded(files);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.csv"));
    for (qsizetype i = 0; i < std::ssize(Pages); ++i) {
        const PageCase& page = Pages[i];
        SCOPED_TRACE(std::string(page.locale) + " " + page.codec);
        ASSERT_TRUE(read[i].has_value());
        const QStringList lines = read[i]->split(QStringLiteral("\r\n"));

        WriteBytes(path, page.file);
        SheetModel model(UnderLocale(page.locale));
        ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
        // The table shows what another reader of the page reads, the amounts as figures.
        for (int row = 0; row < 3; ++row) {
            const QStringList fields = lines[row].split(u';');
            EXPECT_EQ(model.TextForm(0, row), fields[0]) << row;
            EXPECT_EQ(model.TextForm(2, row), fields[2]) << row;
        }
        EXPECT_EQ(model.GrandTotal().value, Currency::FromRaw(12195000));

        Utf8Question question;
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        EXPECT_EQ(FileBytes(path), page.file);

        // A word of the page is written in it, every other byte as it was.
        model.TypeInto(2, 2, QString::fromUtf8(page.nativeWord));
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        EXPECT_EQ(FileBytes(path), WithLastField(page.file, page.nativeBytes));
        EXPECT_TRUE(question.asked.isEmpty());

        // A letter the page lacks is named before anything is written; No writes nothing.
        model.TypeInto(2, 2, QString::fromUtf8(page.foreign));
        question.answer = false;
        EXPECT_EQ(Save(model, path, question).status, FileOutcome::Status::Cancelled);
        EXPECT_EQ(question.asked, QList<QStringList>{page.lacking});
        EXPECT_EQ(FileBytes(path), WithLastField(page.file, page.nativeBytes));
        EXPECT_EQ(model.FilePath(), path);

        // Yes writes the whole file as UTF-8, every letter read as it was shown.
        question.answer = true;
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        const QByteArray utf8 = FileBytes(path);
        EXPECT_TRUE(utf8.startsWith("\xef\xbb\xbf"));
        const std::optional<QString> back = PythonDecoded({{utf8, QStringLiteral("utf-8-sig")}}).front();
        EXPECT_EQ(back, WithLastField(*read[i], QString::fromUtf8(page.foreign)));
        // It stays UTF-8 without asking again, and reads back as the table it was.
        question.asked.clear();
        model.TypeInto(2, 2, QString::fromUtf8(page.nativeWord));
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        EXPECT_TRUE(question.asked.isEmpty());
        SheetModel reopened(UnderLocale(page.locale));
        ASSERT_EQ(SheetFile::LoadFile(reopened, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
        EXPECT_EQ(reopened.Encoding(), TextEncoding::Utf8);
        EXPECT_EQ(reopened.TextForm(0, 1), lines[1].split(u';')[0]);
        EXPECT_EQ(reopened.TextForm(2, 2), QString::fromUtf8(page.nativeWord));
    }
}

// A file from another locale's page reads as this page's characters, and every one of its bytes
// goes back as it came, edited rows too, but for the field edited.
TEST(CodePageFiles, AFileOfAnotherLocaleSavesByteIdenticalWhereUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.csv"));
    for (const PageCase& file : Pages) {
        for (const PageCase& reader : Pages) {
            SCOPED_TRACE(std::string(file.codec) + " file in " + reader.locale);
            WriteBytes(path, file.file);
            SheetModel model(UnderLocale(reader.locale));
            ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
            Utf8Question question;
            ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
            EXPECT_EQ(FileBytes(path), file.file);
            model.TypeInto(2, 2, QStringLiteral("Nowe"));
            ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
            EXPECT_EQ(FileBytes(path), WithLastField(file.file, "Nowe"));
            // The other fields of the edited row are written from what the table holds.
            model.TypeInto(1, 2, QStringLiteral("7"));
            ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
            const QByteArray lastLine = file.file.mid(file.file.lastIndexOf("\r\n", file.file.size() - 3) + 2);
            EXPECT_EQ(FileBytes(path), file.file.left(file.file.size() - lastLine.size()) +
                                           lastLine.left(lastLine.indexOf(';')) + ";7;Nowe\r\n");
            EXPECT_TRUE(question.asked.isEmpty());
        }
    }
}

// A file read as UTF-8 is written in UTF-8 whatever is typed, without a question.
TEST(CodePageFiles, AFileReadAsUtf8StaysUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.csv"));
    const QByteArray file = QString::fromUtf8("Tytuł;Kwota\r\nWpłata;12,50\r\n").toUtf8();
    WriteBytes(path, file);
    SheetModel model(UnderLocale("pl_PL"));
    ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
    model.TypeInto(0, 1, QString::fromUtf8("Ωmega Łódź"));
    Utf8Question question;
    ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
    EXPECT_TRUE(question.asked.isEmpty());
    EXPECT_EQ(FileBytes(path), QString::fromUtf8("Tytuł;Kwota\r\nΩmega Łódź;12,50\r\n").toUtf8());
}

// The question names each letter once, in the order of the table, however often it is typed.
TEST(CodePageFiles, TheQuestionNamesEachLetterOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    WriteBytes(path, "a;b\r\nx;y\r\n");
    SheetModel model(UnderLocale("de_DE"));
    ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
    model.TypeInto(1, 1, QString::fromUtf8("Łódź Ł 日本"));
    model.TypeInto(1, 2, QString::fromUtf8("ź 😀"));
    Utf8Question question;
    EXPECT_EQ(Save(model, path, question).status, FileOutcome::Status::Cancelled);
    const QStringList named{"Ł", "ź", "日", "本", "😀"};
    EXPECT_EQ(question.asked, QList<QStringList>{named});
    EXPECT_EQ(FileBytes(path), "a;b\r\nx;y\r\n");
    EXPECT_EQ(SheetFile::Utf8Question({"Ł", "ź"}),
              "The file's code page cannot hold \"Ł\", \"ź\".\n\nSave the whole file as UTF-8 instead? "
              "Every other letter stays as it is. No leaves the file as it was.");
}

// Random bytes, delimiters and line ends, in every locale's page: an untouched save gives the
// file back, and a row whose every field is typed again as the table shows it writes the same
// bytes.
TEST(CodePageFiles, RandomBytesComeBackAsTheyWereRead) {
    QRandomGenerator random(98);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("random.csv"));
    for (int round = 0; round < 200; ++round) {
        const PageCase& page = Pages[round % std::ssize(Pages)];
        const int lines = 2 + random.bounded(5), fields = 1 + random.bounded(4);
        QByteArray file;
        for (int line = 0; line < lines; ++line) {
            for (int field = 0; field < fields; ++field) {
                if (field > 0) file += ';';
                // A letter first, so that no field reads as a figure or a date and is written in
                // its plain form; then any byte but a delimiter, a quotation mark, a line end or
                // a space, which the writer would quote or trim.
                file += 'q';
                for (int n = random.bounded(8); n > 0; --n) {
                    char byte;
                    do byte = static_cast<char>(random.bounded(256));
                    while (byte == ';' || byte == '"' || byte == '\r' || byte == '\n' || byte == ' ');
                    file += byte;
                }
            }
            file += "\r\n";
        }
        SCOPED_TRACE(std::string(page.locale) + " " + file.toHex().toStdString());
        WriteBytes(path, file);
        SheetModel model(UnderLocale(page.locale));
        ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
        Utf8Question question;
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        ASSERT_EQ(FileBytes(path), file);
        const int row = random.bounded(lines);
        for (int col = 0; col < fields; ++col) model.TypeInto(col, row, model.TextForm(col, row));
        ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
        EXPECT_EQ(FileBytes(path), file);
        EXPECT_TRUE(question.asked.isEmpty());
    }
}

// In a double-byte page a field's start, as a cell shows it, holds as many characters as asked,
// each whole, though some trail bytes are ASCII letters and marks.
TEST(CodePageFiles, ADoubleByteFieldStartsWithWholeCharacters) {
    const QByteArray quarter = "\x8c\xbb\x8b\xe0\x97" "a\x8b\xe0";  // 4 characters, a trail byte "a"
    const QByteArray credit = "\x94\x84\x8a|\x8b\xe0";              // 3 characters, a trail byte "|"
    const QByteArray field = quarter + quarter + quarter + "a" + credit + credit;
    const QByteArray file = "\x8a\xa8\x92\xe8;\x8b\xe0\x8a" "z\r\n" + field + ";12\r\n";
    const std::optional<QString> text = PythonDecoded({{field, QStringLiteral("cp932")}}).front();
    ASSERT_TRUE(text.has_value());
    ASSERT_EQ(text->size(), 19);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ja.csv"));
    WriteBytes(path, file);
    SheetModel model(UnderLocale("ja_JP"));
    ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Semicolon).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.TextForm(0, 1), *text);
    for (qsizetype n = 0; n <= 20; ++n) EXPECT_EQ(model.TextStart(0, 1, n), text->left(n)) << n;
    Utf8Question question;
    ASSERT_EQ(Save(model, path, question).status, FileOutcome::Status::Done);
    EXPECT_EQ(FileBytes(path), file);
}

}  // namespace
