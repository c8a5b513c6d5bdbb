#include "import/OfxDocument.h"

#include <cctype>
#include <optional>
#include <set>

#include "import/Encoding.h"
#include "import/PlainText.h"
#include "text/Cp437.h"

namespace tw {
namespace {

std::string Upper(std::string_view text) {
  return UpperAscii(text);
}

// OFX nests a dozen deep; past this an element holds no others, so that no
// file can nest deep enough to run the stack out.
constexpr std::size_t kMostDepth = 64;

std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text, " \t\r\n");
}

// The character set the header names for text that is not UTF-8: an SGML
// header's CHARSET, or the XML declaration's encoding.
TextEncoding HeaderCharset(std::string_view bytes) {
  std::string head = Upper(bytes.substr(0, bytes.find('<') == 0 ? 200 : 2000));
  std::size_t ofx = head.find("<OFX");
  if (ofx != std::string::npos) head.resize(ofx);
  for (const char* latin1 : {"8859-1", "LATIN1", "LATIN-1"})
    if (head.find(latin1) != std::string::npos) return TextEncoding::kLatin1;
  return TextEncoding::kCp1252;
}

// The character a reference names (`name` is what stands between "&" and
// ";"); kBadUtf8 when it names none OFX knows.
char32_t Referenced(std::string_view name) {
  if (name == "amp") return '&';
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name.size() < 2 || name[0] != '#') return kBadUtf8;
  bool hex = name[1] == 'x' || name[1] == 'X';
  std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return kBadUtf8;
  char32_t code = 0;
  for (char c : digits) {
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : hex && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
    if (digit < 0) return kBadUtf8;
    code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code == 0 || code > 0x10FFFF || surrogate ? kBadUtf8 : code;
}

