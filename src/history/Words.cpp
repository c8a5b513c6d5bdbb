/*
 * Puts the saves of the history into words: one line per change, a before-and-after table of every
 * field, and short names for a save's program and for single records. KindOf settles from a file's
 * name and record length how its bytes are to be read, and the rest branches on that kind. Record
 * bytes are cut or filled to the fixed size, decoded, and compared mostly as shown text.
 * ChangeLines and FieldLines walk a save's files in order, while TouchesAccount uses the same
 * kinds to tell whether a save concerns an account. Nothing here reads the drive; the text comes
 * from the save alone.
 */
#include "history/Words.h"

#include <cctype>
#include <functional>
#include <optional>

#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "records/Records.h"

namespace tw {
namespace {

constexpr const char* kArrow = " \u2192 ";

// What a file of the data set holds, as its name tells.
enum class Kind { kChecks, kBills, kInvest, kGroupNames, kInvestNames, kAccountNames, kOther };

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A digit must follow the prefix, compared without regard to case, so a file that merely begins
// with the same letters does not count.
bool StartsWithNumber(const std::string& name, std::string_view prefix) {
  const std::string lower = Lower(name);
  return lower.starts_with(Lower(std::string(prefix))) && lower.size() > prefix.size() &&
         std::isdigit(static_cast<unsigned char>(lower[prefix.size()]));
}

// The account of a check or group file; 0 for any other.
int AccountOf(const std::string& name) {
  // atoi stops at the first character that is not a digit, so an extension after the number does
  // no harm.
  for (std::string_view prefix : {kCheckFilePrefix, kGroupFilePrefix})
    if (StartsWithNumber(name, prefix)) return std::atoi(name.c_str() + prefix.size());
  return 0;
}

// Both name and record length must fit, since decoding assumes a fixed layout. A known name with
// another record length becomes kOther and is shown as plain bytes instead of being misread.
Kind KindOf(const FileChange& file) {
  const std::string name = Lower(file.name);
  if (file.is_text()) return name == Lower(kAccountNamesFile) ? Kind::kAccountNames : Kind::kOther;
  if (file.record_length == kEntryRecordLength) {
    if (name == Lower(kUnpaidFile)) return Kind::kBills;
    if (name == Lower(kInvestFile)) return Kind::kInvest;
    if (StartsWithNumber(name, kCheckFilePrefix)) return Kind::kChecks;
  }
  if (file.record_length == kNameRecordLength) {
    if (name == Lower(kInvestNamesFile)) return Kind::kInvestNames;
    if (StartsWithNumber(name, kGroupFilePrefix)) return Kind::kGroupNames;
  }
  return Kind::kOther;
}

// " in account 2" for the files of accounts after the first.
std::string AccountSuffix(const FileChange& file) {
  // The first account is left unnamed, and so are files without an account, for which AccountOf
  // gives 0.
  const int account = AccountOf(file.name);
  return account > 1 ? " in account " + std::to_string(account) : "";
}

// Bytes shorter than an entry are filled with zeros and longer ones cut, so the decoder gets its
// full size whatever the history holds.
EntryBytes AsEntry(const std::string& bytes) {
  EntryBytes entry{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), entry.size()), entry.begin());
  return entry;
}

NameBytes AsName(const std::string& bytes) {
  NameBytes name{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), name.size()), name.begin());
  return name;
}

// "1,961.54".
std::string Money(double amount) {
  // The loop below needs the decimal point in what FormatAmount returns, as it counts the digits
  // back from it.
  const std::string plain = FormatAmount(amount);
  const std::size_t sign = plain[0] == '-' ? 1 : 0;
  const std::size_t point = plain.find('.');
  std::string text = plain.substr(0, sign);
  for (std::size_t at = sign; at < point; ++at) {
    // In "1961.54" the point is at 4, so the comma goes in before index 1, three digits from it.
    // Testing at > sign keeps "-800.00" from becoming "-,800.00".
    if (at > sign && (point - at) % 3 == 0) text += ',';
    text += plain[at];
  }
  return text + plain.substr(point);
}

// Only the last two digits of the year are shown, with a leading zero: 2005 gives "05". Years a
// century apart therefore read the same.
std::string Date(const EntryRecord& e) {
  return std::to_string(e.month) + "/" + std::to_string(e.day) + "/" +
         (e.year % 100 < 10 ? "0" : "") + std::to_string(e.year % 100);
}

