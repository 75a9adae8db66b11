#include "calculator/engine/CalculatorSettingsFile.h"

#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace CalculatorSettingsFile {

namespace {

constexpr int16_t TextCode = 8;
constexpr int16_t Utf8TextCode = 0x108;
constexpr int16_t EmptyCode = 0;

void PutInt16(QByteArray& bytes, int16_t value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// A text the code page cannot write goes in UTF-8 under a type code of its own.
QByteArray EncodedText(const QString& text) {
    return CodePage::Holds(text) ? CodePage::Encode(text) : text.toUtf8();
}

// The length limit never cuts a character in two.
void PutText(QByteArray& bytes, const QString& text) {
    const bool codePage = CodePage::Holds(text);
    QByteArray encoded = EncodedText(text);
    if (encoded.size() > INT16_MAX) {
        qsizetype cut = codePage ? CodePage::WholeCharacters(encoded, INT16_MAX) : INT16_MAX;
        while (!codePage && cut > 0 && (static_cast<unsigned char>(encoded[cut]) & 0xC0) == 0x80) --cut;
        encoded.truncate(cut);
    }
    PutInt16(bytes, codePage ? TextCode : Utf8TextCode);
    PutInt16(bytes, static_cast<int16_t>(encoded.size()));
    bytes += encoded;
}

// Invalid UTF-8 reads as U+FFFD, three bytes each when written again: a text whose writing
// would pass the length limit and be cut is no text this file can hold.
bool WrittenWhole(const QString& text) {
    return EncodedText(text).size() <= INT16_MAX;
}

// Reads items in order. An item whose length is known but whose text cannot be kept is passed
// over and reading goes on after it; where the next item's place cannot be known (a type code
// this file does not use, a negative length, the end of the bytes), nothing more is read.
class ItemReader {
public:
    explicit ItemReader(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<int16_t> Int16() {
        if (stopped_ || bytes_.size() - at_ < 2) return Stop<int16_t>();
        const int16_t value = qFromLittleEndian<int16_t>(bytes_.constData() + at_);
        at_ += 2;
        return value;
    }

    // A text item, or an empty one (an absent name); none for an item that cannot be read.
    std::optional<std::optional<QString>> Item() {
        const std::optional<int16_t> code = Int16();
        if (!code) return std::nullopt;
        if (*code == EmptyCode) return std::optional<QString>();
        if (*code != TextCode && *code != Utf8TextCode) return Stop<std::optional<QString>>();
        const std::optional<int16_t> length = Int16();
        if (!length || *length < 0 || bytes_.size() - at_ < *length) return Stop<std::optional<QString>>();
        const QByteArrayView raw(bytes_.constData() + at_, *length);
        at_ += *length;
        const QString text = *code == TextCode ? CodePage::Decode(raw) : QString::fromUtf8(raw);
        if (!WrittenWhole(text)) return std::nullopt;
        return std::optional<QString>(text);
    }

    void Text(QString& into) {
        if (const auto item = Item()) into = item->value_or(QString());
    }

private:
    template <typename T>
    std::optional<T> Stop() {
        stopped_ = true;
        return std::nullopt;
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    bool stopped_ = false;
};

}  // namespace

QByteArray Encode(const CalculatorSettings& settings) {
    QByteArray bytes;
    for (const FunctionButtonTexts& button : settings.buttons) {
        PutText(bytes, button.caption);
        PutText(bytes, button.formula);
        PutText(bytes, button.toolTip);
    }
    for (const HighScore& slot : settings.scores) {
        if (slot.name) PutText(bytes, *slot.name);
        else PutInt16(bytes, EmptyCode);
        PutInt16(bytes, slot.score);
    }
    return bytes;
}

CalculatorSettings Decode(const QByteArray& bytes, const CalculatorSettings& defaults) {
    CalculatorSettings settings = defaults;
    ItemReader reader(bytes);
    for (FunctionButtonTexts& button : settings.buttons) {
        reader.Text(button.caption);
        reader.Text(button.formula);
        reader.Text(button.toolTip);
    }
    for (HighScore& slot : settings.scores) {
        if (const auto name = reader.Item()) slot.name = *name;
        if (const auto score = reader.Int16()) slot.score = *score;
    }
    return settings;
}

CalculatorSettings Read(const QString& path, const CalculatorSettings& defaults) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden()) return defaults;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return defaults;
    return Decode(file.readAll(), defaults);
}

int Write(const QString& path, const CalculatorSettings& settings) {
    QByteArray bytes = Encode(settings);
    {
        QFile old(path);
        if (old.exists()) old.setPermissions(old.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        // The new items go over the old file's first bytes, and its surplus stays after them.
        if (old.open(QIODevice::ReadOnly) && old.size() > bytes.size()) {
            old.seek(bytes.size());
            bytes += old.readAll();
        }
    }
    // Through a temporary file, so that a drive that fills during the write leaves the old
    // settings whole; where the folder takes no new file, the file itself is written.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    try {
        if (!file.open(QIODevice::WriteOnly)) FileErrors::Throw(file);
        FileErrors::Write(file, bytes);
        FileErrors::Commit(file);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

QString PathFor(const QString& programFolder, const QString& baseName, const QString& configFolder) {
    const QString fileName = baseName + QStringLiteral(".cfg");
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) return QDir(programFolder).filePath(fileName);
    QDir().mkpath(configFolder);
    return QDir(configFolder).filePath(fileName);
}

}  // namespace CalculatorSettingsFile
