/*
 * Builds the state a new session starts from. ApplyStartupDefaults is the entry point: it sets the
 * grey shades, the font from the settings store, the decimals, the counters and the print values.
 * It then fills every entry group from EntryGroupTemplate, loads the constant DefaultChart through
 * LoadDefaultChart, and finishes with project.NewStart. The chart keeps the table's row order, so
 * an account's index is its position in the table. The font's character set is read within 0 to
 * 255 and stored as int16_t.
 */
#include "accounting/model/StartupDefaults.h"

#include "accounting/model/StringTable.h"

#include <cstdint>
#include <iterator>

namespace {

// One row of the built-in chart. The folio is text that is parsed to a Currency when the chart is
// loaded, and the type goes into the ChartAccount as it stands.
struct DefaultAccount {
    // As text, sub-account folios such as 1230.0001 stay exact until Currency::Parse reads them.
    const char16_t* folio;
    const char16_t* name;
    // The table uses the values 0 to 8, and 8 appears only on the last row.
    uint8_t type;
};

// Chart order, not number order: sub-accounts follow their main account, and the
// brought-forward account comes last. Names exactly as given, trailing blank included.
constexpr DefaultAccount DefaultChart[] = {
    {u"1000", u"Petty Cash", 0},
    {u"1010", u"Cash on Hand", 0},
    {u"1020", u"Bank Accounts", 0},
    {u"1020.1", u"Regular Checking Account", 0},
    {u"1020.2", u"Payroll Checking Account", 0},
    {u"1020.3", u"Saving Account", 0},
    {u"1020.4", u"Investment Account", 0},
    {u"1030", u"Investments - Certificates of Deposit", 0},
    {u"1100", u"Accounts Receivable", 0},
    {u"1110", u"Bills Receivable", 0},
    {u"1120", u"Other Receivable", 0},
    {u"1150", u"Allowance for Doubtful Debts", 0},
    {u"1200", u"Raw Materials Inventory", 0},
    {u"1210", u"Supplies Inventory", 0},
    {u"1220", u"Work in Progress Inventory", 0},
    {u"1230", u"Finish Goods Inventory", 0},
    {u"1230.0001", u"Finish Goods Inventory - Product #1", 0},
    {u"1230.0002", u"Finish Goods Inventory - Product #2", 0},
    {u"1230.0003", u"Finish Goods Inventory - Product #3", 0},
    {u"1400", u"Prepaid Expenses", 0},
    {u"1410", u"Employee Advances", 0},
    {u"1420", u"Current Notes Receivable", 0},
    {u"1430", u"Prepaid Interest", 0},
    {u"1440", u"Other Prepaid Expenses", 0},
    {u"1450", u"Income Accrued", 0},
    {u"1470", u"Other Current Assets", 0},
    {u"1500", u"Investments", 2},
    {u"1500.1001", u"Investments Term Deposit A", 2},
    {u"1500.1002", u"Investments Term Deposit B", 2},
    {u"1500.1003", u"Investments Term Deposit C", 2},
    {u"1500.2001", u"Investments 10 Year Bonds", 2},
    {u"1500.2002", u"Investments 20 Year Bonds", 2},
    {u"1500.2003", u"Investments 30 Year Bonds", 2},
    {u"1600", u"Land", 2},
    {u"1610", u"Building", 2},
    {u"1620", u"Building Improvements", 2},
    {u"1630", u"Leasehold", 2},
    {u"1640", u"Plant and Equipment", 2},
    {u"1650", u"Motor Vehicles", 2},
    {u"1660", u"Office Furniture & Fittings", 2},
    {u"1670", u"Other Depreciable Property", 2},
    {u"1710", u"Accumulated Depreciation, Building", 2},
    {u"1720", u"Accumulated Depreciation, Building Improvements", 2},
    {u"1730", u"Accumulated Depreciation, Leasehold", 2},
    {u"1740", u"Accumulated Depreciation, Plant and Equipment", 2},
    {u"1750", u"Accumulated Depreciation, Motor Vehicles", 2},
    {u"1760", u"Accumulated Depreciation, Furniture & Fittings", 2},
    {u"1770", u"Accumulated Depreciation, Other", 2},
    {u"1900", u"Organization Costs", 2},
    {u"1910", u"Accumulated Amortization, Organization Costs ", 2},
    {u"1920", u"Deposits", 2},
    {u"1930", u"Goodwill", 2},
    {u"1940", u"Patents", 2},
    {u"1950", u"Trademarks", 2},
    {u"1990", u"Other Non-current Assets", 2},
    {u"2000", u"Accounts Payable", 1},
    {u"2290", u"Bank Overdraft", 1},
    {u"2300", u"Accrued Expenses", 1},
    {u"2310", u"Sales Tax Payable", 1},
    {u"2320", u"Wages Payable", 1},
    {u"2330", u"401-K Deductions Payable", 1},
    {u"2340", u"Health Insurance Payable", 1},
    {u"2350", u"Federal Payroll Taxes Payable", 1},
    {u"2360", u"FUTA Tax Payable", 1},
    {u"2370", u"State Payroll Taxes Payable", 1},
    {u"2380", u"Income Taxes Payable", 1},
    {u"2390", u"Other Taxes Payable", 1},
    {u"2395", u"Employee Benefits Payable", 1},
    {u"2400", u"Deposits from Customers", 1},
    {u"2410", u"Short Term Loan", 1},
    {u"2420", u"Goods Tax Collected", 1},
    {u"2430", u"Goods Tax Paid", 1},
    {u"2440", u"Income Received in Advance", 1},
    {u"2700", u"Mortgage", 3},
    {u"2800", u"Long Term Loan", 3},
    {u"2900", u"Other Long Term Liabilities", 3},
    {u"4000", u"Sales Revenue", 5},
    {u"4000.0001", u"Sales Product #1", 5},
    {u"4000.0002", u"Sales Product #2", 5},
    {u"4000.0003", u"Sales Product #3", 5},
    {u"4100", u"Service Revenue", 5},
    {u"4100.0001", u"Service, Product #1", 5},
    {u"4100.0002", u"Service, Product #2", 5},
    {u"4100.0003", u"Service, Product #3", 5},
    {u"4400", u"Interest Received", 5},
    {u"4200", u"Discount Received", 5},
    {u"4300", u"Rent Received", 5},
    {u"4500", u"Commission Received", 5},
    {u"4600", u"Bad Debts Recovered", 5},
    {u"4700", u"Reimbursements", 5},
    {u"4800", u"Finance Charge Income", 5},
    {u"5000", u"Purchases", 4},
    {u"5000.0001", u"Purchases, Product #1 Cost", 4},
    {u"5000.0002", u"Purchases, Product #2 Cost", 4},
    {u"5000.0003", u"Purchases, Product #3 Cost", 4},
    {u"5100", u"Raw Material Purchase", 4},
    {u"5200", u"Direct Labor Costs", 4},
    {u"5300", u"Indirect Labor Costs", 4},
    {u"5400", u"Heat and Power", 4},
    {u"5500", u"Commissions", 4},
    {u"5600", u"Other Purchases", 4},
    {u"5700", u"Miscellaneous Factory Costs", 4},
    {u"5800", u"Cost of Goods Sold", 4},
    {u"5800.1", u"Cost of Goods Sold, Salaries and Wages", 4},
    {u"5800.2", u"Cost of Goods Sold, Contract Labor", 4},
    {u"5800.3", u"Cost of Goods Sold, Freight", 4},
    {u"5800.4", u"Cost of Goods Sold, Other", 4},
    {u"5900", u"Freight Inwards", 4},
    {u"5910", u"Customs Duty", 4},
    {u"5920", u"Transit Insurance", 4},
    {u"5930", u"Inventory Adjustments", 4},
    {u"5940", u"Purchase Return and Allowances", 4},
    {u"5950", u"Purchase Discount", 4},
    {u"6000", u"Sales Wages", 6},
    {u"6100", u"Advertising", 6},
    {u"6200", u"Freight Outwards", 6},
    {u"6300", u"Commission Paid", 6},
    {u"6400", u"Marketing", 6},
    {u"6500", u"Supplies", 6},
    {u"6600", u"Office Wages", 6},
    {u"6610", u"Electricity", 6},
    {u"6620", u"General Expenses", 6},
    {u"6630", u"Insurance", 6},
    {u"6640", u"Motor Vehicle Expenses", 6},
    {u"6700", u"Office Expenses", 6},
    {u"6700.1", u"Stationery", 6},
    {u"6700.2", u"Telephone", 6},
    {u"6700.3", u"Photocopying", 6},
    {u"6700.4", u"Postage", 6},
    {u"6700.5", u"Rent Office", 6},
    {u"6800", u"Rates and Taxes", 6},
    {u"6810", u"Repairs and Maintenance", 6},
    {u"6820", u"Assets Admin", 6},
    {u"6830", u"Loss on Disposal of Non-Current Assets", 6},
    {u"8000", u"Discount Allowed", 6},
    {u"8010", u"Interest Expense", 6},
    {u"8020", u"Bad Debts", 6},
    {u"8030", u"Doubtful Debts", 6},
    {u"8040", u"Bank Charges", 6},
    {u"8050", u"Amortization Expense", 6},
    {u"8060", u"Dues & Subscriptions Expense", 6},
    {u"8070", u"Laundry and Dry Cleaning Expense", 6},
    {u"8100", u"Training Expense", 6},
    {u"8200", u"Travel Expense", 6},
    {u"8210", u"Penalties and Fines Expense", 6},
    {u"8220", u"Meals and Entertainment Expense", 6},
    {u"8230", u"Legal and Professional Expense", 6},
    {u"8240", u"Licenses Expense", 6},
    {u"8300", u"Charitable Contributions Expense", 6},
    {u"3000", u"Capital", 7},
    {u"3100", u"Capital Surplus", 7},
    {u"3200", u"Retained Earnings", 7},
    {u"3300", u"Drawings", 7},
    {u"1", u"Balance B/F", 8},
};

}  // namespace

