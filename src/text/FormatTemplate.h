#pragma once
// Output templates: a text with numeric ("##.##", "$$###.##"), first-character
// ("!") and fixed text ("\  \") fields; values are poured in in order and
// every other character is copied. Lays out every number, date and
// fixed-width text of the screens and reports.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

// A 16-bit integer, an amount or a text.
using TemplateValue = std::variant<int, double, std::string>;

std::string FormatTemplate(std::string_view tmpl, const std::vector<TemplateValue>& values);

}  // namespace tw
