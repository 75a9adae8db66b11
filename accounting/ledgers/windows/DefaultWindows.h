#pragma once
// The one default window of a kind that other windows reach by name (the drill-down ledger
// of the statements, the drill-down running balance): made when first used, and made afresh
// after it was unloaded, so that it then shows the chart and journal as they are.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class DefaultWindows {
public:
    using Maker = std::function<QWidget*()>;

    // How the window of `name` is made; a second registration replaces the first.
    void Register(const QString& name, Maker maker);
    // The window of `name`, made now when it is not loaded; nullptr for an unknown name.
    QWidget* Window(const QString& name);
    // Typed access: nullptr also when the window is of another class.
    template <class W>
    W* Get(const QString& name) { return qobject_cast<W*>(Window(name)); }
    bool IsLoaded(const QString& name) const;
    // Closes and drops the window; the next use makes a new one. Nothing when not loaded.
    void Unload(const QString& name);

private:
    struct Entry {
        Maker maker;
        QPointer<QWidget> window;
    };
    std::map<QString, Entry> entries_;
};

inline const QString DrillDownLedger = QStringLiteral("DrillDownLedger");
inline const QString DrillDownRunningBalance = QStringLiteral("DrillDownRunningBalance");