std::string Remarks(const EntryRecord& e) {
  return ShownText(e.remarks);
}

std::string TypeWord(Kind kind, char type) {
  // Investments are handled first because letters are shared: 'P' is a purchase of investments
  // there but a cash purchase in a check file, and 'I' differs likewise.
  if (kind == Kind::kInvest) {
    switch (type) {
      case 'F':
        return "investment fee";
      case 'I':
        return "investment income";
      case 'P':
        return "investment purchase";
      case 'R':
        return "investment rollover";
      case 'S':
        return "investment sale";
      default:
        return "investment entry";
    }
  }
  switch (type) {
    case 'C':
      return "check";
    case 'W':
      return "withdrawal";
    case 'P':
      return "cash purchase";
    case 'D':
      return "deposit";
    case 'I':
      return "interest";
    case 'T':
      return "transfer";
    case 'U':
      return "bill";
    case kDeletedType:
      return "deleted entry";
    default:
      return "entry";
  }
}

std::string Joined(const std::vector<std::string>& words, const char* between) {
  std::string text;
  for (const std::string& word : words) {
    // Skipping empty words keeps an entry without remarks from ending in a stray space.
    if (word.empty()) continue;
    if (!text.empty()) text += between;
    text += word;
  }
  return text;
}

std::string EntryName(Kind kind, int record, const EntryRecord& e) {
  // Bills are numbered from the record after the header: record 2 is bill 1.
  if (kind == Kind::kBills) return Joined({"bill " + std::to_string(record - 1), Remarks(e)}, " ");
  if (kind == Kind::kChecks && e.type == 'C')
    return Joined({"check " + std::to_string(e.check_number), Remarks(e)}, " ");
  return Joined({TypeWord(kind, e.type), Date(e), Remarks(e)}, " ");
}

// "800.00 → 850.00", "date 1/5/27 → 1/6/27", ... for each field that differs.
std::vector<std::string> FieldChanges(Kind kind, const EntryRecord& a, const EntryRecord& b) {
  // Fields are compared as they are shown, so a difference that the text does not show, such as
  // the century of a year, adds nothing to the list.
  std::vector<std::string> changes;
  auto change = [&](const std::string& label, const std::string& x, const std::string& y) {
    if (x != y) changes.push_back(label + x + kArrow + y);
  };
  change("", Money(a.amount), Money(b.amount));
  change("type ", TypeWord(kind, a.type), TypeWord(kind, b.type));
  change("date ", Date(a), Date(b));
  change("number ", std::to_string(a.check_number), std::to_string(b.check_number));
  change("remarks ", Remarks(a), Remarks(b));
  change(kind == Kind::kInvest ? "account " : "group ", std::to_string(a.group_number),
         std::to_string(b.group_number));
  change(kind == Kind::kBills ? "repeats " : "tax flag ", std::string(1, a.tax_flag),
         std::string(1, b.tax_flag));
  change("verified ", std::string(1, a.verified_flag), std::string(1, b.verified_flag));
  return changes;
}

// Tells what happened to one entry, trying the narrow cases first: entered or removed, deleted or
// restored, a bill moved, a verified mark changed. Only what fits none of them is listed field by
// field. The order matters, since a deletion would otherwise read as a mere change of type.
std::string EntryLine(Kind kind, const RecordChange& change) {
  if (!change.before || !change.after) {
    // At least one side must be present; with no earlier bytes, the later ones are read without a
    // further test.
    const EntryRecord e = DecodeEntry(AsEntry(change.before ? *change.before : *change.after));
    return EntryName(kind, change.record, e) + " " + Money(e.amount) +
           (change.before ? " removed" : " entered");
  }
  const EntryRecord a = DecodeEntry(AsEntry(*change.before));
  const EntryRecord b = DecodeEntry(AsEntry(*change.after));
  // A deleted record would be named "deleted entry", so a restored one takes its name from the
  // later side.
  const std::string name = EntryName(kind, change.record, a.type == kDeletedType ? b : a);
  // A deleted bill whose year is 99 is reported as closed, without its amount.
  if (a.type != kDeletedType && b.type == kDeletedType)
    return kind == Kind::kBills && b.year == 99 ? name + " closed"
                                                : name + " " + Money(a.amount) + " deleted";
  if (a.type == kDeletedType && b.type != kDeletedType)
    return name + " " + Money(b.amount) + " restored";
  // The old entry is given the new date and compared with the new one in encoded form. If only the
  // date went from 1/5/27 to 1/6/27 they match and the bill has moved; if the amount changed as
  // well, the field list below reports both.
  EntryRecord moved = a;
  moved.month = b.month;
  moved.day = b.day;
  moved.year = b.year;
  if (kind == Kind::kBills && EncodeEntry(moved) == EncodeEntry(b))
    return name + " moved " + Date(a) + kArrow + Date(b);
  // The same test for the verified flag. The flags must also differ, or an entry saved unchanged
  // would be called verified or no longer verified.
  EntryRecord verified = a;
  verified.verified_flag = b.verified_flag;
  if (EncodeEntry(verified) == EncodeEntry(b) && a.verified_flag != b.verified_flag)
    return name + (b.verified_flag == 'Y' ? " verified" : " no longer verified");
  const std::vector<std::string> changes = FieldChanges(kind, a, b);
  return changes.empty() ? name + " written again" : name + ": " + Joined(changes, ", ");
}

