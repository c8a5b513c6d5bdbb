#pragma once
// OFX and QFX statements (bank and credit-card), 1.x SGML and 2.x XML.

#include <string>
#include <string_view>

#include "import/Statement.h"

namespace tw {

// Whether `bytes` begin like an OFX file: an OFX header, or an <OFX> element
// near the start.
bool LooksLikeOfx(std::string_view bytes);

// The statement in the OFX text `bytes` (named `shown` in messages). Each
// statement of the file is an account of its own, even where two share an
// account number (a checking and a savings account told apart by their
// types). A file of several needs `account` to choose one: its number, or
// "NUMBER:TYPE" (TYPE checking, savings, moneymrkt, creditline or
// creditcard, any case), or the bank, branch and account numbers written
// together; without it, or with one that is not there, ImportError lists
// the accounts (number, type, name). Dates are the days in UTC. Money in
// and out go by the amounts' own signs; interest and dividends paid in
// (TRNTYPE INT, DIV) are interest. The ending balance is the ledger balance
// when the statement gives one.
Statement ReadOfxText(std::string_view bytes, const std::string& shown, const std::string& account);

// The same for the file at `path`.
Statement ReadOfx(const std::string& path, const std::string& shown, const std::string& account);

}  // namespace tw
