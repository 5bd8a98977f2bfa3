/*
 * Runs the printout in file mode into a stream, on the caller's own context, whose file flag and
 * stream pointer are reset at the end.
 */
#include "printouts/TextFileWriter.h"

#include <fstream>

#include "printouts/ListPrintout.h"

namespace talvikko {

void WritePrintoutText(PrintContext& context, std::ostream& out) {
  context.fileFlag = true;
  context.textFile = &out;
  {
    ListPrintout printout(context, LogFont{});
    // A stream that has failed (a full disk) takes nothing more.
    while (printout.MorePagesFollow() && out) printout.RenderPage(1);
  }
  context.fileFlag = false;
  context.textFile = nullptr;
}

TextFileResult WriteTextFile(PrintContext& context, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return TextFileResult::NotCreated;
  WritePrintoutText(context, out);
  // Closing flushes the buffer, so an error in the last bytes shows in fail() only after it.
  out.close();
  return out.fail() ? TextFileResult::NotWritten : TextFileResult::Written;
}

}  // namespace talvikko
