#pragma once
// The elements of an OFX file as a tree, from either form the files come
// in: 1.x SGML (the header lines, then elements whose end tags may be left
// out) and 2.x XML. Reading never fails: what cannot be an element is text
// or is passed over, and an end tag closes every element left open inside
// it, so a file that breaks the rules still gives what it holds.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct OfxElement {
  std::string tag;   // upper case, as OFX writes it
  std::string text;  // UTF-8, entities replaced, blanks at either end trimmed
  std::vector<OfxElement> children;

  // The first child named `tag`; null when there is none.
  const OfxElement* Child(std::string_view tag) const;
  // The text of that child; "" when there is none.
  std::string Value(std::string_view tag) const;
  // Every element below this one named `tag`, in the file's order; the
  // elements found are not searched further.
  std::vector<const OfxElement*> FindAll(std::string_view tag) const;
};

// The file's elements under a root whose tag is "". Text is turned into
// UTF-8: as it is when it is UTF-8, else from the character set the header
// names (Latin-1, else cp1252). `&amp;` `&lt;` `&gt;` `&quot;` `&apos;` and
// numeric references are replaced; any other "&" is the character itself.
OfxElement ParseOfx(std::string_view bytes);

}  // namespace tw