std::string BalancedDate(const AccountHeader& header) {
  const std::string shown = ShownText(header.date_last_balanced);
  return shown.empty() ? "never" : shown;
}

std::vector<std::string> HeaderLines(Kind kind, const FileChange& file, const RecordChange& r) {
  // Header changes are told only for check files, and only when the header was there both before
  // and after. The next record number is left out here; HeaderFields shows it.
  if (kind == Kind::kInvest || kind == Kind::kBills || !r.before || !r.after) return {};
  std::int16_t check_a = 0, check_b = 0;
  const AccountHeader a = DecodeHeader(AsEntry(*r.before), &check_a);
  const AccountHeader b = DecodeHeader(AsEntry(*r.after), &check_b);
  std::vector<std::string> lines;
  const std::string of = AccountSuffix(file);
  auto change = [&](const std::string& label, const std::string& x, const std::string& y) {
    // With the suffix, a line reads "balance in account 2 800.00 → 850.00".
    if (x != y) lines.push_back(label + of + " " + x + kArrow + y);
  };
  change("balance", Money(a.balance), Money(b.balance));
  change("minimum balance", std::to_string(a.minimum_balance), std::to_string(b.minimum_balance));
  change("date balanced", BalancedDate(a), BalancedDate(b));
  change("last check number", std::to_string(check_a), std::to_string(check_b));
  return lines;
}

std::string NameText(const std::optional<std::string>& bytes) {
  return bytes ? ShownText(*bytes) : std::string();
}

std::string NameLine(Kind kind, const FileChange& file, const RecordChange& change) {
  const std::string before = NameText(change.before), after = NameText(change.after);
  const std::string of = AccountSuffix(file);
  // In a group file the record after the header holds the owner's name, not a group.
  if (change.record == kHeaderRecord + 1 && kind == Kind::kGroupNames)
    return "owner's name: " + before + kArrow + after;
  // Numbers count from kFirstNameRecord, which is number 1.
  const std::string label = (kind == Kind::kGroupNames ? "group " : "investment account ") +
                            std::to_string(change.record - kFirstNameRecord + 1) + of + " name";
  // A blank earlier name counts as none, so filling an empty record reads as added. This is tested
  // first, so the lines below have an earlier name to show.
  if (!change.before || before.empty()) return label + " " + after + " added";
  if (!change.after) return label + " " + before + " removed";
  // Deleting a name leaves its record in place with this word as its text, unlike the record being
  // cut off above.
  if (after == "DELETED") return label + " " + before + " deleted";
  return label + ": " + before + kArrow + after;
}

