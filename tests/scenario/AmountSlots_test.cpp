// Every money slot reads an amount the same way: typed through the keys,
// a text with thousands separators is saved as it is shown, and any other
// text a number does not take is refused on the slot with nothing written.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "checking/EntryKeys.h"
#include "invest/InvestFixture.h"
#include "support/FindKeys.h"

namespace tw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the slots take of each text: the amount, or nothing (refused).
struct TypedAmount {
  const char* text;
  std::optional<double> amount;
};
const TypedAmount kTyped[] = {
    {"1,234.56", 1234.56},
    {"12,345", 12345},
    {"1 234.5", 1234.5},
    {"1.5E3", 1500},
    {"2D2", 200},
    {"12,50", std::nullopt},
    {"1,2345", std::nullopt},
    {"12.5.5", std::nullopt},
    {"100 USD", std::nullopt},
    {"1,23", std::nullopt},
};

constexpr int kAmountWidth = 9;

// The outcome of one form: refused when "DATA ERROR" shows with the money
// slot `field` being edited again, and then `file` must be as it was;
// otherwise what `taken` reads of the result.
std::optional<double> Outcome(const Scenario& sc, int field, const std::string& file,
                              const Bytes& before, const std::function<double()>& taken) {
  if (sc.Text(25, 29, 28) == kDataError && sc.s.editor.current_field == field) {
    EXPECT_EQ(sc.Bytes(file), before) << "written although refused";
    return std::nullopt;
  }
  return taken();
}

// The amount of entry 1 of `file` once it holds one entry more than before.
double SavedAmount(const Scenario& sc, const std::string& file, int entries_before) {
  if (sc.Header(file).next_record != entries_before + 3) return NAN;
  return sc.Entry(file, entries_before + 1).amount;
}

std::optional<double> CheckEntry(const std::string& text) {
  Scenario sc;
  StartWithGroups(sc);
  const Bytes before = sc.Bytes("check1.dat");
  TypeIntoEntry(sc, Type("C") + FullForm{.check = "1", .amount = text}.Keys());
  return Outcome(sc, 6, "check1.dat", before, [&] { return SavedAmount(sc, "check1.dat", 0); });
}

std::optional<double> DepositEntry(const std::string& text) {
  Scenario sc;
  StartWithGroups(sc);
  const Bytes before = sc.Bytes("check1.dat");
  TypeIntoEntry(sc, Type("D") + ShortForm{.amount = text}.Keys());
  return Outcome(sc, 5, "check1.dat", before, [&] { return SavedAmount(sc, "check1.dat", 0); });
}

std::optional<double> BillPayment(const std::string& text) {
  Scenario sc;
  StartWithGroups(sc);
  EntryRecord bill = MakeEntry('U', 1, 10, 85, 25, "Power", 1);
  bill.tax_flag = 'N';
  AddEntries(sc.File("unpaid.dat"), {bill});
  const Bytes before = sc.Bytes("check1.dat");
  const Bytes unpaid = sc.Bytes("unpaid.dat");
  // Cut-off 1/15/85 from bill 1, then the check that pays it.
  sc.Type("2{Enter}" + Slot("1", 2) + Slot("15", 2) + Slot("85", 2) + Slot("1", 4) + "{Enter}" +
          Type("C") + FullForm{.check = "1", .amount = text}.Keys());
  sc.Run(Destination::kCheckingMenu);
  return Outcome(sc, 6, "check1.dat", before, [&] {
    EXPECT_NE(sc.Bytes("unpaid.dat"), unpaid) << "the bill is not moved on";
    return SavedAmount(sc, "check1.dat", 0);
  });
}

std::optional<double> CheckChange(const std::string& text) {
  Scenario sc;
  StartWithGroups(sc);
  AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101)}, -40, 101);
  const Bytes before = sc.Bytes("check1.dat");
  sc.Type("3{Enter}" + FindKeys{.record = "1"}.Keys() + "C{Tab}{Tab}{Tab}" +
          Slot(text, kAmountWidth) + "{Enter}");
  sc.Run(Destination::kCheckingMenu);
  return Outcome(sc, 5, "check1.dat", before, [&] {
    if (sc.Bytes("check1.dat") == before) return double(NAN);
    return sc.Entry("check1.dat", 1).amount;
  });
}

