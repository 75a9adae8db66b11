#pragma once
// The clipboard, behind an interface so tests never touch the user's own.
#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
    // Plain text and RTF offered together in one hand-over.
    virtual void SetTextAndRtf(const QString& text, const QByteArray& rtf) = 0;
};

class SystemClipboard : public Clipboard {
public:
    void Clear() override;
    void SetText(const QString& text) override;
    QString Text() const override;
    void SetTextAndRtf(const QString& text, const QByteArray& rtf) override;
};

class MemoryClipboard : public Clipboard {
public:
    void Clear() override { text.clear(); rtf.clear(); }
    void SetText(const QString& t) override { text = t; rtf.clear(); }
    QString Text() const override { return text; }
    void SetTextAndRtf(const QString& t, const QByteArray& r) override { text = t; rtf = r; }
    QString text;
    QByteArray rtf;
};