// UTF-8 text with its references replaced; an "&" that starts none stays.
std::string WithReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      std::size_t end = text.find(';', i + 1);
      if (end != std::string_view::npos && end - i <= 10) {
        char32_t ch = Referenced(text.substr(i + 1, end - i - 1));
        if (ch != kBadUtf8) {
          AppendUtf8(out, ch);
          i = end;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

class TreeBuilder {
 public:
  TreeBuilder(std::string_view bytes) : bytes_(bytes), charset_(HeaderCharset(bytes)) {
    FindClosedTags();
    open_.push_back(&root_);
  }

  OfxElement Build() {
    std::size_t pos = 0;
    while (pos < bytes_.size()) {
      std::size_t lt = bytes_.find('<', pos);
      if (lt == std::string_view::npos) lt = bytes_.size();
      if (lt > pos) AddText(bytes_.substr(pos, lt - pos));
      if (lt == bytes_.size()) break;
      pos = Tag(lt);
    }
    EndLeaf();
    while (open_.size() > 1) Close();
    return std::move(root_);
  }

 private:
  // The names that may hold other elements: OFX's aggregates, and whatever
  // has an end tag somewhere. An SGML element of any other name is a value,
  // ending where the next tag starts.
  void FindClosedTags() {
    for (const char* aggregate : {"OFX",
                                  "SIGNONMSGSRSV1",
                                  "SONRS",
                                  "STATUS",
                                  "FI",
                                  "BANKMSGSRSV1",
                                  "STMTTRNRS",
                                  "STMTRS",
                                  "BANKACCTFROM",
                                  "BANKACCTTO",
                                  "BANKTRANLIST",
                                  "STMTTRN",
                                  "PAYEE",
                                  "LEDGERBAL",
                                  "AVAILBAL",
                                  "BALLIST",
                                  "BAL",
                                  "CURRENCY",
                                  "ORIGCURRENCY",
                                  "CREDITCARDMSGSRSV1",
                                  "CCSTMTTRNRS",
                                  "CCSTMTRS",
                                  "CCACCTFROM",
                                  "CCACCTTO",
                                  "INVSTMTMSGSRSV1",
                                  "INVSTMTTRNRS",
                                  "INVSTMTRS",
                                  "INVACCTFROM",
                                  "INVTRANLIST",
                                  "INVPOSLIST",
                                  "INVBAL"})
      closed_.insert(aggregate);
    for (std::size_t at = bytes_.find("</"); at != std::string_view::npos;
         at = bytes_.find("</", at + 2)) {
      std::size_t end = bytes_.find_first_of("> \t\r\n<", at + 2);
      if (end == std::string_view::npos) break;
      closed_.insert(Upper(bytes_.substr(at + 2, end - at - 2)));
    }
  }

  // Reads the tag at `lt`; returns where the text after it starts.
  std::size_t Tag(std::size_t lt) {
    std::size_t gt = bytes_.find('>', lt);
    if (gt == std::string_view::npos) return bytes_.size();
    std::string_view inside = bytes_.substr(lt + 1, gt - lt - 1);
    if (inside.empty() || inside[0] == '?' || inside[0] == '!') return gt + 1;
    bool end = inside[0] == '/';
    bool empty = !end && inside.back() == '/';
    if (end) inside.remove_prefix(1);
    if (empty) inside.remove_suffix(1);
    std::string tag = Upper(inside.substr(0, inside.find_first_of(" \t\r\n")));
    if (tag.empty()) return gt + 1;
    if (end) {
      EndTag(tag);
    } else {
      StartTag(std::move(tag), empty);
    }
    return gt + 1;
  }

  void StartTag(std::string tag, bool empty) {
    EndLeaf();
    OfxElement* parent = open_.back();
    // An element with text of its own is a value: an element after it is
    // its sibling, whether or not its end tag was written.
    if (open_.size() > 1 && !Trimmed(pending_text_).empty()) {
      Close();
      parent = open_.back();
    }
    pending_text_.clear();
    parent->children.push_back(OfxElement{std::move(tag), {}, {}});
    OfxElement* element = &parent->children.back();
    if (empty) return;
    if (closed_.count(element->tag) && open_.size() < kMostDepth) {
      open_.push_back(element);
    } else {
      leaf_ = element;
    }
  }

  void EndTag(const std::string& tag) {
    if (leaf_ && leaf_->tag == tag) return EndLeaf();
    EndLeaf();
    for (std::size_t depth = open_.size(); depth > 1; --depth) {
      if (open_[depth - 1]->tag != tag) continue;
      while (open_.size() >= depth) Close();
      return;
    }
  }

  void AddText(std::string_view text) {
    if (leaf_) {
      leaf_text_ += text;
    } else if (open_.size() > 1) {
      pending_text_ += text;
    }
  }

  void EndLeaf() {
    if (!leaf_) return;
    leaf_->text = Text(leaf_text_);
    leaf_ = nullptr;
    leaf_text_.clear();
  }

  // Closes the innermost open element: the text it holds becomes its value.
  void Close() {
    OfxElement* element = open_.back();
    if (element->children.empty()) element->text = Text(pending_text_);
    pending_text_.clear();
    open_.pop_back();
  }

  std::string Text(std::string_view raw) const {
    std::string_view trimmed = Trimmed(raw);
    std::optional<std::string> utf8 = ToUtf8(trimmed, TextEncoding::kUtf8);
    if (!utf8) utf8 = ToUtf8(trimmed, charset_);
    return WithReferences(*utf8);
  }

  std::string_view bytes_;
  TextEncoding charset_;
  std::set<std::string> closed_;
  OfxElement root_;
  // The open elements, the root first. Pointers into children stay good:
  // an element gains children only while it is the innermost open one.
  std::vector<OfxElement*> open_;
  OfxElement* leaf_ = nullptr;  // the value element whose text is being read
  std::string leaf_text_;
  std::string pending_text_;  // text inside the innermost open element
};

// Depth first, so that what is found comes in the file's order; the depth
// is at most kMostDepth.
void AddFound(const OfxElement& element, std::string_view wanted,
              std::vector<const OfxElement*>& found) {
  for (const OfxElement& child : element.children) {
    if (child.tag == wanted) {
      found.push_back(&child);
    } else {
      AddFound(child, wanted, found);
    }
  }
}

}  // namespace

const OfxElement* OfxElement::Child(std::string_view wanted) const {
  for (const OfxElement& child : children)
    if (child.tag == wanted) return &child;
  return nullptr;
}

std::string OfxElement::Value(std::string_view wanted) const {
  const OfxElement* child = Child(wanted);
  return child ? child->text : std::string();
}

std::vector<const OfxElement*> OfxElement::FindAll(std::string_view wanted) const {
  std::vector<const OfxElement*> found;
  AddFound(*this, wanted, found);
  return found;
}

OfxElement ParseOfx(std::string_view bytes) {
  return TreeBuilder(bytes).Build();
}

}  // namespace tw
