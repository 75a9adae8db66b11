#pragma once
// The chart's account names in alphabetical order, each once: one model that the account
// list of every journal row shows, instead of one filled list per row.
#include "accounting/model/ChartOfAccounts.h"
#include <QStringListModel>

class AccountNameModel : public QStringListModel {
    Q_OBJECT
public:
    explicit AccountNameModel(QObject* parent = nullptr) : QStringListModel(parent) {}

    // Empties the list, then takes every non-empty name of accounts 0..AccountLast.
    void Fill(const ChartOfAccounts& chart);

    // Sorted as a sorted list box sorts: without regard to case, ties by the exact text.
    static QStringList SortedUniqueNames(const ChartOfAccounts& chart);
};
