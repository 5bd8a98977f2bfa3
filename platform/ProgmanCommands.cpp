/*
 * Turns the text of a DDE execute into a list of commands, all or nothing: the first piece that
 * does not fit makes the whole parse return nullopt, so no front half of a malformed text reaches
 * the caller. One cursor moves forward over the text, and bracket, name, arguments and closing
 * bracket are taken from it in that order, with blanks skipped between them.
 */
#include "platform/ProgmanCommands.h"

#include <cctype>

namespace talvikko {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }
  std::string Name() {
    const std::size_t start = pos_;
    while (!AtEnd() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // Letters only, so in "[foo1]" the name ends before the digit, which then fails the check for
    // "]".
    return std::string(text_.substr(start, pos_ - start));
  }
  // A quoted argument, the opening quote already taken: everything up to the next quote.
  std::optional<std::string> Quoted() {
    const std::size_t close = text_.find('"', pos_);
    if (close == std::string_view::npos) return std::nullopt;
    std::string arg(text_.substr(pos_, close - pos_));
    pos_ = close + 1;
    return arg;
  }
  // An argument without quotes: up to the next comma, or to a ")" that ends the command
  // (followed, past blanks, by "]").
  std::string Unquoted() {
    const std::size_t start = pos_;
    while (!AtEnd() && text_[pos_] != ',' && !ClosesCommand(pos_)) ++pos_;
    std::string_view arg = text_.substr(start, pos_ - start);
    while (!arg.empty() && IsBlank(arg.back())) arg.remove_suffix(1);
    return std::string(arg);
  }

 private:
  // Tells a closing parenthesis from one that belongs to a path: in "[additem(C:\Apps
  // (x86)\a.exe)]" the first is followed by a backslash and stays in the argument, the second by
  // "]" and ends it.
  bool ClosesCommand(std::size_t at) const {
    if (text_[at] != ')') return false;
    std::size_t next = at + 1;
    while (next < text_.size() && IsBlank(text_[next])) ++next;
    return next < text_.size() && text_[next] == ']';
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Yields no arguments both without parentheses and with an empty pair; nullopt means a syntax
// error.
std::optional<std::vector<std::string>> Arguments(Reader& r) {
  std::vector<std::string> args;
  if (!r.Take('(')) return args;
  r.SkipBlanks();
  if (r.Take(')')) return args;
  for (;;) {
    r.SkipBlanks();
    if (r.Take('"')) {
      auto arg = r.Quoted();
      if (!arg) return std::nullopt;
      args.push_back(std::move(*arg));
      r.SkipBlanks();
    } else {
      // May be empty: "(a,,b)" gives three arguments, so the later ones keep their positions.
      args.push_back(r.Unquoted());
    }
    if (r.Take(')')) return args;
    if (!r.Take(',')) return std::nullopt;
  }
}

}  // namespace

std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text) {
  Reader r(text);
  std::vector<ProgmanCommand> commands;
  r.SkipBlanks();
  while (!r.AtEnd()) {
    if (!r.Take('[')) return std::nullopt;
    r.SkipBlanks();
    ProgmanCommand command;
    command.name = r.Name();
    if (command.name.empty()) return std::nullopt;
    r.SkipBlanks();
    auto args = Arguments(r);
    if (!args) return std::nullopt;
    command.args = std::move(*args);
    r.SkipBlanks();
    if (!r.Take(']')) return std::nullopt;
    commands.push_back(std::move(command));
    r.SkipBlanks();
  }
  // Reached with no commands when the text is empty or only blanks.
  if (commands.empty()) return std::nullopt;
  return commands;
}

}  // namespace talvikko
