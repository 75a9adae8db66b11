/*
 * Keeps one maker and at most one live window per name. Window makes the window on first use, and
 * Unload closes and forgets it so the next use makes a new one.
 */
#include "accounting/ledgers/windows/DefaultWindows.h"

void DefaultWindows::Register(const QString& name, Maker maker)
{
    // Replacing the maker leaves a window that is already made in place.
    entries_[name].maker = std::move(maker);
}

QWidget* DefaultWindows::Window(const QString& name)
{
    const auto found = entries_.find(name);
    if (found == entries_.end() || !found->second.maker)
        return nullptr;
    Entry& entry = found->second;
    // QPointer becomes null when the widget is destroyed elsewhere, so a deleted window is made
    // again here.
    if (!entry.window)
        entry.window = entry.maker();
    return entry.window;
}

bool DefaultWindows::IsLoaded(const QString& name) const
{
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.window;
}

void DefaultWindows::Unload(const QString& name)
{
    const auto found = entries_.find(name);
    if (found == entries_.end() || !found->second.window)
        return;
    QWidget* window = found->second.window;
    // Cleared before close(), so IsLoaded is already false while the window closes; deleteLater
    // defers its deletion.
    found->second.window = nullptr;
    window->close();
    window->deleteLater();
}
