#include <array>

#include "forms/FieldTable.h"
#include "text/ErrorCode.h"

namespace tw {

namespace {

constexpr FieldTable T(std::initializer_list<FieldPlace> places) {
  FieldTable table;
  for (const FieldPlace& place : places) table.fields[table.count++] = place;
  return table;
}

}  // namespace

const FieldTable& Table(int n) {
  // Each form's slots as {row, first column, last column}, in editing order.
  static constexpr std::array<FieldTable, kFormTableCount> kTables = {
      // 1: exit screen
      T({{12, 55, 55}}),
      // 2: every menu
      T({{21, 29, 29}}),
      // 3: transaction entry: entry type
      T({{6, 20, 20}}),
      // 4: transaction entry: check number, date, payee, amount, tax flag, group, action
      T({{6, 54, 57},
         {7, 50, 51},
         {7, 53, 54},
         {7, 56, 57},
         {8, 33, 57},
         {9, 49, 57},
         {10, 57, 57},
         {11, 56, 57},
         {6, 78, 78}}),
      // 5: transaction entry without check number, tax flag and group
      T({{7, 50, 51}, {7, 53, 54}, {7, 56, 57}, {8, 33, 57}, {9, 49, 57}, {6, 78, 78}}),
      // 6: change of a checking entry
      T({{6, 37, 37},
         {7, 31, 32},
         {7, 34, 35},
         {7, 37, 38},
         {8, 29, 37},
         {9, 13, 37},
         {6, 71, 74},
         {7, 74, 74},
         {8, 73, 74},
         {9, 74, 74}}),
      // 7: report paging key
      T({{24, 1, 1}}),
      // 8: finding a checking transaction
      T({{9, 21, 21},
         {14, 56, 59},
         {15, 56, 59},
         {16, 55, 56},
         {16, 58, 59},
         {16, 61, 62},
         {17, 56, 64}}),
      // 9: delete confirmation
      T({{11, 69, 69}}),
      // 10: balancing: charges entered, statement balance
      T({{13, 60, 60}, {20, 57, 65}}),
      // 11: balancing: transaction on the statement
      T({{8, 62, 62}}),
      // 12: balancing: final choice
      T({{22, 27, 27}}),
      // 13: investment entry: entry type
      T({{6, 21, 21}}),
      // 14: investment entry
      T({{6, 50, 51},
         {6, 53, 54},
         {6, 56, 57},
         {7, 49, 57},
         {8, 33, 57},
         {9, 56, 57},
         {6, 78, 78}}),
      // 15: change of an investment entry
      T({{6, 35, 35},
         {7, 29, 30},
         {7, 32, 33},
         {7, 35, 36},
         {8, 27, 35},
         {6, 53, 77},
         {7, 76, 77}}),
      // 16: investment reports: account number
      T({{6, 27, 28}}),
      // 17: finding an investment transaction
      T({{9, 21, 21}, {14, 56, 59}, {15, 55, 56}, {15, 58, 59}, {15, 61, 62}, {16, 56, 64}}),
      // 18: investment summary: printer or screen
      T({{12, 25, 25}}),
      // 19: detail of one group: group number
      T({{8, 30, 31}}),
      // 20: names editor: name to add
      T({{11, 47, 66}}),
      // 21: names editor: code to delete
      T({{9, 49, 50}}),
      // 22: names editor: delete confirmation
      T({{15, 26, 26}}),
      // 23: names editor: code to change
      T({{9, 53, 54}}),
      // 24: names editor: new text
      T({{12, 37, 56}}),
      // 25: names display: paging key
      T({{23, 71, 71}}),
      // 26: minimum balance
      T({{12, 49, 52}}),
      // 27: owner's name
      T({{12, 44, 63}}),
      // 28: report period and destination
      T({{10, 41, 42},
         {10, 44, 45},
         {10, 47, 48},
         {11, 41, 42},
         {11, 44, 45},
         {11, 47, 48},
         {15, 30, 30}}),
      // 29: start new data files: confirmation
      T({{12, 59, 59}}),
      // 30: delete one investment's entries: account code
      T({{6, 16, 17}}),
      // 31: delete one investment's entries: confirmation
      T({{10, 30, 30}}),
      // 32: totals listing: next page
      T({{24, 26, 26}}),
      // 33: totals listing: final key
      T({{24, 1, 1}}),
      // 34: active account: number
      T({{15, 20, 21}}),
      // 35: active account: name
      T({{21, 40, 59}}),
      // 36: data drive letter
      T({{8, 57, 57}}),
      // 37: pay bills: due date and first bill
      T({{8, 59, 60}, {8, 62, 63}, {8, 65, 66}, {9, 63, 66}}),
  };
  if (n < 1 || n > kFormTableCount) RaiseError(err::kIndexOutOfRange);
  return kTables[n - 1];
}

}  // namespace tw
