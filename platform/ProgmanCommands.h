#pragma once
// The command language of the Program Manager's DDE conversation: one or more commands,
// each "[name(argument,argument,...)]" or "[name]". An argument in double quotes may hold
// commas and parentheses; an argument without quotes runs to the next comma or to the
// parenthesis that closes its command, so a quote or blank inside a path is kept as it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvikko {

struct ProgmanCommand {
  std::string name;               // as written; commands are matched without regard to case
  std::vector<std::string> args;  // without their quotes and surrounding blanks
};

// The commands of an execute text in their order, or none when the text is not made of
// commands.
std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text);

}  // namespace talvikko
