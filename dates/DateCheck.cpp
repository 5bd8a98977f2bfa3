#include "dates/DateCheck.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "dates/DateFormats.h"
#include "platform/Codepage.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

// The qualifiers before, about and after, from text_id::kFirstQualifier on.
constexpr int kQualifierCount = 3;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 1-12, or 0 when the word is no month name.
int MonthIndex(std::string_view word, const DateRules& rules) {
  for (int m = 1; m <= 12; ++m) {
    if (AsciiSameWord(word, rules.months[static_cast<std::size_t>(m)])) return m;
  }
  return 0;
}

// The qualifier as the string table writes it, or "" when the word is none.
std::string QualifierWord(std::string_view word) {
  for (int q = 0; q < kQualifierCount; ++q) {
    std::string text = LoadText(text_id::kFirstQualifier + q);
    if (AsciiSameWord(word, text)) return text;
  }
  return {};
}

// A signed decimal number: leading blanks and one sign, then digits only.
bool ToInteger(std::string_view s, int32_t& value) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  int32_t v = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    v = v * 10 + (s[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

bool ToField(std::string_view s, int16_t& field) {
  int32_t v = 0;
  if (!ToInteger(s, v)) return false;
  field = static_cast<int16_t>(v);
  return true;
}

std::string Digits(int value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

// Reads the fields from the year leftwards: the year, then optionally the middle field, then
// optionally the first field; anything left of the first field is not looked at.
bool ReadFields(DateCheck& c, std::string_view s, int left, const DateRules& rules) {
  int n = static_cast<int>(s.size()) - left;
  if (n < 3) return false;
  n = std::min(n, 4);
  const int yearStart = static_cast<int>(s.size()) - n;
  const std::string_view yearText = s.substr(static_cast<std::size_t>(yearStart));
  // A negative year could not be written in the four digits of the result.
  if (yearText.find('-') != std::string_view::npos || !ToInteger(yearText, c.year)) return false;

  const DateFormat& in = DateFormatOf(c.inFormat);
  int p = yearStart;
  // Between two fields: a digit (fields written together) or the separator, stepped over.
  auto stepBetweenFields = [&] {
    const char ch = s[static_cast<std::size_t>(--p)];
    if (ch == in.readSeparator) {
      --p;
      return true;
    }
    return IsDigit(ch);
  };
  auto endingAt = [&](int width) { return s.substr(static_cast<std::size_t>(p - width + 1), static_cast<std::size_t>(width)); };

  if (p <= left) return true;
  if (!stepBetweenFields()) return false;
  if (p <= left) return true;
  if (in.monthName && IsAsciiLetter(s[static_cast<std::size_t>(p)])) {
    if (p < 2) return false;
    c.month = static_cast<int16_t>(MonthIndex(endingAt(3), rules));
    if (c.month == 0) return false;
    p -= 2;
  } else {
    if (!ToField(endingAt(2), c.month)) return false;
    p -= 1;
  }
  if (p <= left) return true;
  if (!stepBetweenFields()) return false;
  if (p <= left) return true;
  if (!ToField(endingAt(2), c.day)) return false;
  if (in.monthFirst) std::swap(c.day, c.month);
  return true;
}

std::string Normalized(const DateCheck& c, std::string_view qualifier, const DateRules& rules) {
  const DateFormat& out = DateFormatOf(c.outFormat);
  std::string r;
  if (!qualifier.empty()) r.append(qualifier).append(" ");
  if (out.monthFirst) {
    r.append(Digits(c.month, 2)).append(out.writtenSeparator);
    r.append(Digits(c.day, 2)).append(out.writtenSeparator);
  } else {
    if (c.day > 0) r.append(Digits(c.day, 2)).append(out.writtenSeparator);
    if (c.month > 0) {
      r.append(out.monthName ? rules.months[static_cast<std::size_t>(c.month)] : Digits(c.month, 2));
      r.append(out.writtenSeparator);
    }
  }
  r.append(Digits(c.year, 4));
  return r;
}

}  // namespace

bool CheckDate(DateCheck& c, const DateRules& rules) {
  if (c.text.size() > kDateCheckTextSize) c.text.resize(kDateCheckTextSize);
  c.day = 0;
  c.month = 0;
  c.year = 0;
  c.value = 0;
  c.result = c.text;
  if (!IsFixedFormat(c.inFormat) || c.text.empty()) return true;
  const std::string_view s = c.text;
  if (s.size() < 3) return false;

  // A leading word is a month name or a qualifier, followed by one character before the date.
  int left = 0;
  std::string qualifier;
  if (IsAsciiLetter(s[0])) {
    const std::string_view word = s.substr(0, 3);
    c.month = static_cast<int16_t>(MonthIndex(word, rules));
    if (c.month == 0) qualifier = QualifierWord(word);
    if (c.month == 0 && qualifier.empty()) return false;
    left = 4;
    if (s.size() < 5) return false;
  }
  if (!ReadFields(c, s, left, rules)) return false;

  if (c.month < 0 || c.month > 12 || c.day < 0 || c.day > 31 || c.year > rules.currentYear) return false;
  c.result = Normalized(c, qualifier, rules);
  c.value = c.year * 10000 + c.month * 100 + c.day;
  return true;
}

bool CheckedDate(std::string_view text, int dateFormat, const DateRules& rules, DateCheck& check) {
  check.inFormat = static_cast<int16_t>(dateFormat);
  check.outFormat = static_cast<int16_t>(dateFormat);
  check.text = std::string(text);
  return CheckDate(check, rules);
}

DateCheck CheckedDate(std::string_view text, int dateFormat, const DateRules& rules) {
  DateCheck check;
  CheckedDate(text, dateFormat, rules, check);
  return check;
}

}  // namespace talvikko
