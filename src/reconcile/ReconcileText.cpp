/*
 * Builds display text from a reconcile, a suggestion, a kept statement or a re-check, and returns
 * it without touching any file. Amounts go through MoneyText in whole cents, and the doubles of
 * kept blocks pass through CentsOf first. Entry numbers shown are the record number less one.
 * VerifyLines is put together from the smaller pieces, with ProblemLine giving one line for each
 * entry that no longer matches.
 */
#include "reconcile/ReconcileText.h"

#include <algorithm>
#include <cstdio>

#include "reconcile/Money.h"

namespace tw {
namespace {

// Strips spaces at the end only; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// Widens but does not cut: a text longer than `width` stays whole and pushes the columns after it
// to the right.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string Plural(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A kept entry as the re-check names it: "02/05/24 1043 Landlord -250.00".
std::string KeptText(const StoredDay& date, char type, int check, double amount,
                     const std::string& payee) {
  // ClearedCents takes a whole entry, so a bare one is made up with the type and amount, to give
  // the amount the sign it has in the bank's balance.
  EntryRecord e;
  e.type = type;
  e.amount = amount;
  return DayText(date) + " " + TypeWord(type, check) + " " + Trimmed(payee) + " " +
         MoneyText(ClearedCents(e));
}

std::string KeptText(const KeptEntry& kept) {
  return KeptText(kept.date, kept.type, kept.check_number, kept.amount, kept.payee);
}

// Puts the present entry through the same layout as the kept one, so that the two halves of a
// "changed" line can be compared piece by piece. The payee is in `remarks`.
std::string NowText(const EntryRecord& now) {
  return KeptText({now.month, now.day, now.year}, now.type, now.check_number, now.amount,
                  now.remarks);
}

std::string ProblemLine(const EntryProblem& problem) {
  const std::string kept = KeptText(problem.kept);
  // The number is added only when there is a present entry to point to; record 18 shows as entry
  // 17.
  const std::string where =
      problem.now ? " (entry " + std::to_string(problem.record - 1) + ")" : "";
  switch (problem.kind) {
    case EntryProblem::Kind::kGone:
      return "  gone: " + kept;
    case EntryProblem::Kind::kDeleted:
      return "  deleted: " + kept + where;
    case EntryProblem::Kind::kNotVerified:
      return "  no longer verified: " + kept + where;
    // Leaves the switch for the line below, which reads problem.now, so a problem of this kind
    // must carry the present entry.
    case EntryProblem::Kind::kChanged:
      break;
  }
  return "  changed: " + kept + ", now " + NowText(*problem.now) + where;
}

}  // namespace

std::string EntriesText(std::size_t count) {
  return Plural(count, "entry", "entries");
}

std::string DayText(const StoredDay& day) {
  char text[24];
  // Prints the year as stored, at least two digits wide: 1, 5 and 24 give "01/05/24".
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", day.month, day.day, day.year);
  return text;
}

std::string TypeWord(char type, int check_number) {
  switch (type) {
    case entry_type::kWithdrawal:
      return "WTHDRWL";
    case entry_type::kInterest:
      return "INTERST";
    case entry_type::kTransfer:
      return "TRANSFR";
    case entry_type::kDeposit:
      return "DEPOSIT";
    case entry_type::kCheck:
      return std::to_string(check_number);
    default:
      // A type not listed above shows as its own character, so that the line still tells what the
      // file holds.
      return std::string(1, type);
  }
}

std::string ListedLine(const ListedEntry& listed) {
  const EntryRecord& e = listed.entry;
  char number[16];
  std::snprintf(number, sizeof number, "%5d", listed.record - 1);
  std::string amount = MoneyText(listed.cents);
  // Right-aligns the amount in 13 columns: "-250.00" is 7 long and gets 6 spaces before it. One of
  // 13 or more still gets one space, so it cannot run into the payee.
  return std::string(number) + "  " + DayText({e.month, e.day, e.year}) + "  " +
         Padded(TypeWord(e.type, e.check_number), 7) + "  " + Padded(e.remarks, 25) +
         std::string(amount.size() < 13 ? 13 - amount.size() : 1, ' ') + amount;
}

std::string OpeningLine(const Reconcile& r) {
  const std::string opening = "Opening balance " + MoneyText(r.opening) + ": ";
  switch (r.opening_from) {
    case OpeningFrom::kLastStatement:
      // `last` can be read here because OpenReconcile sets it together with kLastStatement; code
      // that sets one must set the other.
      return opening + "where the statement of " + DayText(r.last->date) + " closed";
    case OpeningFrom::kTyped:
      return opening + "as given for the first statement";
    case OpeningFrom::kVerifiedEntries:
      break;
  }
  return opening + "the entries verified so far (first statement)";
}

std::string MarkedLine(const Reconcile& r) {
  return "Marked " + std::to_string(r.MarkedCount()) + " of " + EntriesText(r.listed.size()) +
         ": " + MoneyText(r.MarkedCents());
}

std::string SuggestionLine(const Reconcile& r, const Suggestion& suggestion) {
  using Kind = Suggestion::Kind;
  switch (suggestion.kind) {
    case Kind::kAgreed:
      return "";
    case Kind::kSeveral:
      return std::to_string(suggestion.sets) + " sets of entries make up the difference";
    case Kind::kNone:
      return "No set of up to " + std::to_string(kLargestSuggestedSet) +
             " entries makes up the difference";
    case Kind::kCutShort:
      return "The search for entries making up the difference was cut short";
    case Kind::kOne:
      // Leaves the switch to name the entries of the single set found.
      break;
  }
  std::string named;
  // The suggestion holds positions in r.listed, so it must come from this same reconcile, with the
  // list not reordered or shortened since.
  for (int i : suggestion.entries) {
    const EntryRecord& e = r.listed[i].entry;
    named += (named.empty() ? "" : ", ") + TypeWord(e.type, e.check_number) + " " +
             Trimmed(e.remarks) + " " + MoneyText(r.listed[i].cents);
  }
  return "Mark " + named + " to agree";
}

std::string StatementLine(const StatementBlock& statement) {
  char reconciled[24];
  // Four digits for the year, since FinishReconcile stores today's year whole, unlike the
  // statement's date.
  std::snprintf(reconciled, sizeof reconciled, "%02d/%02d/%04d", statement.reconciled.month,
                statement.reconciled.day, statement.reconciled.year);
  return "Account " + std::to_string(statement.account) + ", statement of " +
         DayText(statement.date) + ": opening " + MoneyText(CentsOf(statement.opening)) +
         ", ending " + MoneyText(CentsOf(statement.ending)) + ", difference " +
         MoneyText(CentsOf(statement.difference)) + ", " + EntriesText(statement.entries.size()) +
         ", reconciled " + reconciled;
}

std::vector<std::string> VerifyLines(const VerifyReport& report) {
  std::vector<std::string> lines;
  for (const StatementCheck& check : report.checks) {
    // A statement that holds adds no line of its own and is counted in the closing line.
    if (!check.Holds()) {
      const StatementBlock& s = check.statement;
      lines.push_back("Account " + std::to_string(s.account) + ", statement of " + DayText(s.date) +
                      ": no longer holds");
      for (const EntryProblem& problem : check.problems) lines.push_back(ProblemLine(problem));
      // The two balances are shown only when the check carries an earlier ending to set against
      // this opening.
      if (check.previous_ending)
        lines.push_back("  opens at " + MoneyText(CentsOf(s.opening)) +
                        "; the account's statement before closed at " +
                        MoneyText(*check.previous_ending));
      // Both figures are given because a statement may have been finished with a difference that
      // was not 0.
      lines.push_back("  difference now " + MoneyText(check.difference_now) + " (finished with " +
                      MoneyText(CentsOf(s.difference)) + ")");
    }
  }
  // One closing line is added in every case, so the result is not empty even with nothing kept.
  // Three statements with one failing give "3 statements kept: 1 no longer holds."
  const std::size_t count = report.checks.size();
  if (count == 0)
    lines.push_back("No statement kept.");
  else if (report.failing == 0)
    lines.push_back(Plural(count, "statement", "statements") +
                    " kept: " + (count == 1 ? "it holds." : "every one holds."));
  else
    lines.push_back(Plural(count, "statement", "statements") +
                    " kept: " + std::to_string(report.failing) + " no longer " +
                    (report.failing == 1 ? "holds." : "hold."));
  return lines;
}

}  // namespace tw