EntryGroup EntryGroupTemplate() {
    EntryGroup group{};
    group[0].Side = LineSide::Debit;
    group[1].Side = LineSide::Credit;
    // A "_" alone is what JoinedNotes gives for an empty note and an empty extended note, so
    // ExtendedNoteOf reads "" from this line.
    group[1].Notes = QStringLiteral("_");
    return group;
}

// Clears the chart for the table's size, then fills slot k from row k.
void LoadDefaultChart(ChartOfAccounts& chart) {
    constexpr int count = static_cast<int>(std::size(DefaultChart));
    chart.Clear(count);
    for (int k = 0; k < count; ++k) {
        const DefaultAccount& a = DefaultChart[k];
        // Every folio text in the table must parse, as the optional from Parse is dereferenced
        // without a check. The last two text fields start empty.
        chart.SetAccount(k, ChartAccount{QString::fromUtf16(a.name),
                                         *Currency::Parse(QString::fromUtf16(a.folio)), a.type,
                                         QString(), QString()});
    }
    // AccountLast is the index of the last filled slot, count - 1, narrowed to int16_t; any slots
    // above it stay free.
    chart.SetAccountLast(static_cast<int16_t>(count - 1));
}

void ApplyStartupDefaults(Project& project, ProgramState& state, SettingsStore& settings) {
    project.GreyShades = GreyShades();

    // The store gives the stated default for a missing key. The charset default is string 330 read
    // with toInt, so a table text that is no number gives 0; GetWhole takes the range 0 to 255,
    // which int16_t holds in full.
    project.UserFontName = settings.Get(CalvornApplication, SettingsSection,
                                        QStringLiteral("Font"), QStringLiteral("Arial"));
    // A character set's code is one byte.
    project.UserFontCharset = static_cast<int16_t>(settings.GetWhole(CalvornApplication, SettingsSection,
                                                                     QStringLiteral("FontChr"),
                                                                     LoadResString(330).toInt(), 0, 255));

    // Both decimal settings start at 2; the invoice rounds and formats its amounts with
    // DecimalsJournals.
    project.DecimalsJournals = 2;
    project.DecimalsTAccounts = 2;
    // Both counters start at 1.
    project.AutoIncrementId = 1;
    // A scale of 1 leaves the invoice font at FontPoints, since DrawInvoice multiplies the size by
    // this value.
    state.PrintScale = 1.0f;
    project.NextEntryNumber = 1;
    state.FileTypeExt = QStringLiteral("xls");

    // The buffer is set first because fill copies it: every element of EntryGroups becomes a copy
    // of the template.
    project.EntryGroupBuffer = EntryGroupTemplate();
    project.EntryGroups.fill(project.EntryGroupBuffer);

    LoadDefaultChart(project.Chart);

    // Comes last and gives the empty journal, after every value above is in place.
    project.NewStart();
}
