#include "checking/ActiveAccount.h"

#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/Names.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kAccountChoice{3601};
}  // namespace place
namespace {

constexpr int kAccounts = 10;
constexpr int kNameWidth = 20;

// A number right-aligned in two positions.
std::string TwoWide(int n) {
  return n < 10 ? " " + std::to_string(n) : std::to_string(n);
}

std::string ShownName(const std::string& name) {
  return name.substr(0, kNameWidth);
}

void PrintAccountList(Session& s) {
  for (int k = 1; k <= kAccounts; ++k) {
    int row = 6 + (k - 1) % 5;
    int col = k <= 5 ? 2 : 40;
    WriteAt(s, row, col, "ACCOUNT #" + TwoWide(k) + ": " + ShownName(s.account_names[k]));
  }
}

// The prompt lines; the blanks on row 25 wipe "Esc to quit", since only
// choosing an account leaves this screen.
void PrintPrompts(Session& s) {
  WriteAt(s, 15, 19, "[  ]  Enter 1  through 10 to change active account");
  WriteAt(s, 16, 25, "Enter 11 through 20 to change an account name");
  WriteAt(s, 25, 1, std::string(20, ' '));
}

// Asks until the choice is 1-20; Esc, blanks and letters count as 0.
int ReadChoice(Session& s) {
  for (;;) {
    EditForm(s, FormTable::kActiveAccountNumber);
    int n = SlotInteger(s, place::kAccountChoice, 1);
    if (n >= 1 && n <= 2 * kAccounts) return n;
  }
}

// The rename line of account k. A new name is kept in memory only; it
// reaches account.tw when an account is next made active.
void RenameAccount(Session& s, int k) {
  std::string name = ShownName(s.account_names[k]);
  name.resize(kNameWidth, ' ');
  WriteAt(s, 21, 25, "Account #" + TwoWide(k) + ":  [" + name + "]");
  do {
    EditForm(s, FormTable::kActiveAccountName);
  } while (EndedByPageKey(s));
  if (Escaped(s)) return;
  s.account_names[k] = s.value(1);
}

}  // namespace

Destination ChangeActiveAccount(Session& s) {
  DrawFrame(s);
  s.files.CloseAll();
  PrintAccountList(s);
  for (;;) {
    PrintPrompts(s);
    int n = ReadChoice(s);
    if (n <= kAccounts) {
      s.account_name = s.account_names[n];
      SaveAccountNames(s);
      s.files.SetAccountFiles(n);
      return Destination::kCheckingMenu;
    }
    RenameAccount(s, n - kAccounts);
    if (!Escaped(s)) PrintAccountList(s);
  }
}

}  // namespace tw