// Entries of every amount the table reads, so a find by each finds its own.
std::vector<double> AmountsRead() {
  std::vector<double> amounts;
  for (const TypedAmount& typed : kTyped)
    if (typed.amount) amounts.push_back(*typed.amount);
  return amounts;
}

std::optional<double> CheckFind(const std::string& text) {
  Scenario sc;
  StartWithGroups(sc);
  std::vector<EntryRecord> checks;
  for (double amount : AmountsRead())
    checks.push_back(MakeEntry('C', 1, 10, 85, amount, "Payee", 1, 100 + int(checks.size())));
  AddEntries(sc.File("check1.dat"), checks);
  const Bytes before = sc.Bytes("check1.dat");
  sc.Type("3{Enter}" + FindKeys{.amount = text}.Keys());
  sc.Run(Destination::kCheckingMenu);
  return Outcome(sc, 7, "check1.dat", before, [&] {
    const int found = sc.s.find.found_record;
    return found < 2 ? NAN : sc.Entry("check1.dat", found - 1).amount;
  });
}

std::optional<double> InvestmentEntry(const std::string& text) {
  Scenario sc;
  StartLedger(sc);
  const Bytes before = sc.Bytes("INVEST.DAT");
  RunInvest(sc, "1{Enter}P{Enter}011085" + Slot(text, kAmountWidth) + "Bond{Tab}1{Enter}");
  return Outcome(sc, 4, "INVEST.DAT", before, [&] { return SavedAmount(sc, "INVEST.DAT", 0); });
}

std::optional<double> InvestmentChange(const std::string& text) {
  Scenario sc;
  StartLedger(sc, {Invest('P', 1, 10, 85, 1000, "First buy", 1)});
  const Bytes before = sc.Bytes("INVEST.DAT");
  RunInvest(sc, "2{Enter}P1{Enter}P011085" + Slot(text, kAmountWidth) + "{Enter}");
  return Outcome(sc, 5, "INVEST.DAT", before, [&] {
    if (sc.Bytes("INVEST.DAT") == before) return double(NAN);
    return sc.Entry("INVEST.DAT", 1).amount;
  });
}

std::optional<double> InvestmentFind(const std::string& text) {
  Scenario sc;
  std::vector<EntryRecord> entries;
  for (double amount : AmountsRead()) entries.push_back(Invest('S', 2, 1, 85, amount, "Sale", 1));
  StartLedger(sc, entries);
  const Bytes before = sc.Bytes("INVEST.DAT");
  RunInvest(sc, "2{Enter}S{Tab}{Tab}{Tab}{Tab}" + Slot(text, kAmountWidth) + "{Enter}");
  return Outcome(sc, 6, "INVEST.DAT", before, [&] {
    const int found = sc.s.find.found_record;
    return found < 2 ? NAN : sc.Entry("INVEST.DAT", found - 1).amount;
  });
}

std::optional<double> StatementBalance(const std::string& text) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  const Bytes before = sc.Bytes("check1.dat");
  sc.Type("5{Enter}y" + Slot(text, kAmountWidth) + "{Enter}");
  sc.Run(Destination::kCheckingMenu);
  return Outcome(sc, 2, "check1.dat", before, [&] {
    // No entry to ask about: the result shows the statement as typed.
    const std::string shown = sc.Text(13, 26, 30);
    if (!shown.starts_with("STATEMENT BALANCE= $")) return double(NAN);
    return std::stod(shown.substr(20));
  });
}

TEST(AmountSlots, EveryMoneySlotSavesWhatItShowsOrRefusesIt) {
  const std::pair<const char*, std::optional<double> (*)(const std::string&)> slots[] = {
      {"check entry", CheckEntry},
      {"deposit entry", DepositEntry},
      {"bill payment", BillPayment},
      {"change of a check", CheckChange},
      {"find of a check", CheckFind},
      {"investment entry", InvestmentEntry},
      {"change of an investment", InvestmentChange},
      {"find of an investment", InvestmentFind},
      {"statement balance", StatementBalance},
  };
  for (const auto& [slot, type] : slots) {
    for (const TypedAmount& typed : kTyped) {
      SCOPED_TRACE(std::string(slot) + ": \"" + typed.text + "\"");
      const std::optional<double> taken = type(typed.text);
      EXPECT_EQ(taken.has_value(), typed.amount.has_value());
      if (taken && typed.amount) {
        EXPECT_NEAR(*taken, *typed.amount, 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace tw::test