// Splits at line feeds and drops carriage returns, so both kinds of line end give the same lines.
// A last line without a line end counts, while a final line end adds no empty line.
std::vector<std::string> Lines(const std::optional<std::string>& text) {
  std::vector<std::string> lines;
  if (!text) return lines;
  std::string line;
  for (char c : *text) {
    if (c == '\n') {
      lines.push_back(ShownText(line));
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(ShownText(line));
  return lines;
}

std::vector<std::string> TextLines(Kind kind, const FileChange& file) {
  if (!file.text_before) return {file.name + " written"};
  if (!file.text_after) return {file.name + " removed"};
  const std::vector<std::string> a = Lines(file.text_before), b = Lines(file.text_after);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
    if (x == y) continue;
    lines.push_back((kind == Kind::kAccountNames ? "account " + std::to_string(i + 1) + " name"
                                                 : file.name + " line " + std::to_string(i + 1)) +
                    ": " + x + kArrow + y);
  }
  return lines;
}

std::string OtherLine(const FileChange& file, const RecordChange& change) {
  const char* what = !change.before ? " added" : !change.after ? " removed" : " changed";
  return file.name + " record " + std::to_string(change.record) + what;
}

std::vector<std::string> FileLines(const FileChange& file) {
  const Kind kind = KindOf(file);
  if (file.is_text()) return TextLines(kind, file);
  // Header lines are collected apart and added at the end, so the entries come before the balances
  // wherever the header stands among the records.
  std::vector<std::string> lines, header;
  for (const RecordChange& change : file.records) {
    switch (kind) {
      case Kind::kChecks:
      case Kind::kBills:
      case Kind::kInvest:
        if (change.record == kHeaderRecord)
          header = HeaderLines(kind, file, change);
        else
          lines.push_back(EntryLine(kind, change) + AccountSuffix(file));
        break;
      case Kind::kGroupNames:
      case Kind::kInvestNames:
        // A change to a names file's header is passed over, as the names themselves tell it.
        if (change.record != kHeaderRecord) lines.push_back(NameLine(kind, file, change));
        break;
      default:
        lines.push_back(OtherLine(file, change));
    }
  }
  lines.insert(lines.end(), header.begin(), header.end());
  return lines;
}

// ----- Every field.

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields EntryFields(Kind kind, const std::string& bytes) {
  const EntryRecord e = DecodeEntry(AsEntry(bytes));
  return {{"type", std::string(1, e.type) + " (" + TypeWord(kind, e.type) + ")"},
          {"date", Date(e)},
          {"check number", std::to_string(e.check_number)},
          {kind == Kind::kInvest ? "account" : "group", std::to_string(e.group_number)},
          {"amount", Money(e.amount)},
          {"remarks", Remarks(e)},
          {kind == Kind::kBills ? "repeats" : "tax flag", std::string(1, e.tax_flag)},
          {"verified", std::string(1, e.verified_flag)}};
}

Fields HeaderFields(const std::string& bytes) {
  std::int16_t last_check = 0;
  const AccountHeader h = DecodeHeader(AsEntry(bytes), &last_check);
  return {{"next record", std::to_string(h.next_record)},
          {"last check number", std::to_string(last_check)},
          {"minimum balance", std::to_string(h.minimum_balance)},
          {"date balanced", BalancedDate(h)},
          {"balance", Money(h.balance)}};
}

Fields NamesFields(int record, const std::string& bytes) {
  if (record == kHeaderRecord)
    return {{"next name record", std::to_string(DecodeNamesHeader(AsName(bytes)))}};
  return {{"name", ShownText(bytes)}};
}

// Gives no fields for a side that is not there, which AddFieldTable shows as "-" beside each label
// of the other side.
Fields FieldsOf(Kind kind, int record, const std::optional<std::string>& bytes) {
  if (!bytes) return {};
  switch (kind) {
    case Kind::kChecks:
    case Kind::kBills:
    case Kind::kInvest:
      return record == kHeaderRecord ? HeaderFields(*bytes) : EntryFields(kind, *bytes);
    case Kind::kGroupNames:
    case Kind::kInvestNames:
      return NamesFields(record, *bytes);
    default:
      return {{"bytes", HexBytes(*bytes)}};
  }
}

std::string Padded(std::string text, std::size_t width) {
  // Pads but does not cut: a longer value pushes the column after it to the right.
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

void AddFieldTable(std::vector<std::string>& lines, const Fields& before, const Fields& after) {
  // The rows are paired by position, so when both sides have fields they must list the same labels
  // in the same order. One side may be empty, as for a record added or cut off.
  const Fields& labels = before.empty() ? after : before;
  lines.push_back("    " + Padded("", 18) + Padded("before", 30) + "after");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string x = i < before.size() ? before[i].second : "-";
    const std::string y = i < after.size() ? after[i].second : "-";
    // The star marks a row whose two sides differ.
    lines.push_back(std::string(x == y ? "    " : "  * ") + Padded(labels[i].first, 18) +
                    Padded(x, 30) + y);
  }
}

}  // namespace

std::string TimeText(std::int64_t when) {
  return TimeOf(when, "%m-%d-%Y %H:%M", false);
}

