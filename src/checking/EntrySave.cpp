#include "checking/EntrySteps.h"
#include "kit/ErrorHandler.h"
#include "kit/SaveStep.h"

namespace tw::entry {

namespace place {
inline constexpr Place kOpenUnpaid{3221};
inline constexpr Place kSave{3222};
}  // namespace place

namespace {

// The bill as the pay-bills loop has moved it on or closed it, back in its
// record; the unpaid-bills file stays in slot 2 for the loop's scan.
void WriteBillPaid(Session& s) {
  s.files.OpenUnpaidFile();
  s.files.current_entry = s.entry.bill_after_payment;
  s.files.WriteEntry(s.entry.bill_record);
}

}  // namespace

void SaveEntry(Session& s) {
  EntryRecord& entry = s.files.current_entry;
  s.entry.default_month = entry.month;
  s.entry.default_day = entry.day;
  s.entry.default_year = entry.year;

  bool file_ready = true;
  if (entry.type == 'U') {
    // A bill belongs to the account it was entered for; all accounts share
    // the one unpaid-bills file.
    entry.group_number = static_cast<std::int16_t>(s.files.ActiveAccountNumber());
    file_ready =
        Attempt(s, place::kOpenUnpaid, [&] { s.files.OpenUnpaidFile(); }) == StepResult::kDone;
  }
  // The entry first, the header second, and the bill a payment pays, as
  // one save.
  if (file_ready)
    AttemptSave(s, place::kSave, {s.entry.pay_mode != 0 ? "pay bill" : "entry"}, [&] {
      s.files.AppendEntry();
      s.files.ApplyToBalance();
      if (s.entry.pay_mode != 0 && s.entry.bill_record >= kFirstEntryRecord) WriteBillPaid(s);
    });
  entry.type = ' ';
}

}  // namespace tw::entry