// An undo that took back saves 7 and 6 reads "undo of 7, 6", a redo of save 8 "redo, taking back
// 8". PlanUndo's refusals name saves with this text as well.
std::string ProgramText(const HistorySave& save) {
  std::string text = save.program;
  if (save.kind == SaveKindCode::kReplaced && !save.replaced.empty())
    text += " of " + save.replaced;
  if (save.kind == SaveKindCode::kUndo && !save.undoes.empty()) {
    std::vector<std::string> ids;
    for (std::uint32_t id : save.undoes) ids.push_back(std::to_string(id));
    text += (save.program == "redo" ? ", taking back " : " of ") + Joined(ids, ", ");
  }
  return text;
}

std::string ReplacedText(const HistorySave& save) {
  return save.replaced.empty() ? "the data set" : save.replaced;
}

std::vector<std::string> ChangeLines(const HistorySave& save) {
  std::vector<std::string> lines;
  // A save that replaced files whole or was too large gets its line first; the files it lists, if
  // it has some, still follow.
  if (save.kind == SaveKindCode::kReplaced)
    lines.push_back(ReplacedText(save) + " replaced whole" +
                    (save.backup.empty() ? "; there was nothing to back up"
                                         : ", after the backup " + save.backup));
  if (save.kind == SaveKindCode::kTooLarge)
    lines.push_back("too large to keep: its records are not in the history");
  for (const FileChange& file : save.files)
    for (std::string& line : FileLines(file)) lines.push_back(std::move(line));
  return lines;
}

std::string RecordText(const FileChange& file, const RecordChange& change) {
  const Kind kind = KindOf(file);
  // The later bytes name the record when there are some; a record cut off is named by what it held
  // before.
  const std::string& bytes = change.after ? *change.after : change.before.value_or("");
  switch (kind) {
    case Kind::kChecks:
    case Kind::kBills:
    case Kind::kInvest:
      if (change.record == kHeaderRecord) return "the header of " + file.name;
      return EntryName(kind, change.record, DecodeEntry(AsEntry(bytes)));
    case Kind::kGroupNames:
    case Kind::kInvestNames:
      // The owner's name record counts as part of the header here, so that it does not get a group
      // number.
      if (change.record <= kHeaderRecord + 1) return "the header of " + file.name;
      return (kind == Kind::kGroupNames ? "group " : "investment account ") +
             std::to_string(change.record - kFirstNameRecord + 1);
    default:
      return file.name + " record " + std::to_string(change.record);
  }
}

std::vector<std::string> FieldLines(const HistorySave& save) {
  std::vector<std::string> lines;
  for (const FileChange& file : save.files) {
    const Kind kind = KindOf(file);
    if (file.is_text()) {
      lines.push_back(file.name + " (rewritten whole)");
      Fields before, after;
      const auto a = Lines(file.text_before), b = Lines(file.text_after);
      // Both sides are filled to the longer text's line count, so the labels match row for row; a
      // missing line shows as "-".
      for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        before.push_back({"line " + std::to_string(i + 1), i < a.size() ? a[i] : "-"});
        after.push_back({"line " + std::to_string(i + 1), i < b.size() ? b[i] : "-"});
      }
      AddFieldTable(lines, before, after);
      continue;
    }
    lines.push_back(file.name + " (" + std::to_string(file.length_before) + kArrow +
                    std::to_string(file.length_after) + " bytes)");
    for (const RecordChange& change : file.records) {
      lines.push_back("  record " + std::to_string(change.record) + ": " +
                      RecordText(file, change) +
                      (!change.before  ? " (added)"
                       : !change.after ? " (cut off)"
                                       : ""));
      AddFieldTable(lines, FieldsOf(kind, change.record, change.before),
                    FieldsOf(kind, change.record, change.after));
    }
  }
  return lines;
}

// Tells whether a save concerns an account. Check and group files are matched by the number in
// their name and bills by a field in each record; investment files match no account.
bool TouchesAccount(const HistorySave& save, int account) {
  for (const FileChange& file : save.files) {
    const Kind kind = KindOf(file);
    // The account names share one file, so a rewrite of it counts for every account.
    if (kind == Kind::kAccountNames) return true;
    if ((kind == Kind::kChecks || kind == Kind::kGroupNames) && AccountOf(file.name) == account)
      return true;
    if (kind != Kind::kBills) continue;
    for (const RecordChange& change : file.records)
      for (const auto& bytes : {change.before, change.after})
        if (change.record != kHeaderRecord && bytes &&
            DecodeEntry(AsEntry(*bytes)).group_number == account)
          return true;
  }
  return false;
}

}  // namespace tw
